#include "RaceReplies.h"

#include "RaceJson.h"
#include "RaceMessages.h"

#include <chrono>

namespace racereplies {

void neverCached(HttpReply &reply)
{
    for (auto &[name, value] : reply.headers)
        if (name == "Cache-Control") {
            // A stream also asks the way not to transform it (compress or buffer).
            value = value.find("no-transform") == std::string::npos ? "no-store" : "no-store, no-transform";
            return;
        }
    reply.headers.emplace_back("Cache-Control", "no-store");
}

HttpReply json(int status, std::string body)
{
    HttpReply reply;
    reply.status = status;
    reply.contentType = std::string(jsonType);
    reply.body = std::move(body);
    neverCached(reply);
    return reply;
}

HttpReply refusal(const race::RaceError &error, race::Millis now)
{
    HttpReply reply = json(race::httpStatus(error.code), race::toJson(race::ErrorReply{error, now}));
    if (error.code == race::ErrorCode::tokenMissing)
        reply.headers.emplace_back("WWW-Authenticate", "Bearer realm=\"race\"");
    if (const auto seconds = race::retryAfterSeconds(error.code))
        reply.headers.emplace_back("Retry-After", std::to_string(*seconds));
    return reply;
}

HttpReply layerRefusal(int status, std::string_view text)
{
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const race::ErrorCode code = status == 405   ? race::ErrorCode::methodNotAllowed
                                 : status == 413 ? race::ErrorCode::tooLarge
                                                 : race::ErrorCode::unavailable;
    std::string message(text);
    if (code == race::ErrorCode::tooLarge)
        message = "a race request's body is at most " + std::to_string(race::maxBodyBytes) + " bytes";
    return refusal(race::RaceError{code, message}, now);
}

} // namespace racereplies
