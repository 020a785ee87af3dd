#include "HttpRoute.h"

#include "HttpExchange.h"

bool HttpRoute::allows(std::string_view method) const
{
    if (method == "GET" || method == "HEAD")
        return takesGet;
    return method == "POST" && takesPost;
}

std::string HttpRoute::allowHeader() const
{
    std::string allowed = takesGet ? "GET, HEAD" : "";
    if (takesPost)
        allowed += allowed.empty() ? "POST" : ", POST";
    return allowed;
}

std::string HttpRoute::refusal() const
{
    if (takesGet && takesPost)
        return "Only GET, HEAD and POST are served.";
    if (takesGet)
        return "Only GET and HEAD are served.";
    return takesPost ? "Only POST is served." : "No method is served here.";
}

HttpReply HttpRoute::refuse(int status, std::string_view text) const
{
    return refuseWith ? refuseWith(status, text) : HttpReply::text(status, text);
}
