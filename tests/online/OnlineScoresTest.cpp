// The high-score list in the game, against our own server on a loopback
// port: SEND SCORE, the wait display, HIGH SCORE, the menu item, the list
// window and its links, and servers that misbehave.
#include "DelegatingStore.h"
#include "EndSignals.h"
#include "FlatPanel.h"
#include "GameCore.h"
#include "GameRecord.h"
#include "GameTestOptions.h"
#include "GameWindows.h"
#include "HighScoreController.h"
#include "HostilePages.h"
#include "KeyboardGame.h"
#include "ListPage.h"
#include "LoopbackServer.h"
#include "MainWindowProbe.h"
#include "NameEdit.h"
#include "PictureBox.h"
#include "PictureButton.h"
#include "RecordProof.h"
#include "RefusalSentences.h"
#include "ScoreListView.h"
#include "URL.h"
#include "builtinwordlist.h"
#include "highscoreform.h"
#include "TempFolder.h"

#include <httplib.h>

#include <atomic>

#include <QAbstractItemModel>
#include <QAccessible>
#include <QDateTime>
#include <QFont>
#include <QTimeZone>
#include <QTranslator>
#include <QAccessibleTableInterface>
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTableView>
#include <QLabel>
#include <QLocale>
#include <QSslConfiguration>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

class AcceptEverything : public WordChecker {
public:
    bool IsWord(const std::string &) override { return true; }
};

// The real store, with its answer to a post held back for a while.
class SlowStore : public DelegatingStore {
public:
    SlowStore(ScoreStore &inner, std::chrono::milliseconds delay) : DelegatingStore(inner), delay(delay) {}
    Added add(const ScoreEntry &entry, std::int64_t now) override
    {
        std::this_thread::sleep_for(delay);
        return inner.add(entry, now);
    }

private:
    std::chrono::milliseconds delay;
};

// An HTTP server of the test's own making on a loopback port, for replies
// our score server never gives. It notes every path asked for.
class MisbehavingServer {
public:
    MisbehavingServer()
    {
        http.set_pre_routing_handler([this](const httplib::Request &request, httplib::Response &) {
            const std::lock_guard guard(lock);
            paths.push_back(request.path);
            return httplib::Server::HandlerResponse::Unhandled;
        });
    }
    ~MisbehavingServer()
    {
        http.stop();
        if (serving.joinable())
            serving.join();
    }
    void start()
    {
        port = http.bind_to_any_port("127.0.0.1");
        serving = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port); }
    std::vector<std::string> asked()
    {
        const std::lock_guard guard(lock);
        return paths;
    }

    httplib::Server http;

private:
    int port = 0;
    std::thread serving;
    std::mutex lock;
    std::vector<std::string> paths;
};

// A port that takes connections into its queue and never answers.
class SilentPort {
public:
    SilentPort()
    {
        socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(socket, 8) != 0
            || getsockname(socket, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            throw std::system_error(errno, std::generic_category(), "cannot open a silent loopback port");
        port = ntohs(address.sin_port);
    }
    ~SilentPort() { ::close(socket); }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port); }

private:
    int socket = -1;
    int port = 0;
};

class OnlineScoresTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // The server's clock at noon UTC of `day`: a proved post's date must be
    // within a day of the server's, and these games are dated.
    static std::int64_t noonOf(QDate day) { return QDateTime(day, QTime(12, 0), QTimeZone::utc()).toSecsSinceEpoch(); }
    ScoreServerConfig onGameDay(ScoreServerConfig config = LoopbackServer::defaults())
    {
        config.clock = [this] { return serverNow.load(); };
        return config;
    }
    std::atomic<std::int64_t> serverNow{noonOf(QDate(2026, 12, 14))};

    // The game's windows, posting to `base`, with a fixed date and the
    // desktop's link opener replaced by a list.
    GameWindows &openGame(const QString &base, QDate today = QDate(2026, 12, 14), unsigned seed = 77)
    {
        TmainOptions options = gameTestOptions(folder, dialogs);
        options.seed = seed;
        options.wordChecker = &words;
        // The last game's windows end first: two at once on one folder are
        // two copies of the game, and the second would be told so.
        windows.reset();
        windows = std::make_unique<GameWindows>(options, base);
        windows->highscoreController().setToday([today] { return today; });
#if QS_SELF_UPDATE
        // These servers count every request: the update check stays off.
        controlsOf(windows->main()).updatecheck->setChecked(false);
#endif
        windows->main().show();
        QApplication::setActiveWindow(&windows->main());
        return *windows;
    }

    // Clicks the highest tile of a column; false for an empty column.
    bool takeTopTile(int column)
    {
        GameCore &game = windows->main().game();
        for (int row = 1; row <= 10; ++row) {
            if (game.board()[column][row] != 0) {
                game.paintbox_boardMouseUp(MouseButton::left, (column - 1) * 40 + 20, (row - 1) * 40 + 20);
                return true;
            }
        }
        return false;
    }

    // Plays a whole game of words from the list, the best of each board,
    // typed as a player would: the server replays its record and proves it.
    void finishGame()
    {
        GameCore &game = windows->main().game();
        game.button_startClick();
        keyboardgame::playToTheEnd(windows->main(), finder);
        ASSERT_FALSE(game.playing());
        ASSERT_TRUE(controlsOf(windows->main()).panel_cleared->isVisible());
    }

    void pressSendScore()
    {
        QTest::mouseClick(controlsOf(windows->main()).button_sendscore, Qt::LeftButton);
    }

    QString waitCaption() const
    {
        return windows->main().waitCaption();
    }

    QString pageText() const
    {
        return windows->highscore().displayhtml->shownText();
    }
    ScoreClient &client()
    {
        return windows->highscoreController().client();
    }

    // The game still plays: a new game starts and takes a tile.
    void expectGameStillPlays()
    {
        GameCore &game = windows->main().game();
        game.button_startClick();
        ASSERT_TRUE(game.playing());
        takeTopTile(1);
        EXPECT_EQ(game.lettercount(), 1);
    }

    testsupport::TempFolder folder;
    RecordingDialogs dialogs;
    AcceptEverything words;
    BestWordFinder finder{builtInWordList().bytes};
    QStringList opened;
    ScopedLinkOpener opener{[this](const QString &address) {
        opened << address;
        return true;
    }};
    // The server goes after the windows, so that it need not wait for the
    // game's idle connections to time out.
    std::unique_ptr<ScoreStore> store;
    std::unique_ptr<SlowStore> slow;
    std::unique_ptr<LoopbackServer> server;
    std::unique_ptr<GameWindows> windows;
};

