#include "QtSoundOutput.h"

#include "FirstPicture.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <utility>

QtSoundOutput::QtSoundOutput(QObject *parent) : QObject(parent) {}

QtSoundOutput::~QtSoundOutput() = default;

bool QtSoundOutput::hasDevice() const
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

void QtSoundOutput::loadEffects()
{
    loaded = true;
    for (const QString &name : builtInSounds()) {
        auto *effect = new QSoundEffect(this);
        // Decoding runs on Qt's loader thread; a play() that arrives before
        // it is done starts the sound as soon as it is ready.
        effect->setSource(QUrl(QStringLiteral("qrc") + soundResource(name)));
        effects.insert(name, effect);
    }
}

void QtSoundOutput::play(const QString &name)
{
    if (pictureShown) {
        QMetaObject::invokeMethod(
            this, [this, name] { playNow(name); }, Qt::QueuedConnection);
        return;
    }
    newestWhileWaiting = name;
    if (waitingForPicture)
        return;
    waitingForPicture = true;
    firstpicture::whenShown([self = QPointer<QtSoundOutput>(this)] {
        if (!self)
            return;
        self->pictureShown = true;
        self->playNow(std::exchange(self->newestWhileWaiting, QString()));
    });
}

void QtSoundOutput::playNow(const QString &name)
{
    // Asking first also keeps QSoundEffect from complaining at every sound
    // on a machine with no audio output.
    if (!hasDevice())
        return;
    if (!loaded)
        loadEffects();
    QSoundEffect *effect = effects.value(name);
    if (!effect)
        return;
    if (playing && playing != effect)
        playing->stop();
    effect->stop(); // the same sound again starts from its beginning
    effect->play();
    playing = effect;
}
