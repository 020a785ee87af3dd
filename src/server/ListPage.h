#pragma once
// The high-score list as the game's viewer shows it: plain HTML 4 tables,
// no scripts, no pictures, no style sheets to fetch.

#include "ScoreEntry.h"

#include <string>
#include <string_view>
#include <vector>

namespace listpage {

inline constexpr int places = 100;

// "&", "<", ">", '"' and "'" as character references.
std::string htmlEscape(std::string_view text);

// The whole page for the best results, best first.
std::string render(const std::vector<ScoreEntry> &best);

} // namespace listpage
