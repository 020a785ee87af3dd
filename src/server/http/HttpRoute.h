#pragma once
// What a path takes, as the HTTP layer must know it before any handler
// runs: the methods it answers and the longest request body it reads. The
// daemon looks the route up on a socket thread once a request's headers
// are in, so that a method not taken is refused, and a body too long is
// refused unread, without a worker.

#include <cstddef>
#include <string>
#include <string_view>

struct HttpReply;

struct HttpRoute {
    // Whose turn comes first at the workers. Pages (a board's, a day's) may
    // take a while to make and are asked for by whoever browses; health
    // checks, posts and the races' calls are quick and wait on nothing
    // else, so they are handed to a worker ahead of any page waiting, and
    // pages are kept off some of the workers (HttpDaemon.h).
    enum class Lane { prompt, page };

    // How a service words the layer's own refusals (405, 413) on its
    // routes, when it answers in a format of its own; the layer adds the
    // Allow header and closes the connection where the body is left unread.
    using Refusal = HttpReply (*)(int status, std::string_view text);

    // Enough for a form or a small JSON document; a route that needs more
    // says so.
    static constexpr std::size_t defaultMaxBody = 4 * 1024;

    bool takesGet = true; // and HEAD with it
    bool takesPost = false;
    std::size_t maxBody = defaultMaxBody; // of a POST; longer gets 413
    Refusal refuseWith = nullptr;         // null: a short text reply
    Lane lane = Lane::prompt;

    // A route that takes POST only, or POST beside GET and HEAD.
    static HttpRoute post(std::size_t maxBody = defaultMaxBody, bool alsoGet = false)
    {
        return {alsoGet, true, maxBody, nullptr, Lane::prompt};
    }

    bool allows(std::string_view method) const;
    // The methods taken, as the Allow header lists them: "GET, HEAD, POST".
    std::string allowHeader() const;
    // The text of the 405 for a method not taken: "Only GET and HEAD are served."
    std::string refusal() const;
    // The layer's refusal with `status` and `text`, in the route's words.
    HttpReply refuse(int status, std::string_view text) const;
};