const QStringList postingFailed{QStringLiteral("message: Posting Failed.")};

// The whole road: a finished game, SEND SCORE with an empty name box, and
// the list with the result in it.
TEST_F(OnlineScoresTest, SendScoreShowsTheListWithTheResult)
{
    store = openScoreStore((folder / "scores.sqlite").string(), 1);
    server = std::make_unique<LoopbackServer>(*store, onGameDay());
    Tmain &main = openGame(QString::fromStdString(server->base())).main();
    finishGame();
    main.setScoreName(QString());
    pressSendScore();
    EXPECT_EQ(main.scoreName(), QStringLiteral("Guest"));
    EXPECT_TRUE(main.waitPanelShown());
    EXPECT_TRUE(windows->highscoreController().countdown().isActive());

    Thighscore &list = windows->highscore();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return list.isVisible() && pageText().contains(QStringLiteral("Guest")); }, 10000))
        << pageText().toStdString();
    EXPECT_FALSE(controlsOf(main).panel_cleared->isVisible());
    EXPECT_FALSE(windows->highscoreController().countdown().isActive());
    const QString best = QString::fromStdString(main.game().bestword());
    EXPECT_TRUE(pageText().contains(best));
    EXPECT_TRUE(pageText().contains(QString::number(main.game().totalscore())));
    const std::vector<ScoreEntry> stored = store->best(10);
    ASSERT_EQ(stored.size(), 1u);
    // Proved: the list holds it as verified, on the game's board.
    ScoreEntry listed{"Guest", "12/14/26", main.game().totalscore(), main.game().bestword(), main.game().bestscore()};
    listed.board = 77;
    EXPECT_EQ(stored[0], listed);
    // The board's table keeps the record the game sent.
    const auto record = main.game().record();
    ASSERT_TRUE(record);
    const std::vector<StoredResult> onBoard = store->boardResults(77, 10);
    ASSERT_EQ(onBoard.size(), 1u);
    EXPECT_EQ(onBoard[0].entry.record, writeGameRecord(*record));
    EXPECT_TRUE(dialogs.said.isEmpty()) << dialogs.said.join(QLatin1Char('|')).toStdString();
}

// The name and the date as the server receives them, in two locales.
TEST_F(OnlineScoresTest, NameAndDateAreSentEncodedInTheLocalesForm)
{
    store = openScoreStore((folder / "scores.sqlite").string(), 1);
    std::FILE *logFile = std::fopen((folder / "access.log").c_str(), "w");
    AccessLog log(logFile);
    ScoreServerConfig config = LoopbackServer::defaults();
    config.accessLog = &log;
    server = std::make_unique<LoopbackServer>(*store, onGameDay(config));

    const struct {
        QLocale locale;
        QDate day;
        const char *name;
        const char *sentName;
        const char *sentDate;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), QDate(2026, 12, 14), "A & B", "A%20%26%20B", "12/14/26"},
        {QLocale(QLocale::German, QLocale::Germany), QDate(2027, 1, 5), "J\xC3\xBCrgen", "J%C3%BCrgen", "1.5.27"},
    };
    for (const auto &c : cases) {
        QLocale::setDefault(c.locale);
        serverNow = noonOf(c.day);
        // A game of its own each: a board takes one game once.
        Tmain &main = openGame(QString::fromStdString(server->base()), c.day, 77 + c.day.day()).main();
        finishGame();
        main.setScoreName(QString::fromUtf8(c.name));
        pressSendScore();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !controlsOf(main).panel_cleared->isVisible(); }, 10000)) << c.name;
        // The server writes its log line just after the reply has gone out.
        const std::string expected = std::string("?name=") + c.sentName + "&date=" + c.sentDate + "&score=";
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return testsupport::readFile(folder / "access.log").find(expected) != std::string::npos; }, 10000))
            << testsupport::readFile(folder / "access.log");
    }
    // The log lives in this body: the server that writes into it goes first.
    windows.reset();
    server.reset();
    std::fclose(logFile);
    const auto stored = store->best(10);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_TRUE(stored[0].name == "A & B" || stored[1].name == "A & B");
}

// No answer at all: forty ticks of dots, then "Posting Failed." once; the
// wait panel stays over the buttons.
TEST_F(OnlineScoresTest, ServerThatNeverAnswersFailsAfterFortyTicksOnce)
{
    SilentPort silent;
    Tmain &main = openGame(silent.base()).main();
    client().postLimits.timeout = std::chrono::minutes(5);
    finishGame();
    pressSendScore();
    windows->highscoreController().countdown().stop(); // the test gives the ticks itself
    QStringList captions;
    for (int tick = 0; tick < 40; ++tick) {
        windows->highscoreController().Timer1Timer();
        captions << waitCaption();
    }
    EXPECT_EQ(captions.mid(0, 6), (QStringList{"Posting Score, Please Wait.", "Posting Score, Please Wait..",
                                               "Posting Score, Please Wait...", "Posting Score, Please Wait....",
                                               "Posting Score, Please Wait.....", "Posting Score, Please Wait."}));
    EXPECT_EQ(dialogs.said, postingFailed);
    EXPECT_FALSE(windows->highscoreController().countdown().isActive());
    windows->highscoreController().Timer1Timer();
    EXPECT_EQ(dialogs.said, postingFailed);
    EXPECT_FALSE(main.waitPanelShown()) << "the caption leaves SEND SCORE free again";
    EXPECT_EQ(windows->highscoreController().postStatus()->text(), QString::fromLatin1(noAnswerReason));
    EXPECT_TRUE(controlsOf(main).panel_cleared->isVisible());
    EXPECT_FALSE(windows->highscore().isVisible());
}

