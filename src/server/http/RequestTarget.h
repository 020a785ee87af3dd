#pragma once
// The parts of a request target ("/path?query"), percent-decoded.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace requesttarget {

// "%41" becomes "A"; with `plusIsSpace`, "+" becomes " " (as in a query).
// A "%" not followed by two hexadecimal digits is kept as it is.
std::string decode(std::string_view text, bool plusIsSpace);

// The path before any "?", decoded.
std::string path(std::string_view target);

// The query's keys and values, decoded; a key without "=" has an empty value.
std::multimap<std::string, std::string> query(std::string_view target);

} // namespace requesttarget
