#include "BestWord.h"
#include "BoardNumberController.h"
#include "DictionaryGuard.h"
#include "FlatPanel.h"
#include "GameCore.h"
#include "GameReviewController.h"
#include "GameReviewWindow.h"
#include "GameTestOptions.h"
#include "MainWindowProbe.h"
#include "GameWindows.h"
#include "KeyboardGame.h"
#include "KeyboardPlay.h"
#include "LetterDraw.h"
#include "Mydict.h"
#include "NameEdit.h"
#include "PictureButton.h"
#include "Tiles.h"
#include "builtinwordlist.h"
#include "TempFolder.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <regex>
#include <sys/stat.h>
#include <set>

namespace {

constexpr unsigned seed = 2026;

class ReviewTest : public ::testing::Test {
protected:
    std::unique_ptr<GameWindows> open(const std::string &settings = {})
    {
        if (!settings.empty())
            folder.write("quarnelsolo.ini", settings);
        TmainOptions options = gameTestOptions(folder, dialogs);
        options.seed = seed;
        options.askBoardNumber = [this]() -> std::optional<QString> { return typedNumber; };
        auto windows = std::make_unique<GameWindows>(options);
        windows->main().show();
        QApplication::setActiveWindow(&windows->main());
        return windows;
    }

    static void key(Tmain &window, int key, const QString &text = {}) { keyboardgame::key(window, key, text); }

    // Types the best word of the board as it stands, steering each letter to
    // the finder's column with Tab, and sends it with Enter. Returns it.
    BestWord playBestWordByKeyboard(Tmain &window) { return keyboardgame::playBestWord(window, finder); }

    // The best word that leaves the tiles of the columns in `kept` alone, so
    // that best words spelled there stay spellable; none when no word does.
    std::optional<BestWord> wordAvoiding(Tmain &window, const std::set<int> &kept) const
    {
        BoardCells board = window.game().board().cells();
        for (int column : kept)
            for (int row = 1; row <= BoardCells::rows; ++row)
                board[column][row] = 0;
        return finder.find(board);
    }

