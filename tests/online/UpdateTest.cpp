// The update check and the self-update in the game, against our own score
// server on a loopback port serving a release folder made by the test, with
// installers signed with the test keys of tests/data/minisign.
#include "BoardPaintBox.h"
#include "FlatPanel.h"
#include "GameCore.h"
#include "GameTestOptions.h"
#include "MainWindowProbe.h"
#include "GameWindows.h"
#include "LoopbackServer.h"
#include "MinisignKeys.h"
#include "PictureButton.h"
#include "UpdateController.h"
#include "UpdateRules.h"
#include "buildsettings.h"
#include "tallylistform.h"
#include "TempFolder.h"

#include <httplib.h>

#include <QAction>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <optional>
#include <thread>

namespace {

namespace fs = std::filesystem;
namespace us = updateservice;

const std::string running = buildsettings::version;

// A test installer: it notes its switches and working folder and ends.
const std::string markerInstaller = "#!/bin/sh\necho \"$PWD $*\" > \"$PWD/installed.marker\"\n";

enum class Signed { byMaker, byStranger, none, forOtherContent, damaged };

// The trusted comment a release of `version` is signed with.
std::string releaseComment(const std::string &version)
{
    return us::trustedComment({"quarnelsolo", version, buildsettings::updateInstaller});
}

class UpdateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(release);
        fs::create_directories(gameFolder);
        writeFile(program, "old program");
        fs::permissions(program, fs::perms::owner_all);
    }
    void TearDown() override
    {
        windows.reset();
        server.reset();
        if (log)
            std::fclose(log);
    }

    static void writeFile(const fs::path &file, const std::string &bytes)
    {
        std::FILE *out = std::fopen(file.c_str(), "wb");
        ASSERT_NE(out, nullptr) << file;
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }

    void publishVersion(const std::string &text) { writeFile(release / "quarnelsoloversion.txt", text); }

    // Publishes an installer signed as the release of `version`.
    void publishInstaller(const std::string &content, Signed how,
                          const std::optional<std::string> &served = std::nullopt, const std::string &version = "1.0.4")
    {
        const fs::path installer = release / buildsettings::updateInstaller;
        fs::remove(installer.string() + us::signatureSuffix);
        writeFile(installer, how == Signed::forOtherContent ? content + "# other" : content);
        if (how == Signed::byMaker || how == Signed::forOtherContent || how == Signed::damaged)
            testsupport::signWithMinisign(maker, installer, false, releaseComment(version));
        if (how == Signed::damaged) {
            // Cut off inside its signature line, as a broken copy leaves it.
            const fs::path signature = installer.string() + us::signatureSuffix;
            const std::string whole = testsupport::readFile(signature);
            writeFile(signature, whole.substr(0, whole.find('\n') + 20));
        }
        if (how == Signed::byStranger)
            testsupport::signWithMinisign(stranger, installer, false, releaseComment(version));
        writeFile(installer, served.value_or(content));
    }

    void startServer()
    {
        store = openScoreStore((folder / "scores.sqlite").string(), 1);
        log = std::fopen((folder / "access.log").c_str(), "w");
        accessLog = std::make_unique<AccessLog>(log);
        ScoreServerConfig config = LoopbackServer::defaults();
        config.releaseDir = release.string();
        config.accessLog = accessLog.get();
        server = std::make_unique<LoopbackServer>(*store, config);
        base = QString::fromStdString(server->base());
    }

    // The game, checking `base` for updates as if it ran from `program`.
    Tmain &openGame(bool justUpdated = false)
    {
        TmainOptions options = gameTestOptions(folder, dialogs);
        windows = std::make_unique<GameWindows>(options, base, [this, justUpdated](UpdateSetup &setup) {
            setup.executable = program;
            setup.publicKey = maker.publicLine;
            setup.justUpdated = justUpdated;
            if (refuseStart)
                setup.startInstaller = [](const QString &, const QStringList &, const QString &) { return false; };
            if (systemInstall)
                setup.installedForSystem = [this](const fs::path &asked) {
                    askedAboutSystem = asked;
                    return *systemInstall;
                };
            setup.endProcess = [this](int code) {
                endedWith = code;
                tallyAtEnd = fs::exists(windows->tallylist().file().path());
                settingsAtEnd = fs::exists(settingsFile()) ? testsupport::readFile(settingsFile()) : "none";
            };
        });
        windows->main().show();
        return windows->main();
    }
    fs::path settingsFile() const { return folder / "quarnelsolo.ini"; }

    UpdateController &update() { return windows->updateController(); }

    // Waits for the version reply to have been handled.
    void waitForCheck()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !update().checking(); }, 10000));
        QTest::qWait(20);
    }

    // OK on the offer, then waits until the update has run its course.
    void accept()
    {
        Tmain &main = windows->main();
        ASSERT_TRUE(QTest::qWaitFor([&] { return main.updatePanelShown(); }, 10000));
        QTest::mouseClick(controlsOf(main).button_updateyes, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !update().downloading(); }, 20000));
    }

    QString progressText() { return controlsOf(windows->main()).label_update->text(); }
    QString statusLine() { return update().statusLine().text(); }

    // The panel has closed, and the tile of `column` under where it stood
    // can be taken with the mouse: after taking the tiles above it, a click
    // at its place reaches the board, not a left-over panel.
    void expectPanelGoneAndBoardFree()
    {
        Tmain &main = windows->main();
        EXPECT_FALSE(main.updatePanelShown());
        const MainControls &controls = controlsOf(main);
        QTest::mouseClick(controls.button_start, Qt::LeftButton);
        ASSERT_TRUE(main.game().playing());
        const int column = 5;
        const auto topRow = [&main] {
            for (int row = 1; row <= 10; ++row)
                if (main.game().board()[column][row] != 0)
                    return row;
            return 0;
        };
        const QRect panelPlace(83, 168, 329, 161);
        int taken = 0;
        for (;;) {
            const int row = topRow();
            ASSERT_NE(row, 0);
            const QPoint place =
                controls.paintbox_board->mapTo(controls.panel_board1, QPoint(column * 40 - 20, row * 40 - 20));
            QWidget *under = controls.panel_board1->childAt(place);
            ASSERT_NE(under, nullptr);
            QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(controls.panel_board1, place));
            ASSERT_EQ(main.game().lettercount(), ++taken) << "row " << row;
            if (panelPlace.contains(place))
                break;
        }
    }

    // Nothing of the update is left in the program's folder but the program.
    void expectProgramBackAlone()
    {
        EXPECT_EQ(testsupport::readFile(program), "old program");
        std::vector<std::string> names;
        for (const auto &entry : fs::directory_iterator(gameFolder))
            names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"quarnelsolo"});
    }

    std::vector<std::string> requested()
    {
        std::vector<std::string> lines;
        std::fflush(log);
        std::string text = testsupport::readFile(folder / "access.log");
        for (std::size_t at = 0, end = 0; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
            lines.push_back(text.substr(at, end - at));
        return lines;
    }

    const testsupport::MinisignKey &maker = testsupport::makerKey();
    const testsupport::MinisignKey &stranger = testsupport::strangerKey();

    testsupport::TempFolder folder;
    const fs::path release = folder / "release";
    const fs::path gameFolder = folder / "game";
    const fs::path program = gameFolder / "quarnelsolo";
    RecordingDialogs dialogs;
    std::optional<int> endedWith;
    bool tallyAtEnd = false;
    std::string settingsAtEnd;
    std::FILE *log = nullptr;
    std::unique_ptr<AccessLog> accessLog;
    std::unique_ptr<ScoreStore> store;
    std::unique_ptr<LoopbackServer> server;
    QString base;
    std::unique_ptr<GameWindows> windows;
    std::optional<bool> systemInstall = false; // none: the real test
    bool refuseStart = false;
    fs::path askedAboutSystem;
};

