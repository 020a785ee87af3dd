// The update's toolkit-free parts: when a version reply offers the update,
// the file names and texts, the signature check against the test keys of
// tests/data/minisign, the private installer file and the executable's backup.
#include "DurableFile.h"
#include "ExecutableSwap.h"
#include "InstallerFile.h"
#include "MinisignKeys.h"
#include "MinisignVerifier.h"
#include "UpdateRules.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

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
        {200, true, "1.0.3", false},     {200, true, "1.0.3\n", false},
        {200, true, "1.0.3\r\n", false}, {200, true, "1.0.2", true},
        {200, true, "1.0.4", true},      {200, true, "1.0.30", true},
        {200, true, "1.0.4\n", true},    {200, true, "1.0.4\r\n", true},
        {200, true, "1.0.4\n\n", false}, {200, true, "1.0.4\r", false},
        {200, true, "\n1.0.4", false},   {200, true, "1.0.4 ", false},
        {200, true, " 1.0.3", false},    {200, true, "", false},
        {200, true, "\n", false},        {200, true, "<!DOCTYPE html><html><body>Parked</body></html>\n", false},
        {404, true, "1.0.4", false},     {500, true, "<h1>Error</h1>", false},
        {200, false, "1.0.4", false},    {204, true, "1.0.4", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(us::offersUpdate(c.status, c.whole, c.body, "1.0.3"), c.offered) << c.status << " '" << c.body << "'";
    // What is offered, and later compared with the signed version, is the
    // text without its line break.
    EXPECT_EQ(us::offeredVersion(200, true, "1.0.4\n", "1.0.3"), "1.0.4");
    EXPECT_EQ(us::offeredVersion(200, true, "1.0.4\r\n", "1.0.3"), "1.0.4");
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
    EXPECT_EQ(us::cannotCreateText("/x/qnssetup.run"), "Cannot create file /x/qnssetup.run");
    EXPECT_EQ(us::failureMessage("quarnelsolo", "http://games.example.org/"),
              "There was an error in the update process. Please downloadQUARNELSOLO manually from "
              "http://games.example.org.");
}

class SignatureCheck : public ::testing::Test {
protected:
    fs::path signedFile(const std::string &content, const testsupport::MinisignKey &key, bool legacy = false)
    {
        fs::path file = folder.write("installer", content);
        testsupport::signWithMinisign(key, file, legacy);
        return file;
    }
    std::string signatureOf(const fs::path &file) { return testsupport::readFile(file.string() + ".minisig"); }

    const testsupport::MinisignKey &maker = testsupport::makerKey();
    const testsupport::MinisignKey &stranger = testsupport::strangerKey();
    testsupport::TempFolder folder;
};

// What `minisign -S` writes, as scripts/release.sh signs, passes with the
// maker's key.
TEST_F(SignatureCheck, AcceptsThePrehashedFormByTheMakersKey)
{
    const fs::path file = signedFile("#!/bin/sh\necho new\n", maker);
    const minisign::Verdict verdict = minisign::verifyFile(maker.publicLine, signatureOf(file), file, 1 << 20);
    EXPECT_TRUE(verdict.valid) << verdict.reason;
    // The whole .pub file is taken as well as its key line.
    const fs::path payload = signedFile("payload", maker);
    EXPECT_TRUE(
        minisign::verifyFile(testsupport::readFile(maker.publicFile), signatureOf(payload), payload, 100).valid);
}

// The legacy form signs the file itself; releases never use it, so even the
// maker's is refused, before the file is looked at.
TEST_F(SignatureCheck, RefusesTheLegacyFormEvenByTheMakersKey)
{
    const fs::path file = signedFile("#!/bin/sh\necho new\n", maker, true);
    const minisign::TrustedSignature trusted = minisign::checkSignature(maker.publicLine, signatureOf(file));
    EXPECT_FALSE(trusted.valid());
    EXPECT_EQ(trusted.reason(), "a legacy signature (not prehashed)");
    EXPECT_TRUE(trusted.trustedComment().empty());
    const minisign::Verdict verdict = minisign::verifyFile(maker.publicLine, signatureOf(file), file, 1 << 20);
    EXPECT_FALSE(verdict.valid);
    EXPECT_EQ(verdict.reason, "a legacy signature (not prehashed)");
}