// A reply after the fortieth tick still completes the post; CANCEL while
// waiting does not stop it either.
TEST_F(OnlineScoresTest, LateReplyAfterCancelStillShowsTheList)
{
    store = openScoreStore((folder / "scores.sqlite").string(), 1);
    slow = std::make_unique<SlowStore>(*store, std::chrono::milliseconds(1500));
    server = std::make_unique<LoopbackServer>(*slow, onGameDay());
    Tmain &main = openGame(QString::fromStdString(server->base())).main();
    finishGame();
    pressSendScore();
    QTest::mouseClick(controlsOf(main).button_cancel, Qt::LeftButton);
    EXPECT_FALSE(controlsOf(main).panel_cleared->isVisible());
    EXPECT_TRUE(windows->highscoreController().countdown().isActive()) << "CANCEL leaves the countdown running";
    windows->highscoreController().countdown().stop();
    for (int tick = 0; tick < 40; ++tick)
        windows->highscoreController().Timer1Timer();
    EXPECT_EQ(dialogs.said, postingFailed);
    ASSERT_TRUE(QTest::qWaitFor([&] { return windows->highscore().isVisible(); }, 10000));
    EXPECT_EQ(windows->highscoreController().wait().state(), PostWait::State::posted);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageText().contains(QStringLiteral("Guest")); }, 10000));
    EXPECT_EQ(dialogs.said, postingFailed) << "no second message";
}

// An error status or a refused connection fails the post at once, once.
TEST_F(OnlineScoresTest, RefusedPostFailsAtOnce)
{
    store = openScoreStore((folder / "scores.sqlite").string(), 1);
    ScoreServerConfig config = LoopbackServer::defaults();
    config.rateLimit = 1;
    server = std::make_unique<LoopbackServer>(*store, onGameDay(config));
    // Someone at the same address has used up this minute's post.
    httplib::Client other("127.0.0.1", server->port());
    ASSERT_EQ(other.Get("/cgi-bin/quarnelsolo.cgi?name=X&date=1/1/26&score=60&word=CAT&wordscore=30")->status, 200);

    // Our server names its reason by code, and the game says it in its own
    // words; with no server at all there is no code to read.
    const struct {
        QString base;
        QString shown;
    } cases[] = {
        {QString::fromStdString(server->base()), *scoreRefusalSentence(QStringLiteral("rate_limited"))},
        {QStringLiteral("http://127.0.0.1:%1/").arg(freeLoopbackPort()), QString::fromLatin1(noAnswerReason)},
    };
    for (const auto &[base, shown] : cases) {
        dialogs.said.clear();
        Tmain &main = openGame(base).main();
        finishGame();
        pressSendScore();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.said.isEmpty(); }, 10000)) << base.toStdString();
        EXPECT_EQ(dialogs.said, postingFailed);
        EXPECT_FALSE(windows->highscoreController().countdown().isActive());
        EXPECT_FALSE(main.waitPanelShown());
        EXPECT_FALSE(windows->highscoreController().postStatus()->text().isEmpty());
        EXPECT_EQ(windows->highscoreController().postStatus()->text(), shown);
        EXPECT_TRUE(controlsOf(main).panel_cleared->isVisible());
        EXPECT_FALSE(windows->highscore().isVisible());
        EXPECT_EQ(windows->highscoreController().wait().state(), PostWait::State::failed);
    }
    EXPECT_EQ(store->count(), 1);
}

// A refusal with a reason: the status line shows the game's own sentence
// for a reason code it knows, else the server's text, bounded and plain, and
// SEND SCORE posts again, this time taken.
TEST_F(OnlineScoresTest, RefusalShowsTheServersReasonAndSendScoreWorksAgain)
{
    const std::string longReason = "<b>Busy</b>\t" + std::string(300, 'x');
    const struct {
        int status;
        std::string body;
        QString shown;
        std::string code{}; // sent in the reason code's field; none when empty
    } cases[] = {
        {400, "Score not accepted: name is not accepted on this list.\n",
         *scoreRefusalSentence(QStringLiteral("name_refused")), "name_refused"},
        // A newer server's code the game does not know, and a field that
        // holds no code at all.
        {400, "Score not accepted: the moon is full.\n", QStringLiteral("Score not accepted: the moon is full."),
         "moon_full"},
        {429, "Too many posts from your address; try again in a minute.\n",
         QStringLiteral("Too many posts from your address; try again in a minute."), "Rate Limited!"},
        {429, "Too many posts from your address; try again in a minute.\n",
         QStringLiteral("Too many posts from your address; try again in a minute.")},
        {500, "Internal error.\r\nsecond line never shown", QStringLiteral("Internal error.")},
        {503, "", QStringLiteral("The high-score server answered with an error (HTTP 503).")},
        {400, longReason,
         QString::fromStdString(longReason.substr(0, 11) + longReason.substr(12, refusalReasonLimit - 11))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.status);
        MisbehavingServer refusing;
        int posts = 0;
        refusing.http.Get("/cgi-bin/quarnelsolo.cgi", [&](const httplib::Request &, httplib::Response &reply) {
            // The first post is refused; the second is taken.
            const bool first = posts++ == 0;
            reply.status = first ? c.status : 200;
            reply.set_content(first ? c.body : std::string("Score recorded.\n"), "text/plain; charset=utf-8");
            if (first && !c.code.empty())
                reply.set_header("Quarnel-Reason", c.code);
        });
        refusing.start();
        dialogs.said.clear();
        Tmain &main = openGame(refusing.base()).main();
        finishGame();
        pressSendScore();
        QLabel *status = windows->highscoreController().postStatus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.said.isEmpty(); }, 10000));
        EXPECT_EQ(dialogs.said, postingFailed);
        EXPECT_EQ(status->text(), c.shown);
        EXPECT_EQ(status->textFormat(), Qt::PlainText);
        EXPECT_TRUE(status->isVisible());
        EXPECT_FALSE(main.waitPanelShown());

        pressSendScore();
        EXPECT_TRUE(status->text().isEmpty()) << "a new post clears the last reason";
        ASSERT_TRUE(QTest::qWaitFor([&] { return windows->highscore().isVisible(); }, 10000));
        EXPECT_EQ(posts, 2);
        EXPECT_EQ(windows->highscoreController().wait().state(), PostWait::State::posted);
        EXPECT_FALSE(controlsOf(main).panel_cleared->isVisible());
        EXPECT_EQ(dialogs.said, postingFailed) << "no second message";
        windows.reset(); // before the server it talks to
    }
}

