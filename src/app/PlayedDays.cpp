#include "PlayedDays.h"

#include "DurableFile.h"

#include <algorithm>
#include <sstream>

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

std::vector<std::string> PlayedDays::read() const
{
    std::vector<std::string> days;
    std::string bytes;
    try {
        bytes = durable::readRegularFile(path, largestFile);
    } catch (const durable::FileError &) {
        // Missing, unreadable or oversized: no day was kept.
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

bool PlayedDays::played(const std::string &day) const
{
    const std::vector<std::string> days = read();
    return std::find(days.begin(), days.end(), day) != days.end()
           || std::find(thisRun.begin(), thisRun.end(), day) != thisRun.end();
}

bool PlayedDays::markPlayed(const std::string &day, std::string &error)
{
    std::vector<std::string> days = read();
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
