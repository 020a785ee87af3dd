#pragma once

#include "DurableFile.h"

#include <QString>

// Markers that show that the game is running, each a file in the user's
// runtime folder that every running copy holds a shared lock on: one named
// after the game, for other processes to see, and one for the folder of
// the settings this copy keeps. A second copy starts as usual; the second
// marker only tells it that another copy keeps the same settings and tally.
class InstanceMarker {
public:
    // `settingsFolder`: the folder of the settings file; empty for none.
    explicit InstanceMarker(const QString &name, const QString &settingsFolder = QString());
    ~InstanceMarker();
    InstanceMarker(const InstanceMarker &) = delete;
    InstanceMarker &operator=(const InstanceMarker &) = delete;

    QString path() const { return file; }
    bool held() const { return descriptor >= 0; }

    // The marker of the settings folder, and whether another running copy
    // held it when this one started.
    QString folderPath() const { return folderFile; }
    bool othersShareTheFolder() const { return others; }

private:
    QString file;
    int descriptor = -1;
    QString folderFile;
    durable::UniqueFd folderLock;
    bool others = false;
};
