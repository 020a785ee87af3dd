#pragma once
// Links to one board: the "quarnelsolo:board/N" link that starts the game on
// board N (the desktop entry makes the game the handler of the scheme), the
// board's page on the score service, and the short text a player sends a
// friend to challenge them on a board. No toolkit.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace boardlink {

// The scheme, with its colon, as links are written.
inline constexpr std::string_view scheme = "quarnelsolo:";
// A longer argument is refused unread.
inline constexpr std::size_t longestLink = 64;

// "quarnelsolo:board/4242".
std::string linkTo(std::uint32_t board);
// "board/4242", after the service base address.
std::string pagePath(std::uint32_t board);

// Whether an argument is meant as a link: it starts with the scheme (in any
// case), so a malformed link is told apart from a stray argument.
bool looksLikeLink(std::string_view argument);

// A link as a message may quote it: printable ASCII only, cut after 40
// bytes.
std::string shownLink(std::string_view link);

// What a link names. `error` is a whole sentence for the player when
// `board` is empty.
struct LinkReading {
    std::optional<std::uint32_t> board;
    std::string error;
    // The link as `error` quotes it, for a program that words the error
    // itself (in its player's language); empty when there is none.
    std::string shown;
};

// Reads "quarnelsolo:board/N", N a decimal number from 0 to 4294967295. The
// scheme may be in any case, "//" may follow it and one "/" may end the
// link, as browsers hand links over in all these forms. Nothing else is
// taken.
LinkReading readLink(std::string_view link);

// The board a challenge is sent for.
struct Challenge {
    std::uint32_t board = 0;
    int score = 0;
    std::string day;         // "2026-12-16" when it is that day's board, else empty
    std::string serviceBase; // absolute address ending in "/"
};

// A few lines to paste into a message: the board, the score to beat, the
// link that opens the game on the board and the board's page on the service.
std::string challengeText(const Challenge &challenge);

} // namespace boardlink
