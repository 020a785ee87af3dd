#include "RaceTokens.h"

#include "RacerToken.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace raceclient {

std::optional<std::string> readTokenFile(const std::string &path, std::string &why)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        why = "cannot read the token file " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    // A token and its line break, and a little room for a stray blank.
    char buffer[64];
    const ssize_t length = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    std::string text(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    auto token = race::bearerToken("Bearer " + text);
    if (!token || *token != text) {
        why = "the token file " + path + " does not hold a racer's token (32 lower-case hexadecimal digits)";
        return std::nullopt;
    }
    return token;
}

bool writeTokenFile(const std::string &path, const std::string &token, std::string &why)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        why = "cannot write the token file " + path + ": " + std::strerror(errno);
        return false;
    }
    const std::string line = token + "\n";
    const bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    const bool closed = ::close(fd) == 0;
    if (!written || !closed)
        why = "cannot write the token file " + path + ": " + std::strerror(errno);
    return written && closed;
}

} // namespace raceclient
