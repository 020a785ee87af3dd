#pragma once
// Pages of boards and days for a browser: the proved results on one board,
// one proved game turn by turn, and the table of a day's board. Plain HTML
// with a little inline style, no script, readable on a phone's screen.

#include "HttpExchange.h"
#include "PageCache.h"
#include "ParCache.h"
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

// Whether the race wing still keeps a room of that name, so that a race
// game's mark may link to the room's page.
using RoomKept = std::function<bool(const std::string &room)>;

// Works a board's par out from scratch (recordproof::par, ten best-word
// searches); the server counts each call.
using ParSearch = std::function<int(std::uint32_t board)>;

// What the pages are made from, and where they are kept between requests.
struct Sources {
    ScoreStore &store;
    ParCache &pars;
    PageCache &pages; // the board and day pages, each under its own key
    ParSearch search;
    RoomKept kept; // empty: no room is linked
};

// The par of `board`: kept in memory, else read from the store, else worked
// out; put in the store too when `keep` is set. Pages keep the par of boards
// that have proved results or are a recent day's board in the store, so that
// asking for any number of other boards never fills it.
int parOf(Sources &from, std::uint32_t board, bool keep);

// Answers "/board/N", "/board/N/game/ID", "/daily" and "/daily/YYYY-MM-DD";
// nothing for any other path. `today` is the date in UTC. Throws StoreError.
std::optional<HttpReply> serve(Sources &from, std::string_view path, std::chrono::year_month_day today);

// `entry` was stored: the kept pages that show it are dropped (its board's
// page, and its day's table).
void resultStored(PageCache &pages, const ScoreEntry &entry);

} // namespace boardpages
