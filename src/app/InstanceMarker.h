#pragma once

#include <QString>

// A marker that shows other processes that the game is running: a file in
// the user's runtime folder, named after the game, that every running copy
// holds a shared lock on. Nothing in the game tests it, and a second copy
// starts as usual.
class InstanceMarker {
public:
    explicit InstanceMarker(const QString &name);
    ~InstanceMarker();
    InstanceMarker(const InstanceMarker &) = delete;
    InstanceMarker &operator=(const InstanceMarker &) = delete;

    QString path() const { return file; }
    bool held() const { return descriptor >= 0; }

private:
    QString file;
    int descriptor = -1;
};
