#pragma once

#include "SoundOutput.h"

#include <QStringList>

// A sound output that writes down what would have been heard: the sound's
// name, or "<beep>" for the desktop's alert sound. The list belongs to the
// test, so it outlives the output that a GameSounds owns; with no list the
// sounds are simply dropped.
class RecordingSoundOutput : public SoundOutput {
public:
    explicit RecordingSoundOutput(QStringList *heard) : heard(heard) {}
    void play(const QString &name) override { note(name); }
    void beep() override { note(QStringLiteral("<beep>")); }

private:
    void note(const QString &sound)
    {
        if (heard)
            *heard << sound;
    }

    QStringList *heard;
};
