#pragma once
// The finder held against the brute force on the same seeded boards, shared by
// the quick check and the full run under the label `slow`.

#include <cstdint>

// Seeds first to last: odd seeds deal a new board (rows 4 to 10), even ones a
// full board; the word line holds "", "s", "re" or "qu" by seed. Expects equal
// words and scores, columns that spell the word, and a word on most boards.
void expectAgreementWithBruteForce(std::uint32_t first, std::uint32_t last);
