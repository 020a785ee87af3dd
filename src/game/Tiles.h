#pragma once
// Tile codes: 0 is no tile, 1..26 are the letters a..z. The same number picks
// the tile's face.

#include <string>

inline constexpr int noTile = 0;
inline constexpr int letterCodes = 26;

// Number of equally likely outcomes of one letter draw.
inline constexpr int drawOutcomes = 98;

// The tile that outcome `r` (0..97) of a letter draw gives: vowels and common
// consonants own more outcomes. Throws std::out_of_range for any other r.
int tileForOutcome(int r);

// Point value of a tile; any code outside 1..26 is worth 1.
int letterworth(int code);

// The lower-case letter a tile spells; any code outside 1..26 spells "t".
std::string convertoletter(int code);
