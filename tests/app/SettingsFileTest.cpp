#include "SettingsFile.h"
#include "FileSizeLimit.h"
#include "TempFolder.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString qpath(const std::filesystem::path &path)
{
    return QString::fromStdString(path.string());
}

class SettingsFileTest : public ::testing::Test {
protected:
    StoredSettings readText(const std::string &text)
    {
        folder.write("quarnelsolo.ini", text);
        return settingsfile::read(file(), QStringLiteral("quarnelsolo"));
    }
    QString file() const { return qpath(folder / "quarnelsolo.ini"); }

    testsupport::TempFolder folder;
};

// No file at all: every key takes its default.
TEST_F(SettingsFileTest, MissingFileGivesDefaults)
{
    const StoredSettings s = settingsfile::read(file(), QStringLiteral("quarnelsolo"));
    EXPECT_EQ(s.top, 3);
    EXPECT_EQ(s.left, 3);
    EXPECT_EQ(s.width, 526);
    EXPECT_EQ(s.height, 575);
    EXPECT_EQ(s.name, QStringLiteral("Guest"));
    EXPECT_TRUE(s.sounds);
    EXPECT_TRUE(s.update);
}

// Only the exact lower-case words turn a switch off.
TEST_F(SettingsFileTest, SwitchesTurnOffOnlyForExactLowerCaseWords)
{
    struct Case {
        const char *sounds;
        const char *update;
        bool soundsOn, updateOn;
    } cases[] = {{"no", "false", false, false},   {"No", "False", true, true}, {"NO", "FALSE", true, true},
                 {"yes", "true", true, true},     {"", "", true, true},        {"nO", "0", true, true},
                 {" no ", "false ", false, false}};
    for (const Case &c : cases) {
        const StoredSettings s =
            readText(std::string("[quarnelsolo]\nSounds=") + c.sounds + "\nUpdate=" + c.update + "\n");
        EXPECT_EQ(s.sounds, c.soundsOn) << c.sounds;
        EXPECT_EQ(s.update, c.updateOn) << c.update;
    }
}

// A geometry value that is not a whole number falls back to its default alone.
TEST_F(SettingsFileTest, GeometryThatIsNotAWholeNumberTakesItsDefault)
{
    const StoredSettings s = readText("[quarnelsolo]\nTop=-20\nLeft=abc\nWidth=12abc\nHeight=700\n");
    EXPECT_EQ(s.top, -20);
    EXPECT_EQ(s.left, 3);
    EXPECT_EQ(s.width, 526);
    EXPECT_EQ(s.height, 700);
}

// The settings read a sign as the tally grid does: one '+' or '-' before the
// digits; "+-5" once read as -5 here while the grid refused it.
TEST_F(SettingsFileTest, GeometrySignsFollowTheOneDecimalRule)
{
    const StoredSettings s = readText("[quarnelsolo]\nTop=+-5\nLeft=+40\nWidth=--600\nHeight=-+600\n");
    EXPECT_EQ(s.top, 3);
    EXPECT_EQ(s.left, 40);
    EXPECT_EQ(s.width, 526);
    EXPECT_EQ(s.height, 575);
}

// A lone CR in the name's line reads as the space a save would write, without
// blanks at either end, so that reading, saving and reading again gives the
// same name (each case found by fuzzing).
TEST_F(SettingsFileTest, StrayCarriageReturnInANameReadsAsTheSpaceASaveWrites)
{
    const struct {
        const char *file;
        const char *name;
    } cases[] = {
        {"[quarnelsolo]\r\nName=Guest\r*Sounds=yes\r\n", "Guest *Sounds=yes"},
        {"[quarnelsolo]\nName=\rAnn\r\n", "Ann"},
        {"[quarnelsolo]\r\nName=3ne\r", "3ne"}, // the file's last byte
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const StoredSettings first = readText(c.file);
        EXPECT_EQ(first.name, QString::fromUtf8(c.name));
        settingsfile::write(file(), QStringLiteral("quarnelsolo"), first);
        EXPECT_EQ(settingsfile::read(file(), QStringLiteral("quarnelsolo")).name, first.name);
    }
}

