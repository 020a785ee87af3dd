#pragma once
// What makes two proved results one game: the same board and the same takes
// in the same order. The seconds a turn was accepted with are not part of
// it, since a copy could change them at will. The key is kept beside each
// proved result, and a board takes a key once (docs/formats/score-service.md,
// "One game, one result").

#include <string>
#include <string_view>

namespace gamekey {

// Hexadecimal digits in a key.
inline constexpr std::size_t length = 32;

// The key of a game record as the proof read it (docs/formats/game-record.md):
// the first 16 bytes of the SHA-256 of the record's text with every turn's
// "-" and seconds left out, in lower-case hexadecimal. A record has one text,
// so one game has one key.
std::string of(std::string_view record);

// The record text the key is taken of: "1.4242.35c1-17.789-0" is
// "1.4242.35c1.789".
std::string withoutSeconds(std::string_view record);

} // namespace gamekey
