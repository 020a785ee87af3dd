#pragma once

#include "SoundOutput.h"

#include <QStringList>

// A sound output that writes down what would have been heard: the sound's
// name, or "<beep>" for the desktop's alert sound. The list belongs to the
// test, so it outlives the output that a GameSounds owns.
class RecordingSoundOutput : public SoundOutput {
public:
    explicit RecordingSoundOutput(QStringList *heard) : heard(heard) {}
    void play(const QString &name) override { *heard << name; }
    void beep() override { *heard << QStringLiteral("<beep>"); }

private:
    QStringList *heard;
};