// A game that speaks German says why its post was refused in German: its own
// sentence for a code it knows, and for one it does not, the server's line
// as the server wrote it, whatever language that is in.
TEST_F(OnlineScoresTest, ARefusedPostSaysWhyInThePlayersLanguage)
{
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/i18n/quarnelsolo_de")));
    ASSERT_TRUE(QCoreApplication::installTranslator(&german));
    const struct {
        const char *code;
        const char *body;
        QString shown;
    } cases[] = {
        {"name_refused", "Score not accepted: name is not accepted on this list.\n",
         QStringLiteral("Diesen Namen lässt die Liste nicht zu; wähle einen anderen.")},
        {"moon_full", "Score not accepted: the moon is full.\n",
         QStringLiteral("Score not accepted: the moon is full.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        MisbehavingServer refusing;
        refusing.http.Get("/cgi-bin/quarnelsolo.cgi", [&](const httplib::Request &, httplib::Response &reply) {
            reply.status = 403;
            reply.set_content(c.body, "text/plain; charset=utf-8");
            reply.set_header("Quarnel-Reason", c.code);
        });
        refusing.start();
        dialogs.said.clear();
        openGame(refusing.base());
        finishGame();
        pressSendScore();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.said.isEmpty(); }, 10000));
        EXPECT_EQ(dialogs.said, QStringList{QStringLiteral("message: Senden fehlgeschlagen.")});
        EXPECT_EQ(windows->highscoreController().postStatus()->text(), c.shown);
        windows.reset(); // before the server it talks to
    }
    QCoreApplication::removeTranslator(&german);
}

// In play the controller, and with it the reason's line, is made at the
// first SEND SCORE, while the game-over panel is already on screen: the
// reason must show there all the same, in the panel's red, and stay the
// line's accessible text.
TEST_F(OnlineScoresTest, ReasonOfAFailedPostShowsOnThePanelOfARealGame)
{
    MisbehavingServer refusing;
    refusing.http.Get("/cgi-bin/quarnelsolo.cgi", [](const httplib::Request &, httplib::Response &reply) {
        reply.status = 503;
        reply.set_content("Closed for the night.\n", "text/plain; charset=utf-8");
    });
    refusing.start();
    TmainOptions options = gameTestOptions(folder, dialogs);
    options.seed = 77;
    options.wordChecker = &words;
    windows = std::make_unique<GameWindows>(options, refusing.base());
    Tmain &main = windows->main();
#if QS_SELF_UPDATE
    controlsOf(main).updatecheck->setChecked(false);
#endif
    main.show();
    QApplication::setActiveWindow(&main);
    finishGame();
    pressSendScore();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.said.isEmpty(); }, 10000));
    EXPECT_EQ(dialogs.said, postingFailed);
    QLabel *status = windows->highscoreController().postStatus();
    EXPECT_EQ(status->text(), QStringLiteral("Closed for the night."));
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->parentWidget(), controlsOf(main).panel_cleared);
    EXPECT_EQ(status->palette().color(QPalette::WindowText),
              controlsOf(main).label_score1->palette().color(QPalette::WindowText));
    EXPECT_FALSE(status->geometry().intersects(controlsOf(main).button_cancel->geometry()));
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(status);
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("Closed for the night."));
    EXPECT_FALSE(spoken->state().invisible);
    windows.reset(); // before the server it talks to
}

// HIGH SCORE and the menu item show the window at once; the page follows.
TEST_F(OnlineScoresTest, HighScoreButtonAndMenuShowTheWindowAndThenThePage)
{
    store = openScoreStore((folder / "scores.sqlite").string(), 1);
    store->add({"Zed", "1/1/26", 500, "QUARTZ", 55}, 1);
    server = std::make_unique<LoopbackServer>(*store, onGameDay());
    Tmain &main = openGame(QString::fromStdString(server->base())).main();
    controlsOf(main).ViewHighScoreList1->trigger();
    EXPECT_TRUE(windows->highscore().isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageText().contains(QStringLiteral("Zed")); }, 10000));
    QTest::mouseClick(windows->highscore().button_done, Qt::LeftButton);
    EXPECT_FALSE(windows->highscore().isVisible());
    EXPECT_TRUE(pageText().contains(QStringLiteral("Zed"))) << "the page stays for the next showing";

    finishGame();
    QTest::mouseClick(controlsOf(main).button_highscores, Qt::LeftButton);
    EXPECT_TRUE(windows->highscore().isVisible());
    EXPECT_TRUE(controlsOf(main).panel_cleared->isVisible()) << "viewing the list posts nothing";
    EXPECT_EQ(store->count(), 1);
}

// The window as designed: a fixed client area, its parts in place, DONE
// only hides it.
TEST_F(OnlineScoresTest, WindowLayoutAsDesigned)
{
    openGame(QStringLiteral("http://127.0.0.1:9/"));
    Thighscore &list = windows->highscore();
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Quarnel Solo - High Scores"));
    EXPECT_EQ(list.size(), QSize(603, 546));
    EXPECT_EQ(list.minimumSize(), list.maximumSize());
    EXPECT_EQ(list.Image1->geometry(), QRect(11, 8, 90, 90));
    EXPECT_EQ(list.panel_main->geometry(), QRect(112, 1, 481, 514));
    EXPECT_EQ(list.displayhtml->parentWidget(), list.panel_main);
    EXPECT_EQ(list.displayhtml->geometry(), QRect(1, 1, 479, 512));
    EXPECT_EQ(list.button_done->geometry(), QRect(471, 518, 120, 24));
    EXPECT_EQ(list.Label1->pos(), QPoint(8, 528));
    EXPECT_EQ(list.Label1->text(), QStringLiteral("Brisvane Software"));
    EXPECT_EQ(list.URL1->URLType(), TURLType::utnone);
    EXPECT_FALSE(list.isModal());
}

