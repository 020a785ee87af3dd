#pragma once
// The high-score list as the game's viewer shows it: plain HTML 4 tables,
// no scripts, no pictures, no style sheets to fetch.

#include "HtmlText.h"
#include "ScoreEntry.h"

#include <string>
#include <string_view>
#include <vector>

namespace listpage {

inline constexpr int places = 100;

using htmltext::htmlEscape;

// Follows the score of a proved result.
inline constexpr std::string_view provedMark = "\u2713";

// The name cell of the row that heads the unproved results, which follow
// the proved ones; its other cells are empty, so that the row keeps the
// table's six columns for every reader of the page.
inline constexpr std::string_view unprovedHeading = "Not proved";

// The text of the link to today's board, above the list.
inline constexpr std::string_view todaysBoardLink = "Today's board";

// Which results a page lists.
enum class Shown { all, provedOnly };

// The whole page for the best results, in the store's order (proved first,
// then unproved, each best first), under a link to today's board. Proved
// results carry the mark after their score, which links to their board's
// page, and a page with one says what they mean; unproved results after
// proved ones are headed by a row of their own.
std::string render(const std::vector<ScoreEntry> &best, Shown shown = Shown::all);

} // namespace listpage
