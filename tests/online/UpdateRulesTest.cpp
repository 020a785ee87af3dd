// The update's toolkit-free parts: when a version reply offers the update,
// the file names and texts, the signature check against keys made by
// minisign, the private installer file and the executable's backup.
#include "ExecutableSwap.h"
#include "InstallerFile.h"
#include "MinisignKeys.h"
#include "MinisignVerifier.h"
#include "UpdateRules.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

namespace us = updateservice;
namespace fs = std::filesystem;

TEST(UpdateRules, OnlyAWhole200ReplyThatDiffersOffersTheUpdate)
{
    struct Case {
        int status;
        bool whole;
        const char *body;
        bool offered;
    } const cases[] = {
        {200, true, "1.0.3", false},   {200, true, "1.0.3\n", true},   {200, true, "1.0.3\r\n", true},
        {200, true, "1.0.2", true},    {200, true, "1.0.4", true},     {200, true, "1.0.30", true},
        {200, true, " 1.0.3", true},   {200, true, "", false},         {404, true, "1.0.4", false},
        {500, true, "<h1>Error</h1>", false}, {200, false, "1.0.4", false}, {204, true, "1.0.4", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(us::offersUpdate(c.status, c.whole, c.body, "1.0.3"), c.offered) << c.status << " '" << c.body << "'";
}

TEST(UpdateRules, AddressesNamesAndTexts)
{
    EXPECT_EQ(us::versionPath("quarnelsolo"), "quarnelsolo/quarnelsoloversion.txt");
    EXPECT_EQ(us::installerPath("quarnelsolo", "qnssetup.run"), "quarnelsolo/qnssetup.run");
    EXPECT_EQ(us::lastSegment("http://h:8/quarnelsolo/qnssetup.run"), "qnssetup.run");
    EXPECT_EQ(us::lastSegment("noslash"), "noslash");
    EXPECT_EQ(us::backupPath("/opt/game/quarnelsolo"), fs::path("/opt/game/quarnelsolo.BAK"));
    EXPECT_EQ(us::backupPath("/opt/game/quarnelsolo.bin"), fs::path("/opt/game/quarnelsolo.BAK"));
    EXPECT_EQ(us::backupPath("/opt/game.d/quarnelsolo"), fs::path("/opt/game.d/quarnelsolo.BAK"));
    EXPECT_EQ(us::receivedText(1234567), "Received 1234567 bytes");
    EXPECT_EQ(us::cannotCreateText("/x/qnssetup.run"), "Cannot create file /x/qnssetup.run");
    EXPECT_EQ(us::failureMessage("quarnelsolo", "http://games.example.org/"),
              "There was an error in the update process. Please downloadQUARNELSOLO manually from "
              "http://games.example.org.");
}

class SignatureCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        keys = new testsupport::MakerAndStrangerKeys;
        maker = &keys->maker;
        stranger = &keys->stranger;
    }
    static void TearDownTestSuite()
    {
        delete keys;
        keys = nullptr;
    }

    fs::path signedFile(const std::string &content, const testsupport::MinisignKey &key, bool legacy = false)
    {
        const fs::path file = folder.write("installer", content);
        testsupport::signWithMinisign(key, file, legacy);
        return file;
    }
    std::string signatureOf(const fs::path &file) { return testsupport::readFile(file.string() + ".minisig"); }

    static inline testsupport::MakerAndStrangerKeys *keys = nullptr;
    static inline testsupport::MinisignKey *maker = nullptr;
    static inline testsupport::MinisignKey *stranger = nullptr;
    testsupport::TempFolder folder;
};

TEST_F(SignatureCheck, AcceptsBothFormsByTheMakersKey)
{
    for (const bool legacy : {false, true}) {
        const fs::path file = signedFile("#!/bin/sh\necho new\n", *maker, legacy);
        const minisign::Verdict verdict = minisign::verifyFile(maker->publicLine, signatureOf(file), file, 1 << 20);
        EXPECT_TRUE(verdict.valid) << legacy << ": " << verdict.reason;
    }
    // The whole .pub file is taken as well as its key line.
    const fs::path file = signedFile("payload", *maker);
    EXPECT_TRUE(minisign::verifyFile(testsupport::readFile(keys->folder.path() / "maker.pub"), signatureOf(file), file, 100)
                    .valid);
}

