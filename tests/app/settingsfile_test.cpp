#include "SettingsFile.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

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
        return settingsfile::read(file(), QStringLiteral("quarnelsolo"), 526, 575);
    }
    QString file() const { return qpath(folder / "quarnelsolo.ini"); }

    testsupport::TempFolder folder;
};

// No file at all: every key takes its default.
TEST_F(SettingsFileTest, MissingFileGivesDefaults)
{
    const StoredSettings s = settingsfile::read(file(), QStringLiteral("quarnelsolo"), 526, 575);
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
    } cases[] = {{"no", "false", false, false}, {"No", "False", true, true}, {"NO", "FALSE", true, true},
                 {"yes", "true", true, true},   {"", "", true, true},         {"nO", "0", true, true}, {" no ", "false ", false, false}};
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
              "[quarnelsolo]\nTop = 10\nLeft = -4\nWidth = 770\nHeight = 600\nName = Zo\xc3\xab\nSounds = no\n"
              "Update = true\n");
    const StoredSettings back = settingsfile::read(file(), QStringLiteral("quarnelsolo"), 526, 575);
    EXPECT_EQ(back.name, s.name);
    EXPECT_EQ(back.left, -4);
    EXPECT_FALSE(back.sounds);
}

// Keys, sections and comments the game does not write survive a save.
TEST_F(SettingsFileTest, SaveKeepsForeignContent)
{
    folder.write("quarnelsolo.ini", "; player's notes\n[quarnelsolo]\nTheme=dark\nTop=1\n\n[other]\nkey=value\n");
    settingsfile::write(file(), QStringLiteral("quarnelsolo"), StoredSettings{});
    const std::string text = testsupport::readFile(folder / "quarnelsolo.ini");
    EXPECT_NE(text.find("; player's notes"), std::string::npos);
    EXPECT_NE(text.find("Theme = dark"), std::string::npos);
    EXPECT_NE(text.find("[other]\nkey = value"), std::string::npos);
    EXPECT_NE(text.find("Top = 3"), std::string::npos);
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
        EXPECT_EQ(error.message(), QStringLiteral("Unable to write to ") + target);
    }
    EXPECT_EQ(testsupport::readFile(folder / "blocker"), "not a folder");
}

} // namespace
