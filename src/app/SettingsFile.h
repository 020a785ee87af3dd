#pragma once

#include "MainLayout.h"

#include <QString>
#include <stdexcept>
#include <string>

// What the settings file keeps between runs, with the defaults of a first run.
struct StoredSettings {
    int top = mainlayout::window::firstStart.top();
    int left = mainlayout::window::firstStart.left();
    int width = mainlayout::window::firstStart.width();
    int height = mainlayout::window::firstStart.height();
    QString name = QStringLiteral("Guest");
    bool sounds = true;
    bool update = true;
    bool showBestWord = false;
};

class SettingsWriteError : public std::runtime_error {
public:
    // The message names the file on its first line and why the write failed
    // on the second, as the tally's save does.
    SettingsWriteError(const QString &path, const std::string &reason);
    QString message() const { return QString::fromStdString(what()); }
};

// Reads and writes the INI settings file. Only section `section` and its
// seven keys are the game's; a save rewrites exactly the lines of those keys
// (as "Key=value") and adds the ones that are missing, and leaves every other
// line of the file (other keys, sections, comments, blank lines, line ends)
// byte for byte as it was.
namespace settingsfile {

// The most bytes of a settings file that are read; a larger file is not a
// settings file the game wrote, and it is left alone.
inline constexpr std::size_t largestFile = 1 << 20;
// A stored name is shown whole up to this many bytes (UTF-8); a longer one
// is refused and the default name used.
inline constexpr std::size_t longestName = 255;

// A missing or unreadable file, a missing key or a number that is not a
// whole number gives that key's default (StoredSettings' own). A FIFO or
// device at the path is not waited on. Also removes the temporary files of
// saves that were killed.
StoredSettings read(const QString &path, const QString &section);

// Writes all seven keys in their fixed order. The new text is written beside
// the file, synced and renamed over it (DurableFile.h), so a failed save
// (a full disk included) leaves the old file as it was. A file that exists
// but cannot be read, or is too large, is not replaced. Throws
// SettingsWriteError ("Unable to write to <path>", then the reason on a line
// of its own) on failure.
void write(const QString &path, const QString &section, const StoredSettings &settings);

} // namespace settingsfile
