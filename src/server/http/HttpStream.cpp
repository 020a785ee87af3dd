#include "HttpStream.h"

#include <microhttpd.h>

#include <sys/socket.h>

HttpStream::HttpStream(HttpStreamLimits limits) : limits(limits) {}

bool HttpStream::push(std::string_view bytes)
{
    const std::lock_guard guard(lock);
    return pushLocked(bytes);
}

bool HttpStream::pushLocked(std::string_view bytes)
{
    if (ending)
        return false;
    if (pushed + bytes.size() > limits.maxBytes) {
        endLocked(End::tooLong);
        return false;
    }
    if (unsent.size() + bytes.size() > limits.maxUnsent) {
        endLocked(End::tooSlow);
        return false;
    }
    unsent.append(bytes);
    pushed += bytes.size();
    lastPush = Clock::now();
    wakeLocked();
    return true;
}

void HttpStream::close()
{
    const std::lock_guard guard(lock);
    endLocked(End::closed);
}

bool HttpStream::open() const
{
    const std::lock_guard guard(lock);
    return !ending;
}

std::size_t HttpStream::unsentBytes() const
{
    const std::lock_guard guard(lock);
    return unsent.size();
}

void HttpStream::onEnd(OnEnd callback)
{
    const std::lock_guard guard(lock);
    endCallback = std::move(callback);
}

std::string HttpStream::event(std::string_view type, std::string_view data)
{
    std::string text;
    if (!type.empty()) {
        text += "event: ";
        text += type;
        text += '\n';
    }
    // Every line of the data on a line of its own, an empty one included,
    // so that the client puts the same text back together.
    for (std::size_t from = 0;;) {
        const std::size_t end = data.find('\n', from);
        text += "data: ";
        text += data.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from);
        text += '\n';
        if (end == std::string_view::npos)
            break;
        from = end + 1;
    }
    text += '\n';
    return text;
}

// A stream ending gracefully still sends what it holds; one ending abruptly
// lets go of it and has its connection cut, even where the socket is full
// and the library is waiting to write.
void HttpStream::endLocked(End end)
{
    if (ending)
        return;
    ending = true;
    why = end;
    if (abrupt(end)) {
        std::string().swap(unsent);
        if (connection && !suspended && descriptor >= 0)
            shutdown(descriptor, SHUT_RDWR);
    }
    wakeLocked();
}

// The connection waits, suspended, only while the stream has nothing to
// send; anything that gives it more to do resumes it.
void HttpStream::wakeLocked()
{
    if (connection && suspended) {
        suspended = false;
        MHD_resume_connection(connection);
    }
}
