#include "PlayedDays.h"

#include "DurableFile.h"

#include <algorithm>
#include <cerrno>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

bool isDayText(const std::string &text)
{
    if (text.size() != 10)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 4 || i == 7;
        if (dash ? text[i] != '-' : (text[i] < '0' || text[i] > '9'))
            return false;
    }
    return true;
}

namespace {

// The last `most` bytes of the file open at `fd`, from the first whole line
// among them when the file is longer.
std::string readEnd(int fd, std::size_t most, const std::filesystem::path &file)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        throw durable::FileError(errno, "cannot read", file);
    const auto size = static_cast<std::size_t>(status.st_size);
    const std::size_t from = size > most ? size - most : 0;
    std::string bytes(std::min(size, most), '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t count = ::pread(fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(from + got));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw durable::FileError(errno, "cannot read", file);
        if (count == 0)
            break; // cut short meanwhile
        got += static_cast<std::size_t>(count);
    }
    bytes.resize(got);
    if (from > 0) {
        // The line cut by the start of the window is no day.
        const std::size_t newline = bytes.find('\n');
        bytes.erase(0, newline == std::string::npos ? bytes.size() : newline + 1);
    }
    return bytes;
}

} // namespace

std::vector<std::string> PlayedDays::read(std::string *problem) const
{
    std::vector<std::string> days;
    std::string bytes;
    try {
        const durable::UniqueFd in = durable::openRegularFile(path);
        bytes = readEnd(in.get(), largestFile, path);
    } catch (const durable::FileError &failure) {
        // Missing is the first start's case, no problem; anything else
        // (unreadable, not a file) is told, and no day was kept.
        if (problem && failure.code() != std::errc::no_such_file_or_directory)
            *problem = failure.what();
        return days;
    }
    std::istringstream lines(bytes);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (isDayText(line))
            days.push_back(line);
    }
    return days;
}

bool PlayedDays::played(const std::string &day, std::string *problem) const
{
    const std::vector<std::string> days = read(problem);
    return std::find(days.begin(), days.end(), day) != days.end()
           || std::find(thisRun.begin(), thisRun.end(), day) != thisRun.end();
}

bool PlayedDays::markPlayed(const std::string &day, std::string &error)
{
    std::vector<std::string> days = read(nullptr);
    if (std::find(days.begin(), days.end(), day) == days.end())
        days.push_back(day);
    if (days.size() > keptDays)
        days.erase(days.begin(), days.end() - keptDays);
    std::string text;
    for (const std::string &kept : days)
        text += kept + '\n';
    try {
        durable::replaceFile(path, text);
        return true;
    } catch (const durable::FileError &failure) {
        thisRun.push_back(day);
        error = failure.what();
        return false;
    }
}
