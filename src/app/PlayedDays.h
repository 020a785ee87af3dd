#pragma once
// The days whose board the player has finished a game on, kept in a small
// file of its own beside the settings: only the first finished game of a
// day's board counts for that day's table, and this file is how a later
// start of the game knows. The file is read afresh at every question, so
// two copies of the game running at once see each other's days.
//
// The file is text, one day a line as YYYY-MM-DD, oldest first; only the
// latest keptDays are kept. Lines that are not such a day are skipped. Of a
// file grown past largestFile (by hand, or by another program) only the end
// is read: the latest days are the ones a question is about.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

class PlayedDays {
public:
    static constexpr std::size_t keptDays = 62;
    static constexpr std::size_t largestFile = 4096;

    explicit PlayedDays(std::filesystem::path file) : path(std::move(file)) {}

    // `day` as YYYY-MM-DD. A file that exists but cannot be read counts as
    // no day played, and `problem` (when given) then says why.
    bool played(const std::string &day, std::string *problem = nullptr) const;
    // Adds `day` and saves the file. False, with `error` saying why, when the
    // file could not be written; the day counts as played for this run anyway.
    bool markPlayed(const std::string &day, std::string &error);

    const std::filesystem::path &file() const { return path; }

private:
    std::vector<std::string> read(std::string *problem) const;

    std::filesystem::path path;
    std::vector<std::string> thisRun; // marked while the file could not be written
};

// True for a text of the form YYYY-MM-DD (digits and dashes in their places).
bool isDayText(const std::string &text);
