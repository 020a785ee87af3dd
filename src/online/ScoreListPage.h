#pragma once
// Reading the score server's list page as data. The game never lays the
// server's HTML out: it takes the heading, the short notes, the one table of
// results and the page's links out of it, and shows those in a window of its
// own. Whatever else the page holds is dropped. The form that is read is
// written down in docs/formats/score-list-page.md.
//
// The reader makes one pass over the text with no recursion and no stack
// that grows with the page, so its time and memory grow linearly with the
// page's size, which is bounded itself; a page it does not recognise ends
// the pass at the first sign (a nested table, a second table, a row of the
// wrong width).

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scorelist {

// A longer page is not read at all.
inline constexpr std::size_t largestPage = 1024 * 1024;
// Rows past this many are dropped (the server sends a hundred places).
inline constexpr std::size_t mostRows = 1000;
// Bytes of UTF-8 kept of a cell, the heading, a note or a link's text; the
// rest is cut at a character boundary.
inline constexpr std::size_t longestText = 200;
// Longer link targets are dropped with their link.
inline constexpr std::size_t longestTarget = 2000;
inline constexpr std::size_t mostNotes = 4;
inline constexpr std::size_t mostLinks = 8;

// The table's header row, in order.
inline constexpr std::size_t columnCount = 6;
inline constexpr std::array<std::string_view, columnCount> columns{"Place", "Name",      "Date",
                                                                   "Score", "Best Word", "Word Score"};
// A page without a table is an empty list only under this heading.
inline constexpr std::string_view listHeading = "Quarnel Solo High Scores";

using Row = std::array<std::string, columnCount>;

struct Link {
    std::string text;   // what the page shows, plain
    std::string target; // the href as written, entities decoded
};

struct ScoreList {
    std::string heading;            // the first h1 to h6, plain text
    std::vector<std::string> notes; // paragraphs outside the table
    std::vector<Row> rows;          // the results, best first, as written
    std::vector<Link> links;        // outside the table, in the page's order
    bool cut = false;               // rows past mostRows were dropped
};

// The list held in page, or nothing when page is not a list page: larger
// than largestPage, tables within tables or more than one table, a header
// row other than `columns`, a row of another width, or (with no table) a
// heading other than listHeading. Text comes out as UTF-8 with entities
// decoded, runs of white space made one blank and ends trimmed; bytes that
// are not UTF-8 are passed on for the caller to replace.
std::optional<ScoreList> readListPage(std::string_view page);

} // namespace scorelist