TEST_F(SignatureCheck, RefusesWhatWasNotSignedByTheMaker)
{
    const fs::path file = signedFile("the real installer", maker);
    const std::string good = signatureOf(file);
    const fs::path other = signedFile("the real installer", stranger);
    const std::string byStranger = signatureOf(other);
    // Changing the trusted comment breaks its global signature.
    std::string comment = good;
    comment.insert(comment.find("\ntrusted comment: ") + 18, "x");
    std::string flipped = good;
    const std::size_t line = flipped.find('\n') + 10;
    flipped[line] = flipped[line] == 'A' ? 'B' : 'A';

    // `damaged`: the text does not read as a signature at all, which the
    // game names as such rather than as one made by somebody else. Bytes
    // changed inside a well-formed signature cannot be told from another
    // key's work, and are not.
    struct Case {
        const char *what;
        std::string key;
        std::string signature;
        std::string content;
        bool damaged;
    } const cases[] = {
        {"another key", maker.publicLine, byStranger, "the real installer", false},
        {"no key configured", "", good, "the real installer", false},
        {"no signature", maker.publicLine, "", "the real installer", true},
        {"garbage signature", maker.publicLine, "untrusted comment: x\nnot base64\n", "the real installer", true},
        {"signature cut short", maker.publicLine, good.substr(0, good.size() / 2), "the real installer", true},
        {"an HTML page", maker.publicLine, "<html><body>Not here</body></html>\n", "the real installer", true},
        {"truncated file", maker.publicLine, good, "the real inst", false},
        {"tampered file", maker.publicLine, good, "the real installeR", false},
        {"altered trusted comment", maker.publicLine, comment, "the real installer", false},
        {"damaged signature bytes", maker.publicLine, flipped, "the real installer", false},
    };
    for (const Case &c : cases) {
        const fs::path target = folder.write("candidate", c.content);
        EXPECT_FALSE(minisign::verifyFile(c.key, c.signature, target, 1 << 20).valid) << c.what;
        if (!c.key.empty()) {
            EXPECT_EQ(minisign::checkSignature(c.key, c.signature).damaged(), c.damaged) << c.what;
        }
    }
    EXPECT_FALSE(minisign::checkSignature(maker.publicLine, good).damaged());
    EXPECT_FALSE(minisign::verifyFile(maker.publicLine, good, file, 5).valid) << "over the size bound";
}

