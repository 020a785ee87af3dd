#pragma once
// A day's table keeps each player's first game only, names compared folded
// (NameFolding.h): "Dana", "dana" and "Dana " with a no-break space are one
// player, whose first result is the one that counts.

#include "ScoreStore.h"

#include <vector>

namespace daytable {

// Of `rows` (best first), the first stored result of every folded name, in
// the same order, at most `limit` of them.
std::vector<StoredResult> firstOfEachName(std::vector<StoredResult> rows, int limit);

} // namespace daytable
