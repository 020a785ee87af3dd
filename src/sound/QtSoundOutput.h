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
//
// A play request is carried out from the event loop, not inside the call:
// setting up the audio system takes a good tenth of a second, and the first
// sound ("entered") is asked for while the main window is being built, which
// must not wait for it. Nor must the window's first picture, since the set-up
// waits for the sound server's answers: the first request is carried out once
// the window is painted (firstpicture::whenShown), and only the newest of
// those asked for meanwhile is played. Later requests keep their order, so
// the newest still wins.
class QtSoundOutput : public QObject, public SoundOutput {
    Q_OBJECT
public:
    explicit QtSoundOutput(QObject *parent = nullptr);
    ~QtSoundOutput() override;

    void play(const QString &name) override;

    // False when the machine has no audio output (and play() does nothing).
    bool hasDevice() const;

private:
    void playNow(const QString &name);
    void loadEffects();

    QHash<QString, QSoundEffect *> effects;
    QPointer<QSoundEffect> playing;
    bool loaded = false;
    bool waitingForPicture = false;
    bool pictureShown = false;
    QString newestWhileWaiting;
};
