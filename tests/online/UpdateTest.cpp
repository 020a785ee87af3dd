// The update check and the self-update in the game, against our own score
// server on a loopback port serving a release folder made by the test, with
// installers signed by minisign keys made by the test.
#include "FlatPanel.h"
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
#include "tempfolder.h"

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

const std::string running = buildsettings::releaseVersion;

// A test installer: it notes its switches and working folder and ends.
const std::string markerInstaller = "#!/bin/sh\necho \"$PWD $*\" > \"$PWD/installed.marker\"\n";

enum class Signed { byMaker, byStranger, none, forOtherContent };

class UpdateTest : public ::testing::Test {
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

    void publishInstaller(const std::string &content, Signed how, std::optional<std::string> served = std::nullopt)
    {
        const fs::path installer = release / buildsettings::updateInstaller;
        writeFile(installer, how == Signed::forOtherContent ? content + "# other" : content);
        if (how == Signed::byMaker || how == Signed::forOtherContent)
            testsupport::signWithMinisign(*maker, installer);
        if (how == Signed::byStranger)
            testsupport::signWithMinisign(*stranger, installer);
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
    Tmain &openGame()
    {
        TmainOptions options = gameTestOptions(folder, dialogs);
        windows = std::make_unique<GameWindows>(options, base, [this](UpdateSetup &setup) {
            setup.executable = program;
            setup.publicKey = maker->publicLine;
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

    QString statusLine() { return windows->main().statusLine(); }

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
        for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
            lines.push_back(text.substr(at, end - at));
        return lines;
    }

    static inline testsupport::MakerAndStrangerKeys *keys = nullptr;
    static inline testsupport::MinisignKey *maker = nullptr;
    static inline testsupport::MinisignKey *stranger = nullptr;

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
};

TEST_F(UpdateTest, TheOfferFollowsAnExactComparisonOfThe200Reply)
{
    startServer();
    struct Case {
        std::string text;
        bool offered;
    } const cases[] = {{running, false},   {running + "\n", true}, {"1.0.2", true},
                       {"1.0.4", true},    {"1.0.30", true},       {running + "0", true}};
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
    EXPECT_EQ(controlsOf(main).Label17->text(),
              QStringLiteral("Would you like to update now?"));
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
    EXPECT_FALSE(update().checking());
    QTest::qWait(300);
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
    EXPECT_EQ(statusLine(), QString::fromLatin1(us::installingText));
    EXPECT_TRUE(dialogs.said.isEmpty()) << dialogs.said.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(tallyAtEnd);
    EXPECT_EQ(settingsAtEnd, settingsBefore);
    // Only one backup: the old one made way for the running program.
    EXPECT_FALSE(fs::exists(program));
    EXPECT_EQ(testsupport::readFile(gameFolder / "quarnelsolo.BAK"), "old program");
    const fs::path installer = gameFolder / buildsettings::updateInstaller;
    struct stat info {};
    ASSERT_EQ(::stat(installer.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    const fs::path marker = gameFolder / "installed.marker";
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(marker) && fs::file_size(marker) > 0; }, 10000));
    EXPECT_EQ(testsupport::readFile(marker), gameFolder.string() + " /SP- /silent /noicons\n");
    const std::vector<std::string> lines = requested();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[1].find(".minisig"), std::string::npos);
}

TEST_F(UpdateTest, AMissingInstallerAbortsTheDownload)
{
    startServer();
    publishVersion("1.0.4");
    openGame();
    accept();
    EXPECT_EQ(statusLine(), QString::fromLatin1(us::abortedText));
    EXPECT_TRUE(dialogs.said.isEmpty()) << dialogs.said.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(endedWith);
    expectProgramBackAlone();
    EXPECT_FALSE(controlsOf(windows->main()).button_updateyes->isVisible());
    EXPECT_TRUE(windows->main().updatePanelShown());
}

TEST_F(UpdateTest, AnInstallerWithoutTheMakersSignatureNeverRuns)
{
    startServer();
    publishVersion("1.0.4");
    const std::string failure = us::failureMessage("quarnelsolo", base.toStdString());
    struct Case {
        const char *what;
        Signed how;
        std::optional<std::string> served;
    } const cases[] = {
        {"truncated", Signed::byMaker, markerInstaller.substr(0, 20)},
        {"wrong signature", Signed::forOtherContent, std::nullopt},
        {"another key", Signed::byStranger, std::nullopt},
        {"no signature", Signed::none, std::nullopt},
    };
    for (const Case &c : cases) {
        fs::remove(release / (std::string(buildsettings::updateInstaller) + ".minisig"));
        publishInstaller(markerInstaller, c.how, c.served);
        dialogs.said.clear();
        openGame();
        accept();
        EXPECT_EQ(statusLine(), QString::fromLatin1(us::installingText)) << c.what;
        EXPECT_EQ(dialogs.said, QStringList{QStringLiteral("message: ") + QString::fromStdString(failure)}) << c.what;
        EXPECT_FALSE(endedWith) << c.what;
        expectProgramBackAlone();
        windows.reset();
    }
    QTest::qWait(100);
    EXPECT_FALSE(fs::exists(gameFolder / "installed.marker"));
}

TEST_F(UpdateTest, ClosingTheGameDuringTheDownloadPutsTheProgramBack)
{
    httplib::Server slow;
    slow.Get("/quarnelsolo/quarnelsoloversion.txt", [](const httplib::Request &, httplib::Response &response) {
        response.set_content("1.0.4", "text/plain");
    });
    slow.Get(".*", [](const httplib::Request &, httplib::Response &response) {
        response.set_chunked_content_provider("application/octet-stream", [](std::size_t offset, httplib::DataSink &sink) {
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return update().downloading() && !fs::exists(program); }, 10000));
    QTest::qWait(200);
    windows.reset();
    expectProgramBackAlone();
    slow.stop();
    serving.join();
}

TEST_F(UpdateTest, ACopyInAFolderWeCannotWriteIsLeftAlone)
{
    startServer();
    publishVersion("1.0.4");
    publishInstaller(markerInstaller, Signed::byMaker);
    fs::permissions(gameFolder, fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(gameFolder.c_str(), W_OK) == 0) {
        fs::permissions(gameFolder, fs::perms::owner_all);
        GTEST_SKIP() << "this user may write into any folder";
    }
    openGame();
    accept();
    fs::permissions(gameFolder, fs::perms::owner_all);
    EXPECT_EQ(dialogs.said,
              QStringList{QStringLiteral("message: ") + QString::fromStdString(us::failureMessage("quarnelsolo", base.toStdString()))});
    expectProgramBackAlone();
    EXPECT_EQ(requested().size(), 1u) << "nothing downloaded";
}

} // namespace
