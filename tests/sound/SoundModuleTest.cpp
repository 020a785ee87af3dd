#include "GameSounds.h"
#include "LoadedSoundOutput.h"
#include "MappedFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using testsupport::mapped;

// Runs the event loop until `done` holds, for at most about two seconds.
bool spinUntil(const std::function<bool()> &done)
{
    for (int round = 0; round < 200 && !done(); ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// Runs the event loop until every play asked of `output` so far is done. The
// first waits for the first picture, which the event loop's next turn looks
// for (a zero timer, and none is on its way here); later ones are queued
// calls, which run in order.
bool spinPastPlays(QObject *output)
{
    bool ran = false;
    QTimer::singleShot(0, output, [output, &ran] {
        QMetaObject::invokeMethod(
            output, [&ran] { ran = true; }, Qt::QueuedConnection);
    });
    return spinUntil([&ran] { return ran; });
}

// Nothing of the sound stack is loaded while the switch is off; the first
// sound with it on loads the module, found in the second folder when the
// first lacks it, and Qt Multimedia with it, without a word on standard
// error from the game. (This program, like the game, does not link Qt Multimedia.)
TEST(SoundModule, LoadsAtTheFirstSoundPlayedAndNotBefore)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    bool switchOn = false;
    auto owned = std::make_unique<LoadedSoundOutput>(QStringList{empty.path(), QStringLiteral(QS_SOUND_MODULE_DIR)});
    LoadedSoundOutput *output = owned.get();
    GameSounds sounds([&switchOn] { return switchOn; }, std::move(owned));
    ASSERT_FALSE(mapped("libQt6Multimedia.so.6")) << "the test program links Qt Multimedia itself";

    testing::internal::CaptureStderr();
    sounds.playsounds(Sound::entered);
    ASSERT_TRUE(spinPastPlays(output));
    EXPECT_FALSE(mapped("quarnelsolo-sound.so")) << "loaded with the sounds switched off";

    switchOn = true;
    sounds.playsounds(Sound::entered);
    EXPECT_TRUE(spinUntil([] { return mapped("quarnelsolo-sound.so"); }));
    sounds.playsounds(Sound::tick);
    ASSERT_TRUE(spinPastPlays(output));
    EXPECT_TRUE(mapped("libQt6Multimedia.so.6"));
    // Qt Multimedia may say what it finds of the sound server; the game has
    // nothing to say.
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("quarnelsolo"), std::string::npos) << said;
}

struct UnusableModule {
    const char *what;
    // Fills the first folder searched; empty: nothing there.
    std::function<void(const QString &folder)> make;
    const char *note;
};

// Without a module that fits, every sound returns and nothing plays; the
// player is told once why, not at every sound.
TEST(SoundModule, WithoutAUsableModuleStaysSilentAndSaysWhyOnce)
{
    const UnusableModule cases[] = {
        {"missing", [](const QString &) {}, "sounds are off: no quarnelsolo-sound.so in "},
        {"not a library",
         [](const QString &folder) {
             QFile file(folder + QStringLiteral("/quarnelsolo-sound.so"));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("not a shared object\n");
         },
         "quarnelsolo-sound.so"},
        {"another release's",
         [](const QString &folder) {
             ASSERT_TRUE(QFile::copy(QStringLiteral(QS_OTHER_RELEASE_MODULE),
                                     folder + QStringLiteral("/quarnelsolo-sound.so")));
         },
         "is not a sound module of this release"},
    };
    for (const UnusableModule &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        c.make(folder.path());
        auto owned = std::make_unique<LoadedSoundOutput>(QStringList{folder.path()});
        LoadedSoundOutput *output = owned.get();
        GameSounds sounds([] { return true; }, std::move(owned));

        testing::internal::CaptureStderr();
        sounds.playsounds(Sound::entered);
        ASSERT_TRUE(spinPastPlays(output));
        for (const SoundName &row : soundNames)
            sounds.playsounds(row.sound);
        ASSERT_TRUE(spinPastPlays(output));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.note), std::string::npos) << said;
        EXPECT_EQ(said.find("sounds are off"), said.rfind("sounds are off")) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

} // namespace
