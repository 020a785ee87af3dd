#pragma once
// Strict UTF-8 reading for texts that arrive from the network.

#include <optional>
#include <string>
#include <string_view>

namespace utf8 {

// The code points of `text`, or nothing when it is not well-formed UTF-8:
// overlong forms, surrogates, code points past U+10FFFF and cut-off
// sequences are all refused.
std::optional<std::u32string> decode(std::string_view text);

// C0 controls, DEL and the C1 controls U+0080..U+009F.
bool isControl(char32_t c);

// Unicode format characters (general category Cf): the bidirectional
// embeddings, overrides and isolates, zero-width spaces and joiners, the soft
// hyphen, the byte order mark, tags and the like. They change how the text
// around them shows without showing themselves, so a name holding one can
// pass for another.
bool isFormat(char32_t c);

} // namespace utf8