    // Presses Tab in the focused window and says which widget took the focus.
    static QString tabTo()
    {
        QWidget *from = QApplication::focusWidget();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(from, &press);
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    testsupport::TempFolder folder;
    RecordingDialogs dialogs;
    std::optional<QString> typedNumber;
    BestWordFinder finder{builtInWordList().bytes};
};

} // namespace

// A whole seeded game played with the keyboard alone; the game-over panel
// shows the board number and REVIEW opens the ten turns: the best total at
// least the player's, every best word in the list and spellable on its board.
TEST_F(ReviewTest, KeyboardGameThenReviewOfItsTenTurns)
{
    auto windows = open();
    Tmain &window = windows->main();
    key(window, Qt::Key_F2);
    ASSERT_TRUE(window.game().playing());
    EXPECT_EQ(window.game().boardNumber(), seed);
    for (int word = 1; word <= 10; ++word) {
        playBestWordByKeyboard(window);
        ASSERT_EQ(window.game().wordsdone(), word);
    }
    ASSERT_FALSE(window.game().playing());
    EXPECT_TRUE(controlsOf(window).panel_cleared->isVisible());
    EXPECT_EQ(windows->boardNumbers().numberLabel()->text(), QStringLiteral("Board Number %1").arg(seed));

    QTest::mouseClick(windows->review().reviewButton(), Qt::LeftButton);
    GameReviewWindow &review = windows->review().reviewWindow();
    ASSERT_TRUE(review.isVisible());
    const GameReview &shown = review.review();
    ASSERT_EQ(shown.turns.size(), 10u);
    EXPECT_EQ(shown.playerTotal, window.game().totalscore());
    EXPECT_GE(shown.bestTotal, shown.playerTotal);
    EXPECT_EQ(shown.bestTotal, shown.playerTotal) << "every word played was the best one, with no time lost";
    EXPECT_TRUE(review.headerText().startsWith(QStringLiteral("Board Number %1").arg(seed)))
        << review.headerText().toStdString();
    for (std::size_t i = 0; i < shown.turns.size(); ++i) {
        const ReviewedTurn &turn = shown.turns[i];
        ASSERT_TRUE(turn.best) << "turn " << i + 1;
        std::string lower = turn.best->word;
        for (char &ch : lower)
            ch = static_cast<char>(ch - 'A' + 'a');
        EXPECT_TRUE(window.words().dictionary().IsWord(lower)) << turn.best->word;
        EXPECT_TRUE(canSpell(turn.played.board, turn.best->word)) << turn.best->word;
        EXPECT_EQ(cellsTaken(turn.played.board, turn.best->columns).size(), turn.best->word.size());
        EXPECT_GE(turn.bestScore, turn.played.score);
        EXPECT_TRUE(review.turnText(static_cast<int>(i)).contains(QString::fromStdString(turn.played.word)));
    }
    const QImage picture = review.grab().toImage();
    EXPECT_FALSE(picture.isNull());
}

// The option is off at first; switched on, the best word of the board just
// left is shown after each word and the choice is saved after the other keys.
TEST_F(ReviewTest, ShowBestWordAfterEachWordIsAnOptionSavedLast)
{
    {
        auto windows = open();
        Tmain &window = windows->main();
        QAction *option = windows->review().showBestWordAction();
        EXPECT_FALSE(option->isChecked());
        key(window, Qt::Key_F2);
        playBestWordByKeyboard(window);
        EXPECT_TRUE(windows->review().bestWordLabel()->text().isEmpty());

        option->trigger();
        EXPECT_TRUE(window.bestWordWanted());
        const BestWord played = playBestWordByKeyboard(window);
        EXPECT_EQ(
            windows->review().bestWordLabel()->text(),
            QStringLiteral("Best for word 2: %1 : %2").arg(QString::fromStdString(played.word)).arg(played.score + 25));
        window.close();
    }
    const std::string saved = testsupport::readFile(folder / "quarnelsolo.ini");
    EXPECT_NE(saved.find("Update=true\nShowBestWord=yes\n"), std::string::npos) << saved;

    auto reopened = open();
    EXPECT_TRUE(reopened->review().showBestWordAction()->isChecked());
    reopened->review().showBestWordAction()->trigger();
    reopened->main().close();
    EXPECT_NE(testsupport::readFile(folder / "quarnelsolo.ini").find("ShowBestWord=no\n"), std::string::npos);
}

// File > Play Board Number… deals the board of the number typed in; a number
// out of range is refused with a message and starts nothing.
TEST_F(ReviewTest, PlayBoardNumberDealsThatBoard)
{
    auto windows = open();
    Tmain &window = windows->main();
    QAction *play = windows->boardNumbers().playBoardNumberAction();
    const QMenu &file = window.menu(MenuPlace::file);
    ASSERT_GE(file.actions().size(), 2);
    EXPECT_EQ(file.actions().at(1), play);
    EXPECT_EQ(play->text(), QStringLiteral("Play Board Number…"));

    typedNumber = QStringLiteral("99999999999");
    play->trigger();
    EXPECT_FALSE(window.game().playing());
    EXPECT_EQ(dialogs.said,
              QStringList{QStringLiteral("message: Board numbers are whole numbers from 0 to 4294967295.")});
    typedNumber.reset();
    play->trigger();
    EXPECT_FALSE(window.game().playing());

    typedNumber = QStringLiteral(" 123456 ");
    play->trigger();
    ASSERT_TRUE(window.game().playing());
    EXPECT_EQ(window.game().boardNumber(), 123456u);
    auto outcomes = seededOutcomes(123456);
    EXPECT_EQ(window.game().board().cells(), BoardCells::dealt([&] { return tileForOutcome(outcomes()); }));
}

// The review is of a finished game only; before one there is a message.
TEST_F(ReviewTest, ReviewBeforeAnyFinishedGameSaysSo)
{
    auto windows = open();
    QAction *review = windows->review().gameReviewAction();
    EXPECT_EQ(windows->main().menu(MenuPlace::view).actions().last(), review);
    key(windows->main(), Qt::Key_F2);
    review->trigger();
    EXPECT_EQ(dialogs.said, QStringList{QStringLiteral("message: No game has been finished yet.")});
    EXPECT_FALSE(windows->review().reviewWindow().isVisible());
}

// The game-over panel and the review worked by keys alone: the panel's
// keyboard order, Return on REVIEW, the review's turns read as text in
// order, DONE, and Escape closing it; the focus never rests in a hidden box.
TEST_F(ReviewTest, GameOverPanelAndReviewByKeyboardAlone)
{
    auto windows = open();
    Tmain &window = windows->main();
    key(window, Qt::Key_Return); // DONE on the name panel, as the start offers it
    ASSERT_FALSE(controlsOf(window).panel_name->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &window.boardSurface()) << "the board, not a hidden name box";
    key(window, Qt::Key_F2);
    for (int word = 1; word <= 10; ++word)
        playBestWordByKeyboard(window);
    ASSERT_FALSE(window.game().playing());
    ASSERT_TRUE(controlsOf(window).panel_cleared->isVisible());

    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(controlsOf(window).edit_name));
    QStringList order;
    for (int stop = 0; stop < 5; ++stop)
        order << tabTo();
    EXPECT_EQ(order, (QStringList{"button_sendscore", "button_highscores", "button_review", "button_challenge",
                                  "button_cancel"}));
    while (QApplication::focusWidget() != windows->review().reviewButton())
        ASSERT_FALSE(tabTo().isEmpty());
    key(window, Qt::Key_Return);

