#include "MultimediaSounds.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <utility>

MultimediaSounds::MultimediaSounds(QStringList sources, QObject *parent) : QObject(parent), sources(std::move(sources))
{
}

MultimediaSounds::~MultimediaSounds() = default;

bool MultimediaSounds::hasDevice()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

void MultimediaSounds::loadEffects()
{
    for (const QString &source : std::as_const(sources)) {
        auto *effect = new QSoundEffect(this);
        // Decoding runs on Qt's loader thread; a play() that arrives before
        // it is done starts the sound as soon as it is ready.
        effect->setSource(QUrl(source));
        effects.append(effect);
    }
}

void MultimediaSounds::play(int index)
{
    // Asking first also keeps QSoundEffect from complaining at every sound
    // on a machine with no audio output.
    if (!hasDevice())
        return;
    if (effects.isEmpty())
        loadEffects();
    if (index < 0 || index >= effects.size())
        return;
    QSoundEffect *effect = effects.at(index);
    if (playing && playing != effect)
        playing->stop();
    effect->stop(); // the same sound again starts from its beginning
    effect->play();
    playing = effect;
}
