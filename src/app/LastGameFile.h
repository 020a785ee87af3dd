#pragma once
// The record of the last finished game, kept in a small file of its own
// beside the settings, so that Game Review has a game to show in the next
// run too. The file holds the record's text (docs/formats/game-record.md)
// and a line end; a file that is missing, larger than a record may be, or
// not a record is no game, and costs nothing else.

#include "GameRecord.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

class LastGameFile {
public:
    // The record and its line end, with room for a CR LF.
    static constexpr std::size_t largestFile = gameRecordMaxBytes + 2;

    explicit LastGameFile(std::filesystem::path file) : path(std::move(file)) {}

    // The kept record, or nothing.
    std::optional<GameRecord> read() const;
    // Keeps `record` in place of the last one. False, with `error` saying
    // why, when it could not be written; the file is then as it was.
    bool keep(const GameRecord &record, std::string &error) const;

    const std::filesystem::path &file() const { return path; }

private:
    std::filesystem::path path;
};

// The file of the last finished game, beside the settings file.
std::filesystem::path lastGameBeside(const std::filesystem::path &settingsFile, const std::string &gamename);
