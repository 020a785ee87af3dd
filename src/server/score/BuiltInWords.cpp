// The word list posts are checked against: the game's own, built into the
// server as it is into the game.
#include "PostRules.h"
#include "builtinwordlist.h"

namespace postrules {

bool inWordList(const std::string &capitalWord)
{
    return builtInListHolds(capitalWord);
}

} // namespace postrules
