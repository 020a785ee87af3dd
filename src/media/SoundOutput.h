#pragma once

#include <QString>
#include <QStringList>

// The game's built-in sounds by the names the game passes, lower case.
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
    // The desktop's default alert sound.
    virtual void beep() = 0;
};