// Bytes that are not UTF-8 read as U+FFFD, three bytes each when saved: the
// length bound holds for the name as saved, so a save never turns a name that
// was read into one the next start refuses (found by fuzzing).
TEST_F(SettingsFileTest, NameBoundHoldsForTheNameAsSaved)
{
    const QString replaced57 = QString(57, QChar(0xFFFD));
    const struct {
        std::string stored;
        QString read;
    } cases[] = {
        {"Ann\xff", QStringLiteral("Ann") + QChar(0xFFFD)},
        {std::string(84, 'a') + std::string(57, '\xff'), QString(84, QLatin1Char('a')) + replaced57}, // 255 saved
        {std::string(85, 'a') + std::string(57, '\xff'), QStringLiteral("Guest")},                    // 256 saved
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored.size());
        const StoredSettings first = readText("[quarnelsolo]\nName=" + c.stored + "\n");
        EXPECT_EQ(first.name, c.read);
        settingsfile::write(file(), QStringLiteral("quarnelsolo"), first);
        EXPECT_EQ(settingsfile::read(file(), QStringLiteral("quarnelsolo")).name, first.name);
    }
}

// "Guest" is only the default for a missing key; an empty name stays empty.
TEST_F(SettingsFileTest, EmptyStoredNameStaysEmpty)
{
    EXPECT_EQ(readText("[quarnelsolo]\nName=\n").name, QString());
    EXPECT_EQ(readText("[quarnelsolo]\nName=Ann Marie\n").name, QStringLiteral("Ann Marie"));
    EXPECT_EQ(readText("[other]\nName=Bob\n").name, QStringLiteral("Guest"));
}

// A new file holds the one section and the seven keys in their fixed order.
TEST_F(SettingsFileTest, NewFileHoldsSevenKeysInOrder)
{
    StoredSettings s;
    s.top = 10;
    s.left = -4;
    s.width = 770;
    s.height = 600;
    s.name = QStringLiteral("Zoë");
    s.sounds = false;
    s.update = true;
    settingsfile::write(file(), QStringLiteral("quarnelsolo"), s);
    EXPECT_EQ(testsupport::readFile(folder / "quarnelsolo.ini"),
              "[quarnelsolo]\nTop=10\nLeft=-4\nWidth=770\nHeight=600\nName=Zo\xc3\xab\nSounds=no\n"
              "Update=true\n");
    const StoredSettings back = settingsfile::read(file(), QStringLiteral("quarnelsolo"));
    EXPECT_EQ(back.name, s.name);
    EXPECT_EQ(back.left, -4);
    EXPECT_FALSE(back.sounds);
}

// A save rewrites only the game's own lines, as "Key=value", and adds the
// missing ones after the section's last key; every other byte of the file
// stays as it was: foreign keys with their blanks, blank lines, a comment at
// the very end without a line end, other sections.
TEST_F(SettingsFileTest, SaveChangesOnlyTheGamesOwnLines)
{
    const struct {
        const char *name;
        std::string before;
        std::string after;
    } cases[] = {
        {"foreign lines and a last comment",
         "; player's notes\n[quarnelsolo]\nfoo=bar\nTop = 40\n  Theme =  dark \n\n[other]\nkey = value\n; the end",
         "; player's notes\n[quarnelsolo]\nfoo=bar\nTop=3\n  Theme =  dark \nLeft=3\nWidth=526\nHeight=575\n"
         "Name=Guest\nSounds=yes\nUpdate=true\n\n[other]\nkey = value\n; the end"},
        {"keys in another order and case",
         "[QuarnelSolo]\nupdate=false\nName=Ann\ntop=1\nLeft=2\nWidth=3\nHeight=4\nSounds=no\n",
         "[QuarnelSolo]\nUpdate=true\nName=Guest\nTop=3\nLeft=3\nWidth=526\nHeight=575\nSounds=yes\n"},
        {"CR LF line ends", "# mine\r\n[quarnelsolo]\r\nfoo=bar\r\n",
         "# mine\r\n[quarnelsolo]\r\nfoo=bar\r\nTop=3\r\nLeft=3\r\nWidth=526\r\nHeight=575\r\nName=Guest\r\n"
         "Sounds=yes\r\nUpdate=true\r\n"},
        {"no section yet, last line without a line end", "[other]\nx=1",
         "[other]\nx=1\n[quarnelsolo]\nTop=3\nLeft=3\nWidth=526\nHeight=575\nName=Guest\nSounds=yes\n"
         "Update=true\n"},
    };
    for (const auto &c : cases) {
        folder.write("quarnelsolo.ini", c.before);
        settingsfile::write(file(), QStringLiteral("quarnelsolo"), StoredSettings{});
        EXPECT_EQ(testsupport::readFile(folder / "quarnelsolo.ini"), c.after) << c.name;
        // A second save changes nothing more.
        settingsfile::write(file(), QStringLiteral("quarnelsolo"), StoredSettings{});
        EXPECT_EQ(testsupport::readFile(folder / "quarnelsolo.ini"), c.after) << c.name;
    }
}

