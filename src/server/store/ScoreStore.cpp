#include "ScoreStore.h"

void readProof(ScoreEntry &entry, bool verified, std::int64_t board, std::string record, std::string daily)
{
    if (verified)
        entry.board = static_cast<std::uint32_t>(board);
    entry.record = std::move(record);
    entry.daily = std::move(daily);
}

std::string describeResult(const StoredResult &result)
{
    const ScoreEntry &entry = result.entry;
    return "result " + std::to_string(result.id) + ": " + entry.name + ", " + entry.date + ", "
           + std::to_string(entry.score) + ", " + entry.word + ", " + std::to_string(entry.wordscore);
}
