#pragma once
// The parts of a request target ("/path?query"): the path as sent, the
// query percent-decoded.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace requesttarget {

// "%41" becomes "A"; with `plusIsSpace`, "+" becomes " " (as in a query).
// A "%" not followed by two hexadecimal digits is kept as it is.
std::string decode(std::string_view text, bool plusIsSpace);

// The path before any "?", as sent: never decoded, so that the path a
// proxy in front matches on ("deny /metrics") is the one routed on here.
std::string path(std::string_view target);

// Whether `path` writes a letter, a digit or one of "-._~" percent-encoded
// ("/%6detrics"). No route of ours has any other character in its path, so
// such a path is a disguise, and is refused rather than read as the plain one.
bool encodesUnreserved(std::string_view path);

// The query's keys and values, decoded; a key without "=" has an empty value.
std::multimap<std::string, std::string> query(std::string_view target);

} // namespace requesttarget