    GameReviewWindow &review = windows->review().reviewWindow();
    ASSERT_TRUE(review.isVisible());
    QApplication::setActiveWindow(&review);
    QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(&review);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->role(), QAccessible::Dialog);
    EXPECT_EQ(dialog->text(QAccessible::Name), QStringLiteral("Quarnel Solo - Game Review"));
    QStringList spoken;
    for (int i = 0; i < dialog->childCount(); ++i) {
        QAccessibleInterface *child = dialog->child(i);
        if (child->role() == QAccessible::StaticText && !child->state().invisible)
            spoken << child->text(QAccessible::Name);
    }
    ASSERT_EQ(spoken.size(), 11) << spoken.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(spoken.first(), review.headerText());
    const GameReview &shown = review.review();
    for (int turn = 1; turn <= 10; ++turn) {
        const ReviewedTurn &t = shown.turns[static_cast<std::size_t>(turn - 1)];
        EXPECT_EQ(spoken[turn], QStringLiteral("Word %1: %2, %3 points, %4 seconds left. Best word: %5, %6 points.")
                                    .arg(turn)
                                    .arg(QString::fromStdString(t.played.word))
                                    .arg(t.played.score)
                                    .arg(t.played.secondsLeft)
                                    .arg(QString::fromStdString(t.best->word))
                                    .arg(t.bestScore));
    }

    // Tab walks the header, the ten turns and DONE; Return on DONE closes.
    review.activateWindow();
    review.setFocus();
    QWidget *first = review.nextInFocusChain();
    while (first && !(first->focusPolicy() & Qt::TabFocus))
        first = first->nextInFocusChain();
    ASSERT_NE(first, nullptr);
    first->setFocus(Qt::TabFocusReason);
    QStringList stops{QApplication::focusWidget()->objectName()};
    for (int stop = 0; stop < 11; ++stop)
        stops << tabTo();
    EXPECT_EQ(stops.first(), QStringLiteral("review_header"));
    EXPECT_EQ(stops.at(10), QStringLiteral("review_turn10"));
    EXPECT_EQ(stops.last(), QStringLiteral("button_done"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &enter);
    EXPECT_FALSE(review.isVisible());

    // Escape closes it as well.
    windows->review().GameReview1Click();
    ASSERT_TRUE(review.isVisible());
    QApplication::setActiveWindow(&review);
    QTest::keyClick(&review, Qt::Key_Escape);
    EXPECT_FALSE(review.isVisible());
}