// Links of the page: only web and mail addresses reach the desktop.
TEST_F(OnlineScoresTest, LinksOfThePageAreFiltered)
{
    openGame(QStringLiteral("http://127.0.0.1:9/"));
    Thighscore &list = windows->highscore();
    for (const char *target :
         {"file:///etc/passwd", "javascript:alert(1)", "C:\\Windows\\system32\\cmd.exe", "myapp://run", "#place10",
          "http://www.example.com/", "https://www.example.com/x", "mailto:scores@example.com", "rules.html"})
        list.displayhtmlHotSpotClick(QString::fromUtf8(target));
    EXPECT_EQ(opened, (QStringList{"http://www.example.com/", "https://www.example.com/x", "mailto:scores@example.com",
                                   "http://127.0.0.1:9/counter/rules.html"}));
}

// The same list over https, from a server whose certificate the test's own
// authority signed; the game checks the certificate as it would any other.
TEST_F(OnlineScoresTest, ListComesOverHttpsToo)
{
    const std::string key = (folder / "key.pem").string();
    const std::string certificate = (folder / "cert.pem").string();
    const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1"
                             " -addext subjectAltName=IP:127.0.0.1 -keyout "
                             + key + " -out " + certificate + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(make.c_str()), 0) << "openssl could not make a certificate";
    httplib::SSLServer secure(certificate.c_str(), key.c_str());
    secure.Get("/counter/quarnelsolo.shtml", [](const httplib::Request &, httplib::Response &response) {
        response.set_content(listpage::render({{"Secure", "1/1/26", 90, "ZAX", 40}}), "text/html");
    });
    const int port = secure.bind_to_any_port("127.0.0.1");
    std::thread serving([&secure] { secure.listen_after_bind(); });

    // Not yet trusted: the page is refused, as a stranger's would be.
    openGame(QStringLiteral("https://127.0.0.1:%1/").arg(port));
    QTest::mouseClick(controlsOf(windows->main()).button_highscores, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !client().listBusy(); }, 10000));
    EXPECT_FALSE(pageText().contains(QStringLiteral("Secure")));

    QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
    const QSslConfiguration previous = trusted;
    trusted.addCaCertificates(QString::fromStdString(certificate));
    QSslConfiguration::setDefaultConfiguration(trusted);
    openGame(QStringLiteral("https://127.0.0.1:%1/").arg(port));
    QTest::mouseClick(controlsOf(windows->main()).button_highscores, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pageText().contains(QStringLiteral("Secure")); }, 10000));
    windows.reset();
    QSslConfiguration::setDefaultConfiguration(previous);
    while (!secure.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    secure.stop();
    serving.join();
}

// Replies no game should trust: after each the window shows what it safely
// can, nothing is fetched or opened besides, and the game plays on.
TEST_F(OnlineScoresTest, HostileListPagesAreShownSafelyOrDropped)
{
    MisbehavingServer hostile;
    std::string current;
    hostile.http.Get("/counter/quarnelsolo.shtml", [&current](const httplib::Request &, httplib::Response &response) {
        if (current == "huge") {
            response.set_content(std::string(2 * 1024 * 1024, 'x'), "text/html");
        } else if (current == "trickle") {
            response.set_chunked_content_provider("text/html", [](std::size_t, httplib::DataSink &sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                return sink.write("x", 1);
            });
        } else if (current == "error") {
            response.status = 500;
            response.set_content("<h1>Server Error</h1>", "text/html");
        } else if (current == "bytes") {
            response.set_content(std::string("<h2>Quarnel Solo High Scores</h2><p>ok \xFF\xFE\xC3 end</p>"),
                                 "text/html");
        } else if (current == "other") {
            response.set_content("<html><body><p>Buy now</p></body></html>", "text/html");
        } else {
            response.set_content("<html><head><link rel=stylesheet href=\"http://127.0.0.1:1/s.css\">"
                                 "<script>document.write('ran')</script></head><body>"
                                 "<h2>Quarnel Solo High Scores</h2>"
                                 "<img src=\"/picture.png\"><iframe src=\"/frame.html\"></iframe>"
                                 "<p>Tags page</p><a href=\"file:///etc/passwd\">x</a></body></html>",
                                 "text/html");
        }
    });
    hostile.start();
    openGame(hostile.base());
    client().listLimits.timeout = std::chrono::milliseconds(1500);
    const auto load = [&](const std::string &kind) {
        current = kind;
        const std::size_t before = hostile.asked().size();
        client().fetchList();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !client().listBusy(); }, 10000)) << kind;
        EXPECT_EQ(hostile.asked().size(), before + 1) << kind;
    };

    load("tags");
    EXPECT_TRUE(pageText().contains(QStringLiteral("Tags page")));
    EXPECT_FALSE(pageText().contains(QStringLiteral("ran")));
    load("huge");
    EXPECT_TRUE(pageText().contains(QStringLiteral("Tags page"))) << "a page past 1 MiB is dropped";
    load("trickle");
    EXPECT_TRUE(pageText().contains(QStringLiteral("Tags page"))) << "a page still arriving is given up";
    load("error");
    EXPECT_EQ(pageText(), QStringLiteral("The high-score server answered with an error (HTTP 500)."))
        << "an error page gives a notice, not the page";
    load("other");
    EXPECT_EQ(pageText(), QString::fromLatin1(notAListNotice));
    load("bytes");
    EXPECT_TRUE(pageText().contains(QStringLiteral("ok \uFFFD")));
    EXPECT_TRUE(pageText().endsWith(QStringLiteral(" end")));

    for (const std::string &path : hostile.asked())
        EXPECT_EQ(path, "/counter/quarnelsolo.shtml") << "the viewer fetched something itself";
    EXPECT_TRUE(opened.isEmpty());
    expectGameStillPlays();
    windows.reset(); // closes the game's connections before the server stops
}

