#include "HttpExchange.h"

#include <strings.h>

std::string_view HttpRequest::header(std::string_view name) const
{
    for (const auto &[key, value] : headers) {
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0)
            return value;
    }
    return {};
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