// The review opens over the main window and within the screen's work area,
// whole, with DONE.
TEST_F(ReviewTest, ReviewWindowIsPlacedOverTheMainWindowWithinTheScreen)
{
    auto windows = open();
    Tmain &window = windows->main();
    key(window, Qt::Key_F2);
    for (int word = 1; word <= 10; ++word)
        playBestWordByKeyboard(window);
    const QRect area = window.screen()->availableGeometry();
    for (const QPoint place :
         {QPoint(area.left() + 20, area.top() + 20), QPoint(area.right() - 200, area.bottom() - 150)}) {
        windows->review().reviewWindow().hide();
        window.move(place);
        windows->review().GameReview1Click();
        GameReviewWindow &review = windows->review().reviewWindow();
        const QRect frame = review.frameGeometry();
        // A screen smaller than the window shows at least its top-left corner.
        if (frame.width() <= area.width() && frame.height() <= area.height())
            EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y();
        else
            EXPECT_TRUE(area.contains(frame.topLeft())) << frame.x() << "," << frame.y();
        QRect centred = frame;
        centred.moveCenter(window.frameGeometry().center());
        if (area.contains(centred)) {
            EXPECT_LE((frame.center() - centred.center()).manhattanLength(), 2);
        }
        ASSERT_NE(review.doneButton(), nullptr);
        EXPECT_TRUE(review.rect().contains(review.doneButton()->geometry()));
    }
}

