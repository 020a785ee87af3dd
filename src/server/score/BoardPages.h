#pragma once
// Pages of boards and days for a browser: the proved results on one board,
// one proved game turn by turn, and the table of a day's board. Plain HTML
// with a little inline style, no script, readable on a phone's screen.

#include "HttpExchange.h"
#include "ScoreStore.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace boardpages {

// Results a board or day page lists at most; the pages stay small.
inline constexpr int places = 100;

inline constexpr std::string_view boardPrefix = "/board/";
inline constexpr std::string_view dailyPath = "/daily";

// Whether `path` is one that serve() may answer.
inline bool mayBeBoardPage(std::string_view path)
{
    return path.starts_with(boardPrefix) || path.starts_with(dailyPath);
}

// The par of `board`: read from the store, or worked out, and then kept when
// `keep` is set. Pages keep the par of boards that have proved results or
// are a recent day's board, so that asking for any number of other boards
// never fills the store.
int parOf(ScoreStore &store, std::uint32_t board, bool keep);

// Whether the race wing still keeps a room of that name, so that a race
// game's mark may link to the room's page.
using RoomKept = std::function<bool(const std::string &room)>;

// Answers "/board/N", "/board/N/game/ID", "/daily" and "/daily/YYYY-MM-DD";
// nothing for any other path. `today` is the date in UTC; without `kept`
// no room is linked. Throws StoreError.
std::optional<HttpReply> serve(ScoreStore &store, std::string_view path, std::chrono::year_month_day today,
                               const RoomKept &kept = {});

} // namespace boardpages