TEST(UpdateRules, VersionsAreComparedAsDottedNumbers)
{
    struct Case {
        const char *candidate;
        const char *running;
        bool later;
    } const cases[] = {
        {"1.0.4", "1.0.3", true},       {"1.0.3", "1.0.3", false},    {"1.0.2", "1.0.3", false},
        {"1.0.30", "1.0.4", true},      {"1.0.4", "1.0.30", false},   {"1.1", "1.0.9", true},
        {"1.1", "1.1.0", false},        {"1.1.0.1", "1.1", true},     {"2", "1.99.99", true},
        {"10.0.0", "9.0.0", true},      {"1.0.4\n", "1.0.3", false},  {" 1.0.4", "1.0.3", false},
        {"1.0.4-rc1", "1.0.3", false},  {"1..4", "1.0.3", false},     {"1.0.", "1.0.3", false},
        {"", "1.0.3", false},           {"+1.0.4", "1.0.3", false},   {"1.0.4", "garbage", false},
        {"1234567890.0", "1.0", false}, {"123456789.0", "1.0", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(us::laterVersion(c.candidate, c.running), c.later) << '"' << c.candidate << "\" vs " << c.running;
}

TEST(UpdateRules, TheTrustedCommentNamesGameVersionAndFile)
{
    const us::SignedRelease release{"quarnelsolo", "1.0.4", "qnssetup.run"};
    EXPECT_EQ(us::trustedComment(release), "game=quarnelsolo version=1.0.4 file=qnssetup.run");
    const auto read = us::readTrustedComment("game=quarnelsolo version=1.0.4 file=qnssetup.run");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->game, "quarnelsolo");
    EXPECT_EQ(read->version, "1.0.4");
    EXPECT_EQ(read->file, "qnssetup.run");
    for (const char *bad :
         {"", "timestamp:1700000000\tfile:qnssetup.run", "Quarnel Solo 1.0.4 installer",
          "version=1.0.4 game=quarnelsolo file=qnssetup.run", "game=quarnelsolo version=1.0.4",
          "game=quarnelsolo version=1.0.4 file=qnssetup.run ", "game=quarnelsolo  version=1.0.4 file=qnssetup.run",
          "game=quarnelsolo version= file=qnssetup.run", "game=quarnelsolo version=1.0.4 file=qnssetup.run extra=1",
          "game=quarnelsolo version=1.0.4\tx file=qnssetup.run"})
        EXPECT_FALSE(us::readTrustedComment(bad)) << '"' << bad << '"';
}

TEST(UpdateRules, OnlyTheOfferedLaterReleaseOfThisGameMayBeInstalled)
{
    struct Case {
        us::SignedRelease release;
        const char *offered;
        std::string reason;
    } const cases[] = {
        {{"quarnelsolo", "1.0.4", "qnssetup.run"}, "1.0.4", ""},
        {{"quarnelsolo", "1.0.30", "qnssetup.run"}, "1.0.30", ""},
        {{"quarnelsolo", "1.0.2", "qnssetup.run"}, "1.0.2", "the offered installer is older than this game"},
        {{"quarnelsolo", "1.0.3", "qnssetup.run"}, "1.0.3", "the offered installer is no later version than this game"},
        {{"quarnelsolo", "1.0.2", "qnssetup.run"},
         "1.0.4",
         "the installer is signed for 1.0.2, not the offered version"},
        {{"quarnelsolo", "1.0.5", "qnssetup.run"},
         "1.0.4",
         "the installer is signed for 1.0.5, not the offered version"},
        {{"quarnelsolo", "1.0.4", "qnssetup.run"},
         "1.0.4\n",
         "the installer is signed for 1.0.4, not the offered version"},
        {{"othergame", "1.0.4", "qnssetup.run"}, "1.0.4", "the installer is signed for another game"},
        {{"quarnelsolo", "1.0.4", "other.run"}, "1.0.4", "the installer is signed under another file name"},
        {{"quarnelsolo", "1.0.4-beta", "qnssetup.run"},
         "1.0.4-beta",
         "the offered installer is no later version than this game"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(us::refusalReason(c.release, "quarnelsolo", "qnssetup.run", c.offered, "1.0.3"), c.reason)
            << us::trustedComment(c.release) << " offered " << c.offered;
}

TEST_F(SignatureCheck, TheTrustedCommentIsReadBeforeTheFileIsThere)
{
    const fs::path file = folder.write("qnssetup.run", "the real installer");
    testsupport::signWithMinisign(maker, file, false, "game=quarnelsolo version=1.0.4 file=qnssetup.run");
    const std::string signature = signatureOf(file);
    fs::remove(file);
    const minisign::TrustedSignature trusted = minisign::checkSignature(maker.publicLine, signature);
    ASSERT_TRUE(trusted.valid()) << trusted.reason();
    EXPECT_EQ(trusted.trustedComment(), "game=quarnelsolo version=1.0.4 file=qnssetup.run");
    EXPECT_FALSE(minisign::checkSignature(stranger.publicLine, signature).valid());
    EXPECT_TRUE(minisign::checkSignature(stranger.publicLine, signature).trustedComment().empty());

    // The file, checked later through a descriptor, from its start.
    const fs::path arrived = folder.write("arrived", "the real installer");
    const durable::UniqueFd in = durable::openRegularFile(arrived);
    ASSERT_EQ(::lseek(in.get(), 0, SEEK_END), 18);
    EXPECT_TRUE(minisign::verifyFile(trusted, in.get(), 1 << 20).valid);
    EXPECT_FALSE(minisign::verifyFile(trusted, in.get(), 17).valid) << "over the size bound";
    const fs::path other = folder.write("other", "the real installeR");
    EXPECT_FALSE(minisign::verifyFile(trusted, durable::openRegularFile(other).get(), 1 << 20).valid);
}

TEST(InstallerFile, IsPrivateUntilInstalledAndGoneWhenDiscarded)
{
    testsupport::TempFolder folder;
    const fs::path target = folder / "qnssetup.run";
    folder.write("qnssetup.run", "an old installer");
    {
        InstallerFile file;
        ASSERT_TRUE(file.create(target));
        EXPECT_FALSE(fs::exists(target)) << "the old installer is gone";
        ASSERT_TRUE(file.write("abc", 3));
        struct stat info {};
        ASSERT_EQ(::fstat(file.descriptor(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0600u);
        EXPECT_EQ(file.size(), 3u);
        ASSERT_TRUE(file.install());
        ASSERT_EQ(::stat(target.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0700u);
    }
    EXPECT_EQ(testsupport::readFile(target), "abc");
    {
        InstallerFile file;
        ASSERT_TRUE(file.create(folder / "another.run"));
        file.write("partial", 7);
    } // neither installed nor kept
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
    InstallerFile nowhere;
    EXPECT_FALSE(nowhere.create(folder / "missing" / "qnssetup.run"));
    EXPECT_FALSE(nowhere.error().empty());
}

TEST(ExecutableSwap, TheProgramKeepsItsNameAndTheBackupIsASecondName)
{
    testsupport::TempFolder folder;
    const fs::path program = folder.write("quarnelsolo", "program");
    folder.write("quarnelsolo.BAK", "stale backup");
    ExecutableSwap swap(program);
    ASSERT_TRUE(swap.keepBackup());
    EXPECT_EQ(testsupport::readFile(program), "program");
    EXPECT_EQ(testsupport::readFile(folder / "quarnelsolo.BAK"), "program");
    EXPECT_TRUE(fs::equivalent(program, folder / "quarnelsolo.BAK")) << "a hard link, not a copy";
    swap.dropBackup();
    EXPECT_EQ(testsupport::readFile(program), "program");
    EXPECT_FALSE(fs::exists(folder / "quarnelsolo.BAK"));
    swap.dropBackup(); // twice is harmless
    EXPECT_EQ(testsupport::readFile(program), "program");

    // The installer replaces the program by a rename; the backup keeps the old one.
    ASSERT_TRUE(swap.keepBackup());
    const fs::path next = folder.write("next", "new program");
    fs::rename(next, program);
    EXPECT_EQ(testsupport::readFile(folder / "quarnelsolo.BAK"), "program");
    // The new version's first start removes it; a folder in its place stays.
    ExecutableSwap(program).removeLeftBackup();
    EXPECT_FALSE(fs::exists(folder / "quarnelsolo.BAK"));
    fs::create_directory(folder / "quarnelsolo.BAK");
    ExecutableSwap(program).removeLeftBackup();
    EXPECT_TRUE(fs::is_directory(folder / "quarnelsolo.BAK"));
}

} // namespace
