#include "LastGameFile.h"

#include "DurableFile.h"

std::optional<GameRecord> LastGameFile::read() const
{
    std::string text;
    try {
        text = durable::readRegularFile(path, largestFile);
    } catch (const durable::FileError &) {
        // Missing, unreadable, not a plain file or too large: no game kept.
        return std::nullopt;
    }
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    return readGameRecord(text).record;
}

bool LastGameFile::keep(const GameRecord &record, std::string &error) const
{
    try {
        durable::replaceFile(path, writeGameRecord(record) + '\n');
        return true;
    } catch (const durable::FileError &failure) {
        error = failure.what();
        return false;
    }
}

std::filesystem::path lastGameBeside(const std::filesystem::path &settingsFile, const std::string &gamename)
{
    return settingsFile.parent_path() / (gamename + "lastgame.txt");
}
