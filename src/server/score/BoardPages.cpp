#include "BoardPages.h"

#include "DailyBoard.h"
#include "Decimal.h"
#include "ListPage.h"
#include "RecordProof.h"
#include "Scoring.h"
#include "Tiles.h"

#include <algorithm>
#include <array>

namespace boardpages {

namespace {

using listpage::htmlEscape;

// Browsers and caches may keep a page this long: a board page changes only
// when a result arrives, a game page never.
constexpr const char *listCaching = "public, max-age=60";
constexpr const char *gameCaching = "public, max-age=86400";

// Where the race wing serves a room's page.
constexpr std::string_view racePrefix = "/race/";

std::string pageStart(const std::string &title)
{
    return "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
           "<title>"
           + htmlEscape(title)
           + "</title>\n<style>"
             "body{font-family:sans-serif;margin:0.5em;max-width:40em}"
             "table{border-collapse:collapse;margin:0.5em 0}"
             "td,th{border:1px solid #999;padding:0.2em 0.4em}"
             "table.board td{width:1.6em;height:1.6em;text-align:center;padding:0}"
             "td.taken{background:#f4c542;font-weight:bold}"
             "ol.words{margin:0.2em 0;padding-left:1.6em}"
             "</style></head>\n<body>\n<h1>"
           + htmlEscape(title) + "</h1>\n";
}

constexpr const char *pageEnd = "</body></html>\n";

HttpReply htmlReply(std::string body, const char *caching)
{
    HttpReply reply;
    reply.contentType = "text/html; charset=utf-8";
    reply.body = std::move(body);
    reply.headers.emplace_back("Cache-Control", caching);
    return reply;
}

std::string boardLink(std::uint32_t board)
{
    return std::string(boardPrefix) + std::to_string(board);
}

// The game a proved result's record replays; nothing when the stored record
// no longer reads or replays (it always should).
std::optional<recordproof::ReplayedGame> replayed(const GameRecordReading &reading)
{
    if (!reading.record)
        return std::nullopt;
    auto game = recordproof::replay(*reading.record);
    if (auto *played = std::get_if<recordproof::ReplayedGame>(&game))
        return std::move(*played);
    return std::nullopt;
}

// A race game's room: a link to its page while the wing keeps the room,
// the name alone after.
std::string roomNamed(const std::string &room, const RoomKept &kept)
{
    if (kept && kept(room))
        return "<a href=\"" + htmlEscape(std::string(racePrefix) + room) + "\">" + htmlEscape(room) + "</a>";
    return htmlEscape(room);
}

// The mark after a race game's name on a board page: "race", linking to the
// room while it is kept.
std::string raceMark(const std::string &room, const RoomKept &kept)
{
    if (kept && kept(room))
        return " <a class=\"race\" href=\"" + htmlEscape(std::string(racePrefix) + room) + "\" title=\""
               + htmlEscape("Race " + room) + "\">race</a>";
    return " <span class=\"race\" title=\"" + htmlEscape("Race " + room) + "\">race</span>";
}

// One row per result: place, name (linking to its game, a race game marked),
// total, and its ten words.
void resultsTable(std::string &page, const std::vector<StoredResult> &results, bool showBoard,
                  const RoomKept &kept = {})
{
    if (results.empty()) {
        page += "<p>No proved results yet.</p>\n";
        return;
    }
    page += "<table>\n<tr><th>Place</th><th>Name</th><th>Score</th><th>Words</th>";
    page += showBoard ? "<th>Board</th></tr>\n" : "</tr>\n";
    std::int64_t place = 0;
    int lastScore = -1;
    std::int64_t row = 0;
    for (const StoredResult &result : results) {
        ++row;
        if (result.entry.score != lastScore)
            place = row; // equal scores share a place
        lastScore = result.entry.score;
        const std::uint32_t board = result.entry.board.value_or(0);
        page += "<tr><td>" + std::to_string(place) + "</td><td><a href=\"" + boardLink(board) + "/game/"
                + std::to_string(result.id) + "\">" + htmlEscape(result.entry.name) + "</a>"
                + (result.entry.raced() ? raceMark(result.entry.race, kept) : std::string()) + "</td><td>"
                + std::to_string(result.entry.score) + "</td><td>";
        if (const auto game = replayed(readGameRecord(result.entry.record))) {
            page += "<ol class=\"words\">";
            for (const PlayedTurn &turn : game->turns)
                page += "<li>" + htmlEscape(wordAndScore(turn.word, turn.score)) + "</li>";
            page += "</ol>";
        }
        page += "</td>";
        if (showBoard)
            page += "<td><a href=\"" + boardLink(board) + "\">" + std::to_string(board) + "</a></td>";
        page += "</tr>\n";
    }
    page += "</table>\n";
}

// Par leaves the clock out while every posted score counts it, so the page
// says so: a player who beats par may have done it on seconds alone.
std::string parLine(int par)
{
    return "<p>" + htmlEscape("Par: " + std::to_string(par)) + "</p>\n<p>"
           + htmlEscape("Par counts the letter values and length bonus of the best word at every turn, without the "
                        "clock's seconds; the scores here also count the seconds left on the clock for each word.")
           + "</p>\n";
}

// The same link on every page that shows a board: the game opens it.
std::string playLink(std::uint32_t board)
{
    return "<p><a href=\"" + htmlEscape("quarnelsolo:board/" + std::to_string(board)) + "\">Play this board</a></p>\n";
}

// The keys of the kept board and day pages. A day's page says "today" on its
// own day only, so it is kept apart then.
std::string boardKey(std::uint32_t board)
{
    return "board/" + std::to_string(board);
}

std::string dayKey(const std::string &isoDay, bool today)
{
    return "daily/" + isoDay + (today ? "/today" : "");
}

// The rooms a board page links to; it holds while the wing keeps them all.
std::function<bool()> whileKept(const std::vector<StoredResult> &results, const RoomKept &kept)
{
    std::vector<std::string> linked;
    for (const StoredResult &result : results) {
        if (result.entry.raced() && kept && kept(result.entry.race)
            && std::find(linked.begin(), linked.end(), result.entry.race) == linked.end())
            linked.push_back(result.entry.race);
    }
    if (linked.empty())
        return {};
    return [linked = std::move(linked), kept] {
        return std::all_of(linked.begin(), linked.end(), [&](const std::string &room) { return kept(room); });
    };
}

HttpReply boardPage(Sources &from, std::uint32_t board)
{
    std::string body = from.pages.page(boardKey(board), [&] {
        std::string page = pageStart("Quarnel Solo board " + std::to_string(board));
        const auto results = from.store.boardResults(board, places);
        page += parLine(parOf(from, board, !results.empty()));
        resultsTable(page, results, false, from.kept);
        page += playLink(board);
        page += pageEnd;
        return PageCache::Made{std::move(page), whileKept(results, from.kept)};
    });
    return htmlReply(std::move(body), listCaching);
}

// The board as a table, the cells of `taken` marked with their order of taking.
void boardTable(std::string &page, const BoardCells &board, const std::vector<int> &columns)
{
    std::array<std::array<int, BoardCells::rows + 1>, BoardCells::columns + 1> order{};
    BoardCells left = board;
    int n = 0;
    for (const int column : columns) {
        ++n;
        const auto top = left.freeTop(column);
        if (!top)
            continue;
        order[static_cast<std::size_t>(column)][static_cast<std::size_t>(top->row)] = n;
        left[column][top->row] = noTile;
    }
    page += "<table class=\"board\">\n";
    for (int row = 1; row <= BoardCells::rows; ++row) {
        page += "<tr>";
        for (int column = 1; column <= BoardCells::columns; ++column) {
            const int code = board[column][row];
            const int taken = order[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
            if (code == noTile) {
                page += "<td></td>";
            } else if (taken != 0) {
                page += "<td class=\"taken\" title=\"taken " + std::to_string(taken) + "\">"
                        + capitals(convertoletter(code)) + "<sub>" + std::to_string(taken) + "</sub></td>";
            } else {
                page += "<td>" + capitals(convertoletter(code)) + "</td>";
            }
        }
        page += "</tr>\n";
    }
    page += "</table>\n";
}

std::optional<HttpReply> gamePage(ScoreStore &store, std::uint32_t board, std::int64_t id, const RoomKept &kept)
{
    const auto result = store.result(id);
    if (!result || result->entry.board != board)
        return std::nullopt;
    const GameRecordReading reading = readGameRecord(result->entry.record);
    const auto game = replayed(reading);
    if (!game)
        return std::nullopt;
    const ScoreEntry &entry = result->entry;
    // Numbered by its place on the board, which a player can count on the
    // board page; the address keeps the store's id, so links never move.
    const std::string number = std::to_string(store.numberOnBoard(board, id));
    const std::string onBoard = "board " + std::to_string(board);
    std::string page = pageStart("Quarnel Solo game " + number + " on " + onBoard);
    page +=
        "<p>" + htmlEscape(entry.name) + ", " + htmlEscape(entry.date) + ": "
        + htmlEscape(std::to_string(entry.score) + " points; best word " + wordAndScore(entry.word, entry.wordscore))
        + ". <a href=\"" + htmlEscape(boardLink(board)) + "\">" + htmlEscape("All results on " + onBoard)
        + "</a></p>\n<p>"
        + htmlEscape("The proved games on " + onBoard
                     + " are numbered from 1 in the order they were stored; this is game " + number + ".")
        + "</p>\n";
    if (entry.raced())
        page += "<p>" + htmlEscape("A race game: played in the live race ") + roomNamed(entry.race, kept)
                + htmlEscape(", each word checked by the server as it arrived; it counts for no day's board.")
                + "</p>\n";
    for (std::size_t turn = 0; turn < game->turns.size(); ++turn) {
        const PlayedTurn &played = game->turns[turn];
        page += "<h2>Word " + std::to_string(turn + 1) + ": " + htmlEscape(wordAndScore(played.word, played.score))
                + "</h2>\n<p>" + std::to_string(played.secondsLeft) + " seconds left.</p>\n";
        boardTable(page, played.board, reading.record->turns[turn].columns);
    }
    page += pageEnd;
    // A race game's page loses its room's link once the room is forgotten,
    // so it is kept no longer than a board page while it has one.
    const bool linksRoom = entry.raced() && kept && kept(entry.race);
    return htmlReply(std::move(page), linksRoom ? listCaching : gameCaching);
}

HttpReply dailyPage(Sources &from, std::chrono::year_month_day day, std::chrono::year_month_day today)
{
    const std::string date = isoDate(day);
    std::string body = from.pages.page(dayKey(date, day == today), [&] {
        const std::uint32_t board = dailyBoardNumber(day);
        std::string page =
            pageStart(day == today ? "Quarnel Solo, today's board of " + date : "Quarnel Solo, the board of " + date);
        page += "<p>Board <a href=\"" + htmlEscape(boardLink(board)) + "\">" + htmlEscape(std::to_string(board))
                + "</a>; " + htmlEscape("each player's first game of the day counts.") + "</p>\n";
        // Only the days whose tables can still take results keep their par.
        page += parLine(parOf(from, board, isTodayOrYesterday(day, today)));
        resultsTable(page, from.store.dailyResults(date, places), false);
        page += playLink(board);
        page += pageEnd;
        return page;
    });
    return htmlReply(std::move(body), listCaching);
}

} // namespace

int parOf(Sources &from, std::uint32_t board, bool keep)
{
    const ParCache::Par par = from.pars.par(board, [&] {
        if (const auto stored = from.store.keptPar(board))
            return ParCache::Par{*stored, true};
        return ParCache::Par{from.search ? from.search(board) : recordproof::par(board), false};
    });
    if (keep && !par.inStore) {
        from.store.keepPar(board, par.value);
        from.pars.storedPar(board);
    }
    return par.value;
}

void resultStored(PageCache &pages, const ScoreEntry &entry)
{
    if (entry.board)
        pages.changed(boardKey(*entry.board));
    if (!entry.daily.empty()) {
        pages.changed(dayKey(entry.daily, true));
        pages.changed(dayKey(entry.daily, false));
    }
}

std::optional<HttpReply> serve(Sources &from, std::string_view path, std::chrono::year_month_day today)
{
    if (path == dailyPath)
        return dailyPage(from, today, today);
    if (path.starts_with(dailyPath) && path.size() > dailyPath.size() && path[dailyPath.size()] == '/') {
        const auto day = readIsoDate(path.substr(dailyPath.size() + 1));
        if (!day)
            return std::nullopt;
        return dailyPage(from, *day, today);
    }
    if (!path.starts_with(boardPrefix))
        return std::nullopt;
    path.remove_prefix(boardPrefix.size());
    const auto slash = path.find('/');
    const auto board = decimal::parseCanonical<std::uint32_t>(path.substr(0, slash));
    if (!board)
        return std::nullopt;
    if (slash == std::string_view::npos)
        return boardPage(from, *board);
    constexpr std::string_view gamePart = "/game/";
    const std::string_view rest = path.substr(slash);
    if (!rest.starts_with(gamePart))
        return std::nullopt;
    const auto id = decimal::parseCanonical<std::int64_t>(rest.substr(gamePart.size()));
    if (!id)
        return std::nullopt;
    return gamePage(from.store, *board, *id, from.kept);
}

} // namespace boardpages