TEST_F(UpdateTest, TheOfferFollowsAnExactComparisonOfThe200Reply)
{
    startServer();
    struct Case {
        std::string text;
        bool offered;
    } const cases[] = {
        {running, false},      {running + "\n", false}, // the same version, as an editor saves it
        {"1.0.2", true},       {"1.0.4", true},
        {"1.0.4\n", true},     {"1.0.30", true},
        {running + "0", true}, {"<!DOCTYPE html>\n<html><body>This domain is parked</body></html>\n", false}};
    for (const Case &c : cases) {
        if (c.text == running && c.offered)
            continue;
        publishVersion(c.text);
        Tmain &main = openGame();
        waitForCheck();
        EXPECT_EQ(main.updatePanelShown(), c.offered) << '"' << c.text << '"';
        windows.reset();
    }
    const std::vector<std::string> lines = requested();
    ASSERT_EQ(lines.size(), std::size(cases));
    for (const std::string &line : lines)
        EXPECT_NE(line.find("GET /quarnelsolo/quarnelsoloversion.txt"), std::string::npos) << line;
}

TEST_F(UpdateTest, TheOfferPanelAndItsTexts)
{
    startServer();
    publishVersion("1.0.4");
    Tmain &main = openGame();
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.updatePanelShown(); }, 10000));
    EXPECT_EQ(controlsOf(main).panel_update->geometry(), QRect(83, 168, 329, 161));
    EXPECT_EQ(controlsOf(main).button_updateyes->geometry(), QRect(43, 90, 107, 24));
    EXPECT_EQ(controlsOf(main).button_updatecancel->geometry(), QRect(171, 90, 107, 24));
    EXPECT_EQ(controlsOf(main).Label15->text(), QStringLiteral("Update Available"));
    EXPECT_EQ(controlsOf(main).Label17->text(), QStringLiteral("Would you like to update now?"));
    EXPECT_TRUE(progressText().isEmpty());
    EXPECT_TRUE(statusLine().isEmpty());
    QTest::mouseClick(controlsOf(main).button_updatecancel, Qt::LeftButton);
    EXPECT_FALSE(main.updatePanelShown());
    EXPECT_EQ(testsupport::readFile(program), "old program");
}

