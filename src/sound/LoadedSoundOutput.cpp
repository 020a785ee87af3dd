/*
 * Turns sound names into calls on a module loaded at run time. play() queues a name or, before the
 * first picture, keeps just the newest; both ways end in playNow(), which tries to load the module
 * once and then plays by index. The three flags only ever go from false to true.
 */
#include "LoadedSoundOutput.h"

#include "FirstPicture.h"
#include "SoundModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QPointer>
#include <cstdio>
#include <utility>
#include <vector>

LoadedSoundOutput::LoadedSoundOutput(QStringList moduleFolders, QObject *parent)
    : QObject(parent), moduleFolders(moduleFolders.isEmpty() ? soundModuleFolders() : std::move(moduleFolders))
{
}

LoadedSoundOutput::~LoadedSoundOutput()
{
    // The library itself stays loaded: Qt Multimedia's threads may still be
    // winding down when the game ends.
    if (module && sounds)
        module->close(sounds);
}

QStringList LoadedSoundOutput::soundModuleFolders()
{
    const QString program = QCoreApplication::applicationDirPath();
    return {program, QDir::cleanPath(program + QStringLiteral("/" QS_SOUND_MODULE_FROM_PROGRAM))};
}

void LoadedSoundOutput::play(const QString &name)
{
    if (pictureShown) {
        // With this as the context object, Qt drops the queued call if the object is destroyed
        // first.
        QMetaObject::invokeMethod(
            this, [this, name] { playNow(name); }, Qt::QueuedConnection);
        return;
    }
    newestWhileWaiting = name;
    // One callback is enough, since it reads newestWhileWaiting when it runs: asked for A, then B,
    // it plays B.
    if (waitingForPicture)
        return;
    waitingForPicture = true;
    firstpicture::whenShown([self = QPointer<LoadedSoundOutput>(this)] {
        if (!self)
            return;
        self->pictureShown = true;
        self->playNow(std::exchange(self->newestWhileWaiting, QString()));
    });
}

void LoadedSoundOutput::loadModule()
{
    // Set before anything can fail, so a missing module is searched for and reported once, not at
    // every sound.
    loadTried = true;
    const QString fileName = QString::fromLatin1(soundmodule::fileName);
    QString path;
    for (const QString &folder : std::as_const(moduleFolders)) {
        const QString candidate = QDir(folder).filePath(fileName);
        if (QFileInfo::exists(candidate)) {
            path = candidate;
            break;
        }
    }
    QString problem;
    if (path.isEmpty()) {
        problem = QStringLiteral("no %1 in %2").arg(fileName, moduleFolders.join(QStringLiteral(" or ")));
    } else {
        // QLibrary's destructor does not unload the library, so the module table outlives this
        // local.
        QLibrary library(path);
        const auto entry = reinterpret_cast<QsSoundModuleEntryV1>(library.resolve(soundmodule::entryV1));
        module = entry ? entry() : nullptr;
        if (!module)
            problem = library.isLoaded() ? QStringLiteral("%1 is not a sound module of this release").arg(path)
                                         : library.errorString();
    }
    if (!module) {
        std::fprintf(stderr, "quarnelsolo: sounds are off: %s\n", qPrintable(problem));
        return;
    }
    std::vector<QByteArray> sources;
    sources.reserve(static_cast<std::size_t>(builtInSounds().size()));
    for (const QString &name : builtInSounds())
        sources.push_back((QStringLiteral("qrc") + soundResource(name)).toUtf8());
    // These point into the byte arrays in sources, so they hold only until this function returns.
    std::vector<const char *> pointers;
    pointers.reserve(sources.size());
    for (const QByteArray &source : sources)
        pointers.push_back(source.constData());
    sounds = module->open(pointers.data(), static_cast<int>(pointers.size()));
}

void LoadedSoundOutput::playNow(const QString &name)
{
    if (!loadTried)
        loadModule();
    // The index follows the order handed to open(); an unknown name gives -1 and stays silent.
    const qsizetype index = builtInSounds().indexOf(name);
    if (module && sounds && index >= 0)
        module->play(sounds, static_cast<int>(index));
}