// The pages that froze the old viewer for seconds to minutes, or crashed it,
// served by a hostile server while the list window is open: the window's
// event loop keeps turning throughout (the gap between ticks of a 10 ms
// timer stays far below those stalls; the real figure is in the list page
// benchmark), and SIGTERM still ends the game the normal way.
TEST_F(OnlineScoresTest, HostilePagesKeepTheWindowResponsiveAndSigtermEndsIt)
{
    constexpr auto generousGap = std::chrono::milliseconds(1500);
    MisbehavingServer hostile;
    const std::vector<testsupport::HostilePage> pages = testsupport::hostilePages();
    std::size_t current = 0;
    hostile.http.Get("/counter/quarnelsolo.shtml", [&](const httplib::Request &, httplib::Response &response) {
        response.set_content(pages[current].html, "text/html");
    });
    hostile.start();
    openGame(hostile.base());
    Thighscore &list = windows->highscore();
    QTest::mouseClick(controlsOf(windows->main()).button_highscores, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !client().listBusy(); }, 10000));
    ASSERT_TRUE(list.isVisible());

    for (current = 0; current < pages.size(); ++current) {
        const std::string &name = pages[current].name;
        using Clock = std::chrono::steady_clock;
        Clock::time_point last = Clock::now();
        Clock::duration longest{};
        QTimer ticker;
        ticker.setInterval(10);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            const Clock::time_point now = Clock::now();
            longest = std::max(longest, now - last);
            last = now;
        });
        ticker.start();
        list.displayhtml->showNotice(QString());
        ASSERT_TRUE(client().fetchList()) << name;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !client().listBusy() && !pageText().isEmpty(); }, 20000)) << name;
        list.repaint(); // the page laid out and painted, not only handed over
        QTest::qWait(100);
        ticker.stop();
        EXPECT_LT(longest, generousGap) << name << ": the window stood still for "
                                        << std::chrono::duration_cast<std::chrono::milliseconds>(longest).count()
                                        << " ms";
        if (pages[current].isList) {
            EXPECT_EQ(list.displayhtml->table()->model()->rowCount(), static_cast<int>(scorelist::mostRows)) << name;
        } else {
            EXPECT_EQ(pageText(), QString::fromLatin1(notAListNotice)) << name;
            EXPECT_FALSE(pageText().contains(QStringLiteral("deep"))) << name;
        }

        // The end signal goes through the event loop, which is free to take it.
        bool ended = false;
        {
            EndSignals endSignals([&ended] { ended = true; });
            ASSERT_EQ(::raise(SIGTERM), 0);
            EXPECT_TRUE(QTest::qWaitFor([&] { return ended; }, 5000)) << name;
        }
    }
    windows.reset();
}

// The list as a screen reader meets it: the table is a table, its header
// and cells read as the page wrote them, and the window's parts have names.
TEST_F(OnlineScoresTest, ListIsReadableByScreenReaders)
{
    store = openScoreStore((folder / "scores.sqlite").string(), 1);
    store->add({"Zed", "1/1/26", 500, "QUARTZ", 55}, 1);
    store->add({"<b>Amy</b>", "1/2/26", 400, "ZAX", 40}, 2);
    server = std::make_unique<LoopbackServer>(*store, onGameDay());
    Tmain &main = openGame(QString::fromStdString(server->base())).main();
    controlsOf(main).ViewHighScoreList1->trigger();
    ScoreListView &view = *windows->highscore().displayhtml;
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageText().contains(QStringLiteral("Zed")); }, 10000));

    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(view.table());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("High score table"));
    QAccessibleTableInterface *cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 2);
    EXPECT_EQ(cells->columnCount(), 6);
    EXPECT_EQ(cells->columnDescription(4), QStringLiteral("Best Word"));
    const QStringList expected[] = {{"1", "Zed", "1/1/26", "500", "QUARTZ", "55"},
                                    {"2", "<b>Amy</b>", "1/2/26", "400", "ZAX", "40"}};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 6; ++column) {
            QAccessibleInterface *cell = cells->cellAt(row, column);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->text(QAccessible::Name), expected[row][column]) << row << "," << column;
        }
    QAccessibleInterface *viewInterface = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(viewInterface, nullptr);
    EXPECT_EQ(viewInterface->text(QAccessible::Name), QStringLiteral("High scores"));
    const QStringList lines = pageText().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(0), QStringLiteral("Quarnel Solo High Scores"));
    EXPECT_EQ(lines.value(1), QStringLiteral("The best 2 results."));
}

// The links a list page carries are buttons; only those the filter lets
// through to the desktop (web and mail addresses) are shown at all, so no
// button does nothing, and pressing one opens it.
TEST_F(OnlineScoresTest, LinksOfAListPageGoThroughTheFilter)
{
    MisbehavingServer hostile;
    hostile.http.Get("/counter/quarnelsolo.shtml", [](const httplib::Request &, httplib::Response &response) {
        response.set_content("<h2>Quarnel Solo High Scores</h2><p><a href=\"file:///etc/passwd\">local</a>"
                             "<a href=\"rules.html\">Rules &amp; Tips</a><a href=\"javascript:alert(1)\">run</a></p>",
                             "text/html");
    });
    hostile.start();
    openGame(hostile.base());
    QTest::mouseClick(controlsOf(windows->main()).button_highscores, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageText().contains(QStringLiteral("Rules")); }, 10000));
    ScoreListView &view = *windows->highscore().displayhtml;
    EXPECT_FALSE(view.link(3)->isVisible());
    // Shown and read as written, not as a shortcut on "T".
    EXPECT_EQ(QAccessible::queryAccessibleInterface(view.link(0))->text(QAccessible::Name),
              QStringLiteral("Rules & Tips"));
    ASSERT_TRUE(view.link(0)->isVisible());
    for (std::size_t index = 1; index < 3; ++index)
        EXPECT_FALSE(view.link(index)->isVisible()) << index << ": a refused link is not shown";
    EXPECT_FALSE(pageText().contains(QStringLiteral("local"))) << pageText().toStdString();
    EXPECT_FALSE(pageText().contains(QStringLiteral("run"))) << pageText().toStdString();
    QTest::mouseClick(view.link(0), Qt::LeftButton);
    EXPECT_EQ(opened, QStringList{hostile.base() + QStringLiteral("counter/rules.html")});
    windows.reset();
}

