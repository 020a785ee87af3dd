#pragma once
// The racer's token kept in a file between commands: the 32 digits and a
// line break, readable by its owner alone.

#include <optional>
#include <string>

namespace raceclient {

// The token in `path`, or nothing with `why` said.
std::optional<std::string> readTokenFile(const std::string &path, std::string &why);

// Writes `token` to `path`, made or emptied, mode 0600; false with `why` said.
bool writeTokenFile(const std::string &path, const std::string &token, std::string &why);

} // namespace raceclient
