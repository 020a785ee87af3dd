#include "HttpExchange.h"

#include <strings.h>

namespace {
bool sameName(std::string_view key, std::string_view name)
{
    return key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0;
}
} // namespace

std::string_view HttpRequest::header(std::string_view name) const
{
    for (const auto &[key, value] : headers) {
        if (sameName(key, name))
            return value;
    }
    return {};
}

std::vector<std::string_view> HttpRequest::headerValues(std::string_view name) const
{
    std::vector<std::string_view> values;
    for (const auto &[key, value] : headers) {
        if (sameName(key, name))
            values.emplace_back(value);
    }
    return values;
}

HttpReply HttpReply::text(int status, std::string_view text)
{
    HttpReply reply;
    reply.status = status;
    reply.body.reserve(text.size() + 1);
    reply.body.append(text);
    reply.body += '\n';
    return reply;
}

HttpReply HttpReply::eventStream(HttpStreamLimits limits)
{
    HttpReply reply;
    reply.contentType = "text/event-stream";
    reply.headers.emplace_back("Cache-Control", "no-cache, no-transform");
    reply.stream = std::make_shared<HttpStream>(limits);
    return reply;
}
