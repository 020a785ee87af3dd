#include "GameSounds.h"
#include "MultimediaSounds.h"
#include "RecordingSoundOutput.h"
#include "SoundOutput.h"

#include <QAction>
#include <QCoreApplication>
#include <QSoundEffect>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

namespace {

// What a RIFF wave file says about itself.
struct WaveFormat {
    int audioFormat = 0; // 1 = uncompressed PCM
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    qint64 dataBytes = 0;

    double seconds() const
    {
        const int bytesPerSample = bitsPerSample / 8;
        return double(dataBytes) / (sampleRate * channels * bytesPerSample);
    }
};

quint32 le32(const QByteArray &bytes, qsizetype at)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData() + at);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

int le16(const QByteArray &bytes, qsizetype at)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData() + at);
    return p[0] | p[1] << 8;
}

// Walks the chunks after "RIFF....WAVE"; empty when the file is no wave file
// or lacks its "fmt " or "data" chunk.
std::optional<WaveFormat> readWaveFormat(const QByteArray &file)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;
    WaveFormat format;
    bool haveFormat = false;
    bool haveData = false;
    qsizetype at = 12;
    while (at + 8 <= file.size()) {
        const QByteArray id = file.mid(at, 4);
        const qint64 size = le32(file, at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= file.size()) {
            format.audioFormat = le16(file, body);
            format.channels = le16(file, body + 2);
            format.sampleRate = int(le32(file, body + 4));
            format.bitsPerSample = le16(file, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            format.dataBytes = std::min<qint64>(size, file.size() - body);
            haveData = true;
        }
        at = body + size + (size & 1); // chunks are padded to an even length
    }
    if (!haveFormat || !haveData)
        return std::nullopt;
    return format;
}

struct SoundCase {
    const char *name;
    int channels;
    int sampleRate;
    int bits;
    double seconds;
};

const SoundCase soundCases[] = {
    {"clear", 1, 44100, 16, 0.22},   {"entered", 1, 11025, 8, 0.79},  {"gameover", 1, 22050, 8, 1.06},
    {"goodword", 1, 22050, 8, 0.72}, {"invalid", 2, 11025, 16, 0.80}, {"puttile", 1, 11025, 8, 0.14},
    {"tick", 1, 44100, 16, 0.10},    {"turn", 2, 11025, 16, 0.57},
};

// The eight sounds built into the program are uncompressed PCM waves in their
// designed channels, rate, sample size and length.
TEST(BuiltInSounds, HaveTheirDesignedWaveFormats)
{
    QStringList names;
    for (const SoundCase &c : soundCases) {
        const QString name = QString::fromLatin1(c.name);
        names << name;
        QFile file(soundResource(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name << " is not built in";
        const std::optional<WaveFormat> format = readWaveFormat(file.readAll());
        ASSERT_TRUE(format) << c.name << " is no complete wave file";
        EXPECT_EQ(format->audioFormat, 1) << c.name;
        EXPECT_EQ(format->channels, c.channels) << c.name;
        EXPECT_EQ(format->sampleRate, c.sampleRate) << c.name;
        EXPECT_EQ(format->bitsPerSample, c.bits) << c.name;
        EXPECT_NEAR(format->seconds(), c.seconds, 0.005) << c.name;
    }
    EXPECT_EQ(builtInSounds(), names);
}

class GameSoundsTest : public ::testing::Test {
protected:
    GameSounds sounds{[this] { return switchOn; }, std::make_unique<RecordingSoundOutput>(&heard)};
    bool switchOn = true;
    QStringList heard;
};

// The switch is asked at every call: turning it off silences the very next
// sound, turning it back on brings the one after back.
TEST_F(GameSoundsTest, ReadsTheSwitchAtEveryCall)
{
    sounds.playsounds(Sound::puttile);
    switchOn = false;
    sounds.playsounds(Sound::goodword);
    sounds.playsounds(Sound::gameover);
    switchOn = true;
    sounds.playsounds(Sound::tick);
    EXPECT_EQ(heard, (QStringList{QStringLiteral("puttile"), QStringLiteral("tick")}));
}

// Every kind of sound plays its own built-in resource: no two share one, and
// none falls back to the desktop's alert sound.
TEST_F(GameSoundsTest, EverySoundPlaysItsOwnResource)
{
    for (const SoundName &row : soundNames)
        sounds.playsounds(row.sound);
    EXPECT_EQ(heard, builtInSounds());
    EXPECT_EQ(QSet<QString>(heard.begin(), heard.end()).size(), heard.size());
    for (const QString &name : heard)
        EXPECT_TRUE(QFile::exists(soundResource(name))) << name.toStdString();
}

// Tied to the menu item, the sounds follow its check mark and fall silent
// once the item is gone.
TEST(GameSoundsMenu, FollowsTheCheckMarkOfPlaySounds)
{
    QStringList heard;
    auto *item = new QAction(QStringLiteral("Play Sounds"));
    item->setCheckable(true);
    item->setChecked(true);
    GameSounds sounds(item, std::make_unique<RecordingSoundOutput>(&heard));
    sounds.playsounds(Sound::turn);
    item->setChecked(false);
    sounds.playsounds(Sound::turn);
    item->setChecked(true);
    sounds.playsounds(Sound::clear);
    delete item;
    sounds.playsounds(Sound::clear);
    EXPECT_EQ(heard, (QStringList{QStringLiteral("turn"), QStringLiteral("clear")}));
}

// Without an audio device every sound returns at once and nothing is loaded
// or played: the module's player makes no effect until a device is there.
TEST(MultimediaSoundsTest, WithoutAudioDevicePlaysNothingAndReturns)
{
    if (MultimediaSounds::hasDevice())
        GTEST_SKIP() << "this machine has an audio output; the test would play aloud";
    QStringList sources;
    for (const QString &name : builtInSounds())
        sources << QStringLiteral("qrc") + soundResource(name);
    MultimediaSounds player(sources);
    for (int index = -1; index <= sources.size(); ++index)
        player.play(index);
    EXPECT_TRUE(player.findChildren<QSoundEffect *>().isEmpty()) << "sounds were loaded without a device";
}

} // namespace