TEST_F(SignatureCheck, RefusesWhatWasNotSignedByTheMaker)
{
    const fs::path file = signedFile("the real installer", *maker);
    const std::string good = signatureOf(file);
    const fs::path other = signedFile("the real installer", *stranger);
    const std::string byStranger = signatureOf(other);
    // Changing the trusted comment breaks its global signature.
    std::string comment = good;
    comment.insert(comment.find("\ntrusted comment: ") + 18, "x");
    std::string flipped = good;
    const std::size_t line = flipped.find('\n') + 10;
    flipped[line] = flipped[line] == 'A' ? 'B' : 'A';

    struct Case {
        const char *what;
        std::string key;
        std::string signature;
        std::string content;
    } const cases[] = {
        {"another key", maker->publicLine, byStranger, "the real installer"},
        {"no key configured", "", good, "the real installer"},
        {"no signature", maker->publicLine, "", "the real installer"},
        {"garbage signature", maker->publicLine, "untrusted comment: x\nnot base64\n", "the real installer"},
        {"truncated file", maker->publicLine, good, "the real inst"},
        {"tampered file", maker->publicLine, good, "the real installeR"},
        {"altered trusted comment", maker->publicLine, comment, "the real installer"},
        {"damaged signature bytes", maker->publicLine, flipped, "the real installer"},
    };
    for (const Case &c : cases) {
        const fs::path target = folder.write("candidate", c.content);
        EXPECT_FALSE(minisign::verifyFile(c.key, c.signature, target, 1 << 20).valid) << c.what;
    }
    EXPECT_FALSE(minisign::verifyFile(maker->publicLine, good, file, 5).valid) << "over the size bound";
}

TEST(InstallerFile, IsPrivateUntilInstalledAndGoneWhenDiscarded)
{
    testsupport::TempFolder folder;
    {
        InstallerFile file;
        ASSERT_TRUE(file.create(folder.path()));
        ASSERT_TRUE(file.write("abc", 3));
        struct stat info {};
        ASSERT_EQ(::stat(file.path().c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0600u);
        EXPECT_EQ(file.size(), 3u);
        ASSERT_TRUE(file.install(folder / "qnssetup.run"));
        ASSERT_EQ(::stat((folder / "qnssetup.run").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0700u);
    }
    EXPECT_EQ(testsupport::readFile(folder / "qnssetup.run"), "abc");
    {
        InstallerFile file;
        ASSERT_TRUE(file.create(folder.path()));
        file.write("partial", 7);
    } // neither installed nor kept
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
    InstallerFile nowhere;
    EXPECT_FALSE(nowhere.create(folder / "missing"));
    EXPECT_FALSE(nowhere.error().empty());
}

TEST(ExecutableSwap, ReplacesAnOldBackupAndPutsTheProgramBack)
{
    testsupport::TempFolder folder;
    const fs::path program = folder.write("quarnelsolo", "program");
    folder.write("quarnelsolo.BAK", "stale backup");
    ExecutableSwap swap(program);
    EXPECT_TRUE(swap.folderWritable());
    ASSERT_TRUE(swap.moveAside());
    EXPECT_FALSE(fs::exists(program));
    EXPECT_EQ(testsupport::readFile(folder / "quarnelsolo.BAK"), "program");
    swap.restore();
    EXPECT_EQ(testsupport::readFile(program), "program");
    EXPECT_FALSE(fs::exists(folder / "quarnelsolo.BAK"));
    swap.restore(); // twice is harmless
    EXPECT_EQ(testsupport::readFile(program), "program");

    // A program the installer has already put in place is kept.
    ASSERT_TRUE(swap.moveAside());
    folder.write("quarnelsolo", "new program");
    swap.restore();
    EXPECT_EQ(testsupport::readFile(program), "new program");
}

} // namespace