// Every best word let go is shown, several at once included, each turn
// exactly once; every way of starting a game clears the line.
TEST_F(ReviewTest, ShowBestWordShowsEveryReleasedWordAndStartsClear)
{
    auto windows = open();
    Tmain &window = windows->main();
    windows->review().showBestWordAction()->trigger();
    QLabel *line = windows->review().bestWordLabel();
    // A board on which the play below holds three best words back at once.
    typedNumber = QStringLiteral("6");
    windows->boardNumbers().playBoardNumberAction()->trigger();
    ASSERT_TRUE(window.game().playing());
    std::set<int> kept; // columns of the best words not shown yet
    std::vector<QString> shown;
    for (int word = 1; word <= 10; ++word) {
        const auto best = finder.find(window.game().board().cells());
        ASSERT_TRUE(best);
        const auto avoiding = wordAvoiding(window, kept);
        // Played so that the board's best word mostly stays spellable and is
        // held back, until no word leaves the kept columns alone.
        keyboardgame::playWord(window, avoiding && avoiding->word.size() >= 3 ? *avoiding : *best);
        ASSERT_EQ(window.game().wordsdone(), word);
        if (avoiding)
            kept.insert(best->columns.begin(), best->columns.end());
        else
            kept.clear();
        if (shown.empty() || shown.back() != line->text())
            shown.push_back(line->text());
    }
    std::multiset<int> turns;
    std::size_t most = 0;
    const std::regex named("Best for word (\\d+): [A-Z]+ : \\d+");
    for (const QString &text : shown) {
        const std::string words = text.toStdString();
        std::size_t here = 0;
        for (auto it = std::sregex_iterator(words.begin(), words.end(), named); it != std::sregex_iterator();
             ++it, ++here)
            turns.insert(std::stoi((*it)[1]));
        most = std::max(most, here);
    }
    EXPECT_EQ(turns, (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_GE(most, 3u) << "several best words were let go at once";

    typedNumber = QStringLiteral("42");
    windows->boardNumbers().playBoardNumberAction()->trigger();
    ASSERT_TRUE(window.game().playing());
    EXPECT_TRUE(line->text().isEmpty()) << line->text().toStdString();
    playBestWordByKeyboard(window);
    key(window, Qt::Key_F2);
    EXPECT_TRUE(line->text().isEmpty()) << "a game started over another clears the line too";
}

// The last finished game's review outlives the run: its record is kept
// beside the settings and the next run reviews the same ten turns, until it
// finishes a game of its own.
TEST_F(ReviewTest, ReviewOfTheLastGameIsKeptForTheNextRun)
{
    GameReview played;
    {
        auto windows = open();
        key(windows->main(), Qt::Key_F2);
        keyboardgame::playToTheEnd(windows->main(), finder);
        windows->review().GameReview1Click();
        played = windows->review().reviewWindow().review();
    }
    const std::string recordText = testsupport::readFile(folder / "quarnelsololastgame.txt");
    EXPECT_TRUE(recordText.starts_with("1." + std::to_string(seed) + ".")) << recordText;
    EXPECT_LE(recordText.size(), 173u);

    auto windows = open();
    windows->review().gameReviewAction()->trigger();
    EXPECT_TRUE(dialogs.said.isEmpty()) << dialogs.said.join('\n').toStdString();
    GameReviewWindow &review = windows->review().reviewWindow();
    ASSERT_TRUE(review.isVisible());
    const GameReview &shown = review.review();
    EXPECT_EQ(shown.boardNumber, played.boardNumber);
    EXPECT_EQ(shown.playerTotal, played.playerTotal);
    EXPECT_EQ(shown.bestTotal, played.bestTotal);
    ASSERT_EQ(shown.turns.size(), 10u);
    for (std::size_t i = 0; i < shown.turns.size(); ++i) {
        EXPECT_EQ(shown.turns[i].played.word, played.turns[i].played.word) << "turn " << i + 1;
        EXPECT_EQ(shown.turns[i].played.board, played.turns[i].played.board) << "turn " << i + 1;
    }
}

// A kept file that is not a whole game (damaged, oversized, a record that
// breaks the rules, not a plain file) is no game: the review says so, the
// start goes on, and the settings and the tally are as they were.
TEST_F(ReviewTest, KeptGameThatIsNoGameIsIgnored)
{
    const std::string settings = "[quarnelsolo]\r\nName=Kim\r\n";
    const struct {
        const char *name;
        std::string text; // the file's text; none: `make` makes something else there
        std::function<void(const std::filesystem::path &)> make;
    } cases[] = {
        {"garbage", "\x01\xff not a record\n", {}},
        {"empty", "", {}},
        {"three turns", "1.2026.123-20.456-20.789-20\n", {}},
        {"a tile that is not free", "1.2026.111111111111-1.1-1.1-1.1-1.1-1.1-1.1-1.1-1.1-1\n", {}},
        {"oversized", "1.2026" + std::string(5000, '.') + "\n", {}},
        {"a folder", {}, [](const auto &path) { std::filesystem::create_directory(path); }},
        {"a fifo", {}, [](const auto &path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path kept = folder / "quarnelsololastgame.txt";
        std::filesystem::remove_all(kept);
        if (c.make)
            c.make(kept);
        else
            folder.write(kept.filename().string(), c.text);
        dialogs.said.clear();
        {
            auto windows = open(settings);
            EXPECT_EQ(windows->main().name(), QStringLiteral("Kim"));
            windows->review().gameReviewAction()->trigger();
            EXPECT_EQ(dialogs.said, QStringList{QStringLiteral("message: No game has been finished yet.")});
            key(windows->main(), Qt::Key_F2);
            EXPECT_TRUE(windows->main().game().playing());
        }
        EXPECT_EQ(readTally(folder / "quarnelsolotally.tld").statisticText(1), "1") << "the tally is kept";
        std::filesystem::remove(folder / "quarnelsolotally.tld");
    }
}

// The review shown, whether REVIEW is pressed at once after the last word or
// once the worker is done, and with Show Best Word After Each Word on from
// some word, is the whole game reviewed at once: the same best words, totals
// and texts, drawn and spoken.
TEST_F(ReviewTest, ReviewIsTheWholeGameReviewedAtOnce)
{
    const struct {
        const char *name;
        const char *board;
        bool lesserWords;   // words that leave the best word's first column alone
        int optionFromWord; // 0: the option stays off
        bool afterTheWorker;
    } cases[] = {
        {"best words, REVIEW at once", "2026", false, 0, false},
        {"lesser words, REVIEW once the worker is done", "123456", true, 0, true},
        {"lesser words, the option on from word 4, REVIEW at once", "42", true, 4, false},
        {"best words, the option on throughout, REVIEW once the worker is done", "7", false, 1, true},
    };
    GameReviewWindow atOnceShown;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto windows = open();
        Tmain &window = windows->main();
        QAction *option = windows->review().showBestWordAction();
        if (option->isChecked())
            option->trigger(); // as the case before left it
        typedNumber = QString::fromLatin1(c.board);
        windows->boardNumbers().playBoardNumberAction()->trigger();
        ASSERT_TRUE(window.game().playing());
        for (int word = 1; word <= 10; ++word) {
            if (word == c.optionFromWord)
                option->trigger();
            const auto best = finder.find(window.game().board().cells());
            ASSERT_TRUE(best);
            const auto lesser = c.lesserWords ? wordAvoiding(window, {best->columns.front()}) : std::nullopt;
            keyboardgame::playWord(window, lesser && lesser->word.size() >= 3 ? *lesser : *best);
            ASSERT_EQ(window.game().wordsdone(), word);
        }
        ASSERT_FALSE(window.game().playing());
        if (c.afterTheWorker) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !windows->review().reviewPending(); }, 10000));
            QTest::mouseClick(windows->review().reviewButton(), Qt::LeftButton);
        } else {
            windows->review().GameReview1Click(); // no event let in, so no result of the worker either
        }
        const GameReview atOnce = reviewGame(window.game().playedTurns(), window.game().boardNumber(), finder);
        if (c.lesserWords) {
            EXPECT_GT(atOnce.bestTotal, atOnce.playerTotal);
        }
        GameReviewWindow &review = windows->review().reviewWindow();
        ASSERT_TRUE(review.isVisible());
        EXPECT_FALSE(windows->review().reviewPending());
        EXPECT_EQ(review.review(), atOnce);
        atOnceShown.showReview(atOnce);
        EXPECT_EQ(review.headerText(), atOnceShown.headerText());
        for (int turn = 0; turn < 10; ++turn) {
            EXPECT_EQ(review.turnText(turn), atOnceShown.turnText(turn)) << "turn " << turn + 1;
            EXPECT_EQ(review.spokenTurn(turn), atOnceShown.spokenTurn(turn)) << "turn " << turn + 1;
        }
    }
}

