#pragma once

#include "SoundOutput.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class QSoundEffect;

// Plays the built-in sounds through Qt Multimedia. The sounds are loaded on
// the first play, all at once and in the background, so later sounds start
// without delay. Without an audio output device nothing is loaded or played
// and every call returns quietly.
class QtSoundOutput : public QObject, public SoundOutput {
    Q_OBJECT
public:
    explicit QtSoundOutput(QObject *parent = nullptr);
    ~QtSoundOutput() override;

    void play(const QString &name) override;
    void beep() override;

    // False when the machine has no audio output (and play() does nothing).
    bool hasDevice() const;

private:
    void loadEffects();

    QHash<QString, QSoundEffect *> effects;
    QPointer<QSoundEffect> playing;
    bool loaded = false;
};
