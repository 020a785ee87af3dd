#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QSoundEffect;

// Plays a fixed list of sounds through Qt Multimedia: the body of the sound
// module. The sounds are loaded on the first play, all at once and in the
// background, so later sounds start without delay. Without an audio output
// device nothing is loaded or played and every call returns quietly.
class MultimediaSounds : public QObject {
public:
    // `sources`: the sounds' addresses, in the order play() counts them.
    explicit MultimediaSounds(QStringList sources, QObject *parent = nullptr);
    ~MultimediaSounds() override;

    // False when the machine has no audio output (and play() does nothing).
    static bool hasDevice();

    void play(int index);

private:
    void loadEffects();

    QStringList sources;
    QList<QSoundEffect *> effects;
    QPointer<QSoundEffect> playing;
};
