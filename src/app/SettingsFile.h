#pragma once

#include <QString>
#include <stdexcept>

// What the settings file keeps between runs, with the defaults of a first run.
struct StoredSettings {
    int top = 3;
    int left = 3;
    int width = 526;
    int height = 575;
    QString name = QStringLiteral("Guest");
    bool sounds = true;
    bool update = true;
    bool showBestWord = false;
};

class SettingsWriteError : public std::runtime_error {
public:
    explicit SettingsWriteError(const QString &path);
    QString message() const { return QString::fromStdString(what()); }
};

// Reads and writes the INI settings file. Only section `section` and its
// seven keys are the game's; every other key, section and comment in the
// file is kept as it stands when the file is saved.
namespace settingsfile {

// A missing or unreadable file, a missing key or a number that is not a
// whole number gives that key's default.
StoredSettings read(const QString &path, const QString &section, int defaultWidth, int defaultHeight);

// Writes all seven keys in their fixed order. The file is replaced only once
// the new text is complete, so a failed save leaves the old file as it was.
// Throws SettingsWriteError ("Unable to write to <path>") on failure.
void write(const QString &path, const QString &section, const StoredSettings &settings);

} // namespace settingsfile