// Our server's list with proved results on it: the window shows the page's
// own links, today's board and the proved results only, and not one for
// each row; today's board opens under the service base.
TEST_F(OnlineScoresTest, OwnServersListShowsItsPageLinks)
{
    store = openScoreStore((folder / "scores.sqlite").string(), 1);
    for (const std::uint32_t board : {77u, 78u}) {
        const GameRecord record = recordproof::finderGame(board);
        const auto game = std::get<recordproof::ReplayedGame>(recordproof::replay(record));
        ScoreEntry proved{"Proved" + std::to_string(board), "12/14/26", game.totalscore, game.bestword, game.bestscore};
        proved.board = board;
        proved.record = writeGameRecord(record);
        ASSERT_EQ(store->add(proved, board), ScoreStore::Added::stored);
    }
    server = std::make_unique<LoopbackServer>(*store, onGameDay());
    openGame(QString::fromStdString(server->base()));
    QTest::mouseClick(controlsOf(windows->main()).button_highscores, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageText().contains(QStringLiteral("Proved78")); }, 10000));
    ScoreListView &view = *windows->highscore().displayhtml;
    EXPECT_EQ(view.link(0)->text(), QStringLiteral("Today's board"));
    // The proved results only are the window's own choice, not a link.
    EXPECT_TRUE(view.provedOnlyChoice()->isVisibleTo(&view));
    EXPECT_EQ(view.provedOnlyChoice()->text(), QStringLiteral("Proved results only"));
    EXPECT_FALSE(view.link(1)->isVisibleTo(&view));
    EXPECT_FALSE(view.link(2)->isVisibleTo(&view));
    QTest::mouseClick(view.link(0), Qt::LeftButton);
    EXPECT_EQ(opened, QStringList{QString::fromStdString(server->base()) + QStringLiteral("daily")});
    windows.reset();
}

// "Proved results only" is the window's own choice, shown once: it fetches
// the server's list of proved results into the window, opens no browser,
// and choosing again brings the whole list back.
TEST_F(OnlineScoresTest, ProvedResultsOnlyFiltersTheListInTheWindow)
{
    store = openScoreStore((folder / "scores.sqlite").string(), 1);
    store->add({"Zed", "1/1/26", 500, "QUARTZ", 55}, 1);
    ScoreEntry proved{"Amy", "1/2/26", 400, "ZAX", 40};
    proved.board = 4242;
    proved.record = "proved";
    store->add(proved, 2);
    server = std::make_unique<LoopbackServer>(*store, onGameDay());
    Tmain &main = openGame(QString::fromStdString(server->base())).main();
    controlsOf(main).ViewHighScoreList1->trigger();
    ScoreListView &view = *windows->highscore().displayhtml;
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageText().contains(QStringLiteral("Zed")); }, 10000));

    const QString choice = QStringLiteral("Proved results only");
    EXPECT_EQ(pageText().count(choice), 1) << pageText().toStdString();
    QCheckBox *provedOnly = view.provedOnlyChoice();
    ASSERT_TRUE(provedOnly->isVisible());
    EXPECT_EQ(provedOnly->text(), choice);
    for (std::size_t index = 0; index < scorelist::mostLinks; ++index)
        if (view.link(index)->isVisible()) {
            EXPECT_NE(view.link(index)->text(), choice) << index << ": the choice is no link";
        }

    QTest::mouseClick(provedOnly, Qt::LeftButton, {}, QPoint(6, provedOnly->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pageText().contains(QStringLiteral("Zed")); }, 10000))
        << pageText().toStdString();
    EXPECT_TRUE(pageText().contains(QStringLiteral("Amy")));
    EXPECT_TRUE(pageText().contains(QStringLiteral("The best 1 proved result.")));
    EXPECT_EQ(pageText().count(choice), 1) << pageText().toStdString();
    EXPECT_TRUE(provedOnly->isVisible());
    EXPECT_TRUE(provedOnly->isChecked());
    EXPECT_TRUE(opened.isEmpty()) << opened.join(QLatin1Char(' ')).toStdString();

    // The menu item shows the choice made; unchoosing brings everyone back.
    controlsOf(main).ViewHighScoreList1->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !client().listBusy(); }, 10000));
    EXPECT_FALSE(pageText().contains(QStringLiteral("Zed")));
    QTest::mouseClick(provedOnly, Qt::LeftButton, {}, QPoint(6, provedOnly->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageText().contains(QStringLiteral("Zed")); }, 10000));
    EXPECT_TRUE(opened.isEmpty());

    // Chosen and unchosen while the first list is on its way: the window
    // ends on the whole list, the last choice.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !client().listBusy(); }, 10000));
    provedOnly->setChecked(true);
    provedOnly->setChecked(false);
    for (int settled = 0; settled < 2; ++settled) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !client().listBusy(); }, 10000));
        QTest::qWait(100);
    }
    EXPECT_TRUE(pageText().contains(QStringLiteral("Zed"))) << pageText().toStdString();
    EXPECT_FALSE(pageText().contains(QStringLiteral("proved result"))) << pageText().toStdString();
}

// With no server to answer, the list's pane says so instead of staying
// empty; a list shown before stays when a later fetch fails.
TEST_F(OnlineScoresTest, UnreachableServerLeavesANoticeInThePane)
{
    openGame(QStringLiteral("http://127.0.0.1:9/"));
    controlsOf(windows->main()).ViewHighScoreList1->trigger();
    Thighscore &list = windows->highscore();
    ASSERT_TRUE(list.isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageText() == QString::fromLatin1(listFetchFailedNotice); }, 10000))
        << pageText().toStdString();
    EXPECT_TRUE(list.displayhtml->findChild<QLabel *>(QStringLiteral("notice"))->isVisible());

    scorelist::ScoreList shown;
    shown.heading = "Quarnel Solo High Scores";
    shown.rows.push_back({"1", "Zed", "1/1/26", "500", "QUARTZ", "55"});
    list.showList(shown);
    controlsOf(windows->main()).ViewHighScoreList1->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !client().listBusy(); }, 10000));
    EXPECT_TRUE(pageText().contains(QStringLiteral("Zed"))) << pageText().toStdString();
}

