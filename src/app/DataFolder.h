#pragma once

#include <QString>

// Where the settings file and the tally file live. In order:
//  1. the folder given with --config-dir, or in QUARNELSOLO_CONFIG_DIR;
//  2. the folder of the executable, when it can be written to;
//  3. the user's configuration folder (~/.config/quarnelsolo).
// The result ends in a separator, ready for a file name to be appended.
namespace datafolder {

inline constexpr const char *environmentVariable = "QUARNELSOLO_CONFIG_DIR";

// Sets the folder given on the command line; an empty text clears it.
void setOverride(const QString &folder);

QString resolve();

} // namespace datafolder
