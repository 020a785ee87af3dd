#pragma once

#include "SoundOutput.h"

#include <QStringList>

// A sound output that writes down the name of each sound that would have been
// heard. The list belongs to the
// test, so it outlives the output that a GameSounds owns; with no list the
// sounds are simply dropped.
class RecordingSoundOutput : public SoundOutput {
public:
    explicit RecordingSoundOutput(QStringList *heard) : heard(heard) {}
    void play(const QString &name) override
    {
        if (heard)
            *heard << name;
    }

private:
    QStringList *heard;
};