// Link captions too long for their share of the row are cut with an
// ellipsis and read whole from the tool tip and by a screen reader; those
// that fit are shown whole. No caption is clipped.
TEST_F(OnlineScoresTest, LongLinkCaptionsAreWholeOrElidedWithTheirText)
{
    const QString longCaption = QStringLiteral("How the server proves a result, and what a <b>board</b> number is");
    MisbehavingServer hostile;
    hostile.http.Get("/counter/quarnelsolo.shtml", [&](const httplib::Request &, httplib::Response &response) {
        response.set_content("<h2>Quarnel Solo High Scores</h2><p>See also:</p>"
                             "<a href=\"rules.html\">Rules</a>"
                             "<a href=\"proof.html\">"
                                 + longCaption.toHtmlEscaped().toStdString() + "</a><a href=\"more.html\">"
                                 + longCaption.toHtmlEscaped().toStdString() + " (more)</a>",
                             "text/html");
    });
    hostile.start();
    openGame(hostile.base());
    QTest::mouseClick(controlsOf(windows->main()).button_highscores, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageText().contains(QStringLiteral("Rules")); }, 10000));
    ScoreListView &view = *windows->highscore().displayhtml;
    const QString captions[] = {QStringLiteral("Rules"), longCaption, longCaption + QStringLiteral(" (more)")};
    for (std::size_t index = 0; index < 3; ++index) {
        QPushButton *link = view.link(index);
        ASSERT_TRUE(link->isVisible()) << index;
        const QString shown = link->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
        EXPECT_GE(link->width(), link->sizeHint().width()) << index << ": clipped";
        EXPECT_LE(link->geometry().right(), view.width()) << index;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(link)->text(QAccessible::Name), captions[index]) << index;
        if (shown == captions[index]) {
            EXPECT_TRUE(link->toolTip().isEmpty()) << index;
        } else {
            EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << index << ": " << shown.toStdString();
            EXPECT_TRUE(captions[index].startsWith(shown.chopped(1))) << index;
            // The tool tip reads the caption as written, not as markup.
            QTextDocument tip;
            tip.setHtml(link->toolTip());
            EXPECT_EQ(tip.toPlainText(), captions[index]) << index;
        }
    }
    EXPECT_EQ(view.link(0)->text(), QStringLiteral("Rules")) << "a short caption stays whole";
    EXPECT_NE(view.link(1)->text(), longCaption) << "the row cannot hold it whole";

    // Links for the keyboard and screen readers too: Tab reaches them,
    // Return and Space open them, and they are read as links.
    EXPECT_TRUE(view.link(0)->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(view.link(0))->role(), QAccessible::Link);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        view.link(0)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(view.link(0), key);
    }
    const QString rules = hostile.base() + QStringLiteral("counter/rules.html");
    EXPECT_EQ(opened, QStringList({rules, rules}));
    windows.reset();
}

// A 2xx reply larger than a post reply can be, or one that trickles in past
// the wait, is not taken as success.
TEST_F(OnlineScoresTest, HostilePostRepliesFailThePost)
{
    MisbehavingServer hostile;
    std::string current;
    hostile.http.Get("/cgi-bin/quarnelsolo.cgi", [&current](const httplib::Request &, httplib::Response &response) {
        if (current == "huge") {
            response.set_content(std::string(5000, 'x'), "text/plain");
        } else {
            response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink &sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                return sink.write("x", 1);
            });
        }
    });
    hostile.start();
    for (const std::string kind : {"huge", "trickle"}) {
        current = kind;
        dialogs.said.clear();
        Tmain &main = openGame(hostile.base()).main();
        client().postLimits.timeout = std::chrono::milliseconds(1500);
        finishGame();
        pressSendScore();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.said.isEmpty(); }, 10000)) << kind;
        EXPECT_EQ(dialogs.said, postingFailed) << kind;
        EXPECT_TRUE(controlsOf(main).panel_cleared->isVisible()) << kind;
        EXPECT_FALSE(windows->highscore().isVisible()) << kind;
        expectGameStillPlays();
    }
    EXPECT_TRUE(opened.isEmpty());
    windows.reset();
}

} // namespace

// The server's list with proved and unproved results reads in the window as
// its rows, the part heading between them in bold with no place, so that
// the unproved ones are seen to stand apart.
TEST(ScoreListWindow, ShowsTheUnprovedPartsHeadingInBoldBetweenTheParts)
{
    ScoreEntry proved{"Alice", "12/16/26", 400, "ZAX", 40};
    proved.board = 4242;
    const std::vector<ScoreEntry> best{proved, {"Forger", "12/16/26", 1250, "RAZZMATAZZES", 125}};
    const auto read = scorelist::readListPage(listpage::render(best));
    ASSERT_TRUE(read);
    ScoreListView view;
    view.showList(*read);
    const QAbstractItemModel &rows = *view.table()->model();
    ASSERT_EQ(rows.rowCount(), 3);
    EXPECT_EQ(rows.index(1, 1).data().toString(), QString::fromUtf8(listpage::unprovedHeading.data()));
    EXPECT_EQ(rows.index(1, 0).data().toString(), QString());
    EXPECT_TRUE(rows.index(1, 1).data(Qt::FontRole).value<QFont>().bold());
    for (const int row : {0, 2})
        EXPECT_FALSE(rows.index(row, 1).data(Qt::FontRole).value<QFont>().bold()) << row;
    EXPECT_EQ(rows.index(2, 1).data().toString(), QStringLiteral("Forger"));
    EXPECT_EQ(rows.index(2, 0).data().toString(), QStringLiteral("2"));
}