TEST_F(UpdateTest, NoVersionTextNoOffer)
{
    // Our server's 404 for a missing file, and a server answering 500 with a body.
    startServer();
    openGame();
    waitForCheck();
    EXPECT_FALSE(windows->main().updatePanelShown());
    ASSERT_EQ(requested().size(), 1u);
    EXPECT_NE(requested()[0].find("\" 404 "), std::string::npos) << requested()[0];
    windows.reset();

    httplib::Server failing;
    failing.Get(".*", [](const httplib::Request &, httplib::Response &response) {
        response.status = 500;
        response.set_content("1.0.4", "text/plain");
    });
    const int port = failing.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { failing.listen_after_bind(); });
    base = QStringLiteral("http://127.0.0.1:%1/").arg(port);
    openGame();
    waitForCheck();
    EXPECT_FALSE(windows->main().updatePanelShown());
    windows.reset();
    failing.stop();
    serving.join();
}

TEST_F(UpdateTest, UncheckedMeansNoRequestAtAll)
{
    startServer();
    publishVersion("1.0.4");
    writeFile(settingsFile(), "[quarnelsolo]\nUpdate=false\n");
    Tmain &main = openGame();
    EXPECT_FALSE(main.updateCheckWanted());
    // checking() covers a check that is due as well as one under way: once
    // the loop has run what showing the window put off, nothing can follow.
    EXPECT_FALSE(update().checking());
    QCoreApplication::processEvents();
    EXPECT_FALSE(update().checking());
    EXPECT_FALSE(main.updatePanelShown());
    EXPECT_TRUE(requested().empty());
}

TEST_F(UpdateTest, AGoodInstallerIsStartedAndTheProgramEnds)
{
    startServer();
    publishVersion("1.0.4");
    publishInstaller(markerInstaller, Signed::byMaker);
    writeFile(gameFolder / "quarnelsolo.BAK", "a stale backup");
    const std::string settingsBefore = "[quarnelsolo]\nName=Ann\nUpdate=true\n";
    writeFile(settingsFile(), settingsBefore);
    openGame();
    fs::remove(windows->tallylist().file().path());
    accept();

    ASSERT_EQ(endedWith, 0);
    EXPECT_EQ(progressText(), QString::fromLatin1(us::installingText));
    EXPECT_TRUE(dialogs.said.isEmpty()) << dialogs.said.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(tallyAtEnd);
    EXPECT_EQ(settingsAtEnd, settingsBefore);
    // The program never leaves its name; the backup is the same file under a
    // second name, and the only one.
    EXPECT_EQ(testsupport::readFile(program), "old program");
    EXPECT_TRUE(fs::equivalent(program, gameFolder / "quarnelsolo.BAK"));
    EXPECT_EQ(askedAboutSystem, program);
    const fs::path installer = gameFolder / buildsettings::updateInstaller;
    struct stat info {};
    ASSERT_EQ(::stat(installer.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    const fs::path marker = gameFolder / "installed.marker";
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(marker) && fs::file_size(marker) > 0; }, 10000));
    EXPECT_EQ(testsupport::readFile(marker), gameFolder.string() + " /SP- /silent /noicons\n");
    const std::vector<std::string> lines = requested();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[1].find(".minisig"), std::string::npos) << "the signature comes first";
    EXPECT_NE(lines[2].find(std::string(buildsettings::updateInstaller) + " "), std::string::npos);
}

// A version text saved by an editor ends in a line break: the version
// offered is the text without it, so the release signed for it installs.
TEST_F(UpdateTest, AVersionTextEndingInALineBreakInstallsItsRelease)
{
    startServer();
    publishVersion("1.0.4\n");
    publishInstaller(markerInstaller, Signed::byMaker);
    openGame();
    accept();
    EXPECT_EQ(endedWith, 0) << statusLine().toStdString();
    EXPECT_TRUE(dialogs.said.isEmpty()) << dialogs.said.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(progressText(), QString::fromLatin1(us::installingText));
}

