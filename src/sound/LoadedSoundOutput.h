#pragma once

#include "SoundOutput.h"

#include <QObject>
#include <QString>
#include <QStringList>

struct QsSoundModuleV1;

// Plays the built-in sounds through the sound module (SoundModule.h), loaded
// from the first of `moduleFolders` that holds it when the first sound is
// carried out. Without the module, or with one that does not fit, the game
// stays silent and says so once on standard error.
//
// A play request is carried out from the event loop, not inside the call:
// loading the module and setting up the audio system take a good tenth of a
// second on a desktop, and the first sound ("entered") is asked for while the
// main window is being built, which must not wait for it. Nor must the
// window's first picture, since the set-up waits for the sound server's
// answers: the first request is carried out once the window is painted
// (firstpicture::whenShown), and only the newest of those asked for meanwhile
// is played. Later requests keep their order, so the newest still wins.
class LoadedSoundOutput : public QObject, public SoundOutput {
    Q_OBJECT
public:
    // Empty `moduleFolders`: where an installed or built game keeps it
    // (soundModuleFolders()).
    explicit LoadedSoundOutput(QStringList moduleFolders = {}, QObject *parent = nullptr);
    ~LoadedSoundOutput() override;

    void play(const QString &name) override;

    // Where the game looks for its sound module: beside the program (a build
    // folder, the player's own install), then the packages' module folder
    // reached from the program's folder.
    static QStringList soundModuleFolders();

private:
    void playNow(const QString &name);
    void loadModule();

    QStringList moduleFolders;
    const QsSoundModuleV1 *module = nullptr;
    void *sounds = nullptr;
    bool loadTried = false;
    bool waitingForPicture = false;
    bool pictureShown = false;
    QString newestWhileWaiting;
};
