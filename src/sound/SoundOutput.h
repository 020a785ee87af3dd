#pragma once

#include "Sound.h"

#include <QString>
#include <QStringList>

// The names of the game's built-in sounds, in the order of the Sound table.
const QStringList &builtInSounds();

// The resource a built-in sound is stored in, e.g. ":/sounds/tick.wav".
QString soundResource(const QString &name);

// Where sounds are heard. play() starts at once and returns: the new sound
// stops whatever is still playing, nothing is mixed or queued.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // `name` is one of builtInSounds().
    virtual void play(const QString &name) = 0;
};