TEST_F(UpdateTest, AMissingInstallerAbortsTheDownload)
{
    startServer();
    publishVersion("1.0.4");
    publishInstaller(markerInstaller, Signed::byMaker);
    fs::remove(release / buildsettings::updateInstaller);
    openGame();
    accept();
    EXPECT_EQ(progressText(), QString::fromLatin1(us::abortedText));
    EXPECT_EQ(statusLine(), QString::fromLatin1(us::abortedText));
    EXPECT_TRUE(dialogs.said.isEmpty()) << dialogs.said.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(endedWith);
    expectProgramBackAlone();
    expectPanelGoneAndBoardFree();
}

// Every refusal: the panel closes, the status line says why, the message of a
// failed update follows, and the program is left alone. What the signature
// alone refuses is never downloaded.
TEST_F(UpdateTest, ARefusedInstallerNeverRuns)
{
    startServer();
    const std::string failure = us::failureMessage("quarnelsolo", base.toStdString());
    struct Case {
        const char *what;
        const char *offered;
        Signed how;
        std::optional<std::string> served;
        std::string signedVersion;
        bool downloaded;
        std::string why;
    } const cases[] = {
        {"older release", "1.0.2", Signed::byMaker, std::nullopt, "1.0.2", false,
         "the offered installer is older than this game"},
        {"another version than offered", "1.0.4", Signed::byMaker, std::nullopt, "1.0.5", false,
         "the installer is signed for 1.0.5, not the offered version"},
        {"no signature", "1.0.4", Signed::none, std::nullopt, "1.0.4", false,
         "the installer's signature could not be fetched"},
        {"another key", "1.0.4", Signed::byStranger, std::nullopt, "1.0.4", false,
         "the installer's signature is not the maker's"},
        {"damaged signature file", "1.0.4", Signed::damaged, std::nullopt, "1.0.4", false,
         "the installer's signature file is damaged"},
        {"truncated", "1.0.4", Signed::byMaker, markerInstaller.substr(0, 20), "1.0.4", true,
         "the installer does not match its signature"},
        {"wrong signature", "1.0.4", Signed::forOtherContent, std::nullopt, "1.0.4", true,
         "the installer does not match its signature"},
    };
    for (const Case &c : cases) {
        publishVersion(c.offered);
        publishInstaller(markerInstaller, c.how, c.served, c.signedVersion);
        dialogs.said.clear();
        const std::size_t before = requested().size();
        openGame();
        accept();
        EXPECT_EQ(statusLine(), QString::fromStdString(us::notUpdatedText(c.why))) << c.what;
        EXPECT_EQ(progressText(), QString::fromLatin1(c.downloaded ? us::installingText : us::updatingText)) << c.what;
        EXPECT_EQ(dialogs.said, QStringList{QStringLiteral("message: ") + QString::fromStdString(failure)}) << c.what;
        EXPECT_FALSE(endedWith) << c.what;
        EXPECT_EQ(requested().size() - before, c.downloaded ? 3u : 2u) << c.what;
        expectProgramBackAlone();
        expectPanelGoneAndBoardFree();
        windows.reset();
    }
    QTest::qWait(100);
    EXPECT_FALSE(fs::exists(gameFolder / "installed.marker"));
}

TEST_F(UpdateTest, AnInstallerThatCannotStartLeavesTheProgramAlone)
{
    startServer();
    publishVersion("1.0.4");
    publishInstaller(markerInstaller, Signed::byMaker);
    refuseStart = true;
    openGame();
    accept();
    EXPECT_EQ(statusLine(), QString::fromStdString(us::notUpdatedText("the installer could not be started")));
    EXPECT_EQ(dialogs.said,
              QStringList{QStringLiteral("message: ")
                          + QString::fromStdString(us::failureMessage("quarnelsolo", base.toStdString()))});
    EXPECT_FALSE(endedWith);
    expectProgramBackAlone();
    expectPanelGoneAndBoardFree();
}