// The next game started, or one given up, while the finished game's best
// words are still being worked out: REVIEW shows the finished game, never
// the one in play, until the next game is finished. Closing at once after
// the last word is safe and the game is still kept for the next run.
TEST_F(ReviewTest, NextGameOrClosingWhileTheReviewIsWorkedOut)
{
    // The review shown, the window closed again for play to go on.
    const auto reviewed = [](GameWindows &windows) {
        windows.review().GameReview1Click();
        GameReviewWindow &shown = windows.review().reviewWindow();
        GameReview review = shown.review();
        shown.hide();
        QApplication::setActiveWindow(&windows.main());
        return review;
    };
    const auto waitForTheWorker = [](GameWindows &windows) {
        return QTest::qWaitFor([&] { return !windows.review().reviewPending(); }, 10000);
    };
    GameReview closedOn;
    {
        auto windows = open();
        Tmain &window = windows->main();
        key(window, Qt::Key_F2);
        keyboardgame::playToTheEnd(window, finder);
        const GameReview finished = reviewGame(window.game().playedTurns(), window.game().boardNumber(), finder);

        // The next board at once, and a word of it, before any result is in.
        typedNumber = QStringLiteral("99");
        windows->boardNumbers().playBoardNumberAction()->trigger();
        ASSERT_TRUE(window.game().playing());
        playBestWordByKeyboard(window);
        EXPECT_TRUE(waitForTheWorker(*windows));
        EXPECT_EQ(reviewed(*windows), finished) << "the finished game, not the one in play";

        // That game given up after two words; the one after it played out.
        playBestWordByKeyboard(window);
        typedNumber = QStringLiteral("5");
        windows->boardNumbers().playBoardNumberAction()->trigger();
        ASSERT_EQ(window.game().wordsdone(), 0);
        keyboardgame::playToTheEnd(window, finder);
        ASSERT_FALSE(window.game().playing());
        EXPECT_EQ(window.game().boardNumber(), 5u);
        const GameReview next = reviewGame(window.game().playedTurns(), 5, finder);
        EXPECT_TRUE(waitForTheWorker(*windows));
        EXPECT_EQ(reviewed(*windows), next);

        // One more to its end, and the windows closed before its review is in.
        typedNumber = QStringLiteral("77");
        windows->boardNumbers().playBoardNumberAction()->trigger();
        ASSERT_TRUE(window.game().playing());
        keyboardgame::playToTheEnd(window, finder);
        ASSERT_FALSE(window.game().playing());
        closedOn = reviewGame(window.game().playedTurns(), window.game().boardNumber(), finder);
    }
    auto reopened = open();
    EXPECT_EQ(reviewed(*reopened), closedOn) << "kept for the next run";
}
