#pragma once

#include "TallyBook.h"

#include <ostream>

// A tally as a person reads it: the three statistics as the window words
// them, then the ten places with date, name and score.
void printTally(const TallyBook &book, std::ostream &out);

// The same for scripts, as one JSON object:
//   {"totalGames": 3, "twelveLetterWords": 0,
//    "bestWord": {"word": "QUIZ", "score": 39},
//    "topTen": [{"place": 1, "date": "...", "name": "Guest", "score": 57}, ...]}
// Counts are numbers; a stored count that is no number comes as its text.
// topTen always holds ten places; an empty place has the score null.
void printTallyJson(const TallyBook &book, std::ostream &out);