TEST_F(UpdateTest, ClosingTheGameDuringTheDownloadLeavesTheProgramAlone)
{
    // The signature is the maker's; the installer trickles in.
    publishInstaller(markerInstaller, Signed::byMaker);
    const std::string signature =
        testsupport::readFile(release / (std::string(buildsettings::updateInstaller) + us::signatureSuffix));
    httplib::Server slow;
    slow.Get("/quarnelsolo/quarnelsoloversion.txt", [](const httplib::Request &, httplib::Response &response) {
        response.set_content("1.0.4", "text/plain");
    });
    slow.Get(".*\\.minisig", [&signature](const httplib::Request &, httplib::Response &response) {
        response.set_content(signature, "text/plain");
    });
    slow.Get(".*", [](const httplib::Request &, httplib::Response &response) {
        response.set_chunked_content_provider("application/octet-stream",
                                              [](std::size_t offset, httplib::DataSink &sink) {
                                                  if (offset > 0)
                                                      std::this_thread::sleep_for(std::chrono::milliseconds(50));
                                                  return offset < 4096 && sink.write("xxxxxxxxxxxxxxxx", 16);
                                              });
    });
    const int port = slow.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { slow.listen_after_bind(); });
    base = QStringLiteral("http://127.0.0.1:%1/").arg(port);
    Tmain &main = openGame();
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.updatePanelShown(); }, 10000));
    QTest::mouseClick(controlsOf(main).button_updateyes, Qt::LeftButton);
    const auto partial = [this] {
        for (const auto &entry : fs::directory_iterator(gameFolder))
            if (entry.path().filename().string().starts_with(std::string(buildsettings::updateInstaller) + ".partial-"))
                return fs::file_size(entry.path()) > 0;
        return false;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return update().downloading() && partial(); }, 10000));
    EXPECT_EQ(testsupport::readFile(program), "old program") << "the program stays while the download runs";
    windows.reset();
    expectProgramBackAlone();
    slow.stop();
    serving.join();
}

// A copy the system owns (the packaged game, one in a folder of root or of
// another user, whoever runs it) is never changed: OK says so, and nothing
// is fetched.
TEST_F(UpdateTest, ASystemInstallIsNeverChanged)
{
    startServer();
    publishVersion("1.0.4");
    publishInstaller(markerInstaller, Signed::byMaker);
    systemInstall = true;
    openGame();
    accept();
    EXPECT_EQ(askedAboutSystem, program);
    EXPECT_EQ(dialogs.said, QStringList{QStringLiteral("message: ") + QString::fromLatin1(us::systemInstallText)});
    EXPECT_EQ(statusLine(), QString::fromStdString(us::notUpdatedText("this copy is installed for the whole system")));
    expectProgramBackAlone();
    EXPECT_EQ(requested().size(), 1u) << "nothing fetched but the version";
    expectPanelGoneAndBoardFree();
}

TEST_F(UpdateTest, ACopyInAFolderWeCannotWriteIsLeftAlone)
{
    startServer();
    publishVersion("1.0.4");
    publishInstaller(markerInstaller, Signed::byMaker);
    fs::permissions(gameFolder, fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(gameFolder.c_str(), W_OK) == 0) {
        fs::permissions(gameFolder, fs::perms::owner_all);
        GTEST_SKIP() << "this user may write into any folder; ASystemInstallIsNeverChanged covers the rule";
    }
    systemInstall.reset(); // the real test
    openGame();
    accept();
    fs::permissions(gameFolder, fs::perms::owner_all);
    EXPECT_EQ(dialogs.said, QStringList{QStringLiteral("message: ") + QString::fromLatin1(us::systemInstallText)});
    expectProgramBackAlone();
    EXPECT_EQ(requested().size(), 1u) << "nothing downloaded";
}

// The first start of the new version, by its installer: it says so and
// removes the installer and the old program's backup.
TEST_F(UpdateTest, TheNewVersionsFirstStartClearsUp)
{
    startServer();
    writeFile(gameFolder / buildsettings::updateInstaller, "the installer");
    writeFile(gameFolder / "quarnelsolo.BAK", "the old program");
    writeFile(gameFolder / (std::string(buildsettings::updateInstaller) + ".partial-Ab12Cd"), "a killed download");
    systemInstall.reset();
    openGame(true);
    EXPECT_EQ(statusLine(), QString::fromStdString(us::updatedText(running)));
    expectProgramBackAlone();
    windows.reset();

    // A later start without the option keeps what it does not know, but
    // removes what a killed download left.
    writeFile(gameFolder / buildsettings::updateInstaller, "the installer");
    writeFile(gameFolder / (std::string(buildsettings::updateInstaller) + ".partial-Xy34Zw"), "a killed download");
    openGame();
    EXPECT_TRUE(statusLine().isEmpty());
    EXPECT_TRUE(fs::exists(gameFolder / buildsettings::updateInstaller));
    EXPECT_FALSE(fs::exists(gameFolder / (std::string(buildsettings::updateInstaller) + ".partial-Xy34Zw")));
}

} // namespace