// A line break in the name cannot start a key of its own.
TEST_F(SettingsFileTest, NameWithALineBreakStaysOnItsLine)
{
    StoredSettings s;
    s.name = QStringLiteral("Ann\nTop=99");
    settingsfile::write(file(), QStringLiteral("quarnelsolo"), s);
    const StoredSettings back = settingsfile::read(file(), QStringLiteral("quarnelsolo"));
    EXPECT_EQ(back.top, 3);
    EXPECT_EQ(back.name, QStringLiteral("Ann Top=99"));
}

// A long stored name is shown whole up to the bound; a longer one (a 10 MB
// name took seconds and a gigabyte) is refused and the default taken.
TEST_F(SettingsFileTest, StoredNameIsBounded)
{
    const std::string longest(settingsfile::longestName, 'n');
    EXPECT_EQ(readText("[quarnelsolo]\nName=" + longest + "\n").name.size(), qsizetype(settingsfile::longestName));
    EXPECT_EQ(readText("[quarnelsolo]\nName=" + longest + "n\n").name, QStringLiteral("Guest"));
    EXPECT_EQ(readText("[quarnelsolo]\nName=" + std::string(settingsfile::largestFile, 'n') + "\nTop=7\n").top, 3)
        << "a file past the size bound is not read";
}

// A full disk: the new text cannot be written whole. The save fails with the
// path named and the old file, foreign keys and all, stays. A file-size limit
// makes the write fail even for root.
TEST_F(SettingsFileTest, FullDiskKeepsTheOldFile)
{
    const std::string before = "[quarnelsolo]\nName=Ann\nSounds=no\nmine=" + std::string(100, 'x') + "\n";
    folder.write("quarnelsolo.ini", before);
    StoredSettings s;
    s.name = QStringLiteral("Bea");
    QString message;
    {
        testsupport::FileSizeLimit fullDisk(64);
        ASSERT_TRUE(fullDisk.isActive());
        try {
            settingsfile::write(file(), QStringLiteral("quarnelsolo"), s);
        } catch (const SettingsWriteError &error) {
            message = error.message();
        }
    }
    const QStringList lines = message.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2) << message.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Unable to write to ") + file());
    EXPECT_TRUE(lines[1].contains(QString::fromLocal8Bit(std::strerror(EFBIG))))
        << "the reason: " << message.toStdString();
    EXPECT_EQ(testsupport::readFile(folder / "quarnelsolo.ini"), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "a partial file is left";
}

// Something at the settings path that is no file to read (a FIFO, a link to
// itself) gives the defaults at once, and a save fails without replacing it.
TEST_F(SettingsFileTest, WhatIsNoFileIsNeitherWaitedOnNorReplaced)
{
    const auto path = folder / "quarnelsolo.ini";
    const struct {
        const char *name;
        std::function<void()> make;
        std::filesystem::file_type kept;
    } cases[] = {
        {"fifo", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, std::filesystem::file_type::fifo},
        {"link to itself", [&] { std::filesystem::create_symlink(path.filename(), path); },
         std::filesystem::file_type::symlink},
    };
    for (const auto &c : cases) {
        c.make();
        ::alarm(20); // a hang ends the test program
        EXPECT_EQ(settingsfile::read(file(), QStringLiteral("quarnelsolo")).name, QStringLiteral("Guest")) << c.name;
        EXPECT_THROW(settingsfile::write(file(), QStringLiteral("quarnelsolo"), StoredSettings{}), SettingsWriteError)
            << c.name;
        ::alarm(0);
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), c.kept) << c.name;
        std::filesystem::remove(path);
    }
}

// A failed save names the full path and leaves the file that was there.
TEST_F(SettingsFileTest, FailedWriteReportsThePathAndKeepsOldFile)
{
    // A regular file where a folder should be: cannot be written even as root.
    folder.write("blocker", "not a folder");
    const QString target = qpath(folder / "blocker" / "quarnelsolo.ini");
    try {
        settingsfile::write(target, QStringLiteral("quarnelsolo"), StoredSettings{});
        FAIL() << "no error";
    } catch (const SettingsWriteError &error) {
        const QStringList lines = error.message().split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 2) << error.what();
        EXPECT_EQ(lines[0], QStringLiteral("Unable to write to ") + target);
        EXPECT_TRUE(lines[1].contains(QString::fromLocal8Bit(std::strerror(ENOTDIR))))
            << "the reason: " << error.what();
    }
    EXPECT_EQ(testsupport::readFile(folder / "blocker"), "not a folder");
}

} // namespace
