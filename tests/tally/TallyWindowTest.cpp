#include "FlatPanel.h"
#include "LZRW1.h"
#include "PictureButton.h"
#include "RecordingDialogs.h"
#include "TallyFile.h"
#include "WinColor.h"
#include "tallylistform.h"
#include "TempFolder.h"

#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::TempFolder;

namespace {

enum class Look { BoldBlack, PlainBlack, BoldRed };

Look lookOf(const QLabel *label)
{
    const bool red = label->palette().color(QPalette::WindowText) == winColor(palette::red);
    const bool black = label->palette().color(QPalette::WindowText) == QColor(Qt::black);
    EXPECT_TRUE(red || black) << label->objectName().toStdString();
    if (red) {
        EXPECT_TRUE(label->font().bold()) << label->objectName().toStdString();
        return Look::BoldRed;
    }
    return label->font().bold() ? Look::BoldBlack : Look::PlainBlack;
}

// How the window draws each look of the book's rows: the design's bold
// black, plain black once a game has ended, and the newest entry in bold red.
Look drawnAs(TallyBook::RowLook look)
{
    switch (look) {
    case TallyBook::RowLook::Design:
        return Look::BoldBlack;
    case TallyBook::RowLook::Plain:
        return Look::PlainBlack;
    case TallyBook::RowLook::Newest:
        return Look::BoldRed;
    }
    return Look::PlainBlack;
}

class TallyWindowTest : public ::testing::Test {
protected:
    std::unique_ptr<Ttallylist> open()
    {
        return std::make_unique<Ttallylist>(TallylistSetup{tallyPath, QPixmap(), &dialogs, nullptr});
    }

    // Every label of place n in the same look.
    static void expectRowLook(const Ttallylist &window, int n, Look look)
    {
        for (const QLabel *label :
             {window.label_num[n], window.label_date[n], window.label_name[n], window.label_high[n]})
            EXPECT_EQ(lookOf(label), look) << label->objectName().toStdString();
    }

    // Every label shows what the window's tally book holds, each row in the
    // look the book gives it; what the book holds is TallyBookTest's.
    static void expectShowsTheBook(const Ttallylist &window)
    {
        const TallyBook &book = window.book();
        for (int index = 1; index <= 3; ++index)
            EXPECT_EQ(window.mylabel_[index]->text().toStdString(), book.statisticText(index)) << "statistic " << index;
        for (int n = 1; n <= TallyBook::Places; ++n) {
            EXPECT_EQ(window.label_date[n]->text().toStdString(), book.dateText(n)) << "place " << n;
            EXPECT_EQ(window.label_name[n]->text().toStdString(), book.nameText(n)) << "place " << n;
            EXPECT_EQ(window.label_high[n]->text().toStdString(), book.scoreText(n)) << "place " << n;
            EXPECT_EQ(window.label_high[n]->property("Tag").toInt(), book.score(n)) << "place " << n;
            expectRowLook(window, n, drawnAs(book.look(n)));
        }
    }

    static QString today() { return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat); }

    TempFolder folder;
    fs::path tallyPath = folder / "quarnelsolotally.tld";
    RecordingDialogs dialogs;
};

// The window stands as designed: caption, client size, framed panel, the
// labels at their places and the two steel-blue buttons.
TEST_F(TallyWindowTest, ControlsStandAtTheirDesignedPlaces)
{
    auto window = open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quarnel Solo - Tally List"));
    EXPECT_EQ(window->size(), QSize(342, 425));
    EXPECT_EQ(window->FlatPanel1->geometry(), QRect(6, 6, 331, 413));
    EXPECT_EQ(window->FlatPanel1->frameColor(), winColor(0x804000));
    EXPECT_EQ(window->label_myname->geometry(), QRect(1, 5, 328, 24));
    EXPECT_EQ(window->label_myname->text(), QStringLiteral("YOUR TALLY LIST"));
    EXPECT_TRUE(window->label_myname->font().underline());
    EXPECT_EQ(window->label_myname->font().pixelSize(), 19);
    EXPECT_EQ(window->Label1->geometry(), QRect(1, 96, 328, 24));
    EXPECT_EQ(window->Label1->text(), QStringLiteral("HIGH SCORES"));

    const QLabel *captions[] = {window->Label9, window->Label2, window->Label3};
    const char *texts[] = {"Total Games:", "12 Letter Words:", "Highest Scoring Word:"};
    const int tops[] = {42, 59, 77};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(captions[i]->text(), QLatin1String(texts[i]));
        EXPECT_EQ(captions[i]->geometry().right() + 1, 189);
        EXPECT_EQ(captions[i]->y(), tops[i]);
        EXPECT_TRUE(captions[i]->alignment() & Qt::AlignRight);
        EXPECT_EQ(window->mylabel_[i + 1]->pos(), QPoint(194, tops[i]));
    }
    for (int n = 1; n <= 10; ++n) {
        const int top = 126 + 24 * (n - 1);
        EXPECT_EQ(window->label_num[n]->text(), QString::number(n) + QLatin1Char('.'));
        EXPECT_EQ(window->label_num[n]->geometry(), QRect(5, top, 24, 16));
        EXPECT_EQ(window->label_date[n]->geometry(), QRect(32, top, 101, 16));
        EXPECT_EQ(window->label_name[n]->geometry(), QRect(136, top, 132, 16));
        EXPECT_EQ(window->label_high[n]->pos(), QPoint(286, top));
        EXPECT_EQ(window->label_num[n]->font().pixelSize(), 13);
    }
    EXPECT_EQ(window->button_resettally->geometry(), QRect(64, 376, 125, 24));
    EXPECT_EQ(window->button_resettally->caption(), QStringLiteral("RESET TALLY"));
    EXPECT_EQ(window->button_done->geometry(), QRect(200, 376, 120, 24));
    EXPECT_EQ(window->button_done->caption(), QStringLiteral("DONE"));
}

// First start without a tally file: the empty tally, every row in the
// design's bold black, and nothing reported.
TEST_F(TallyWindowTest, FirstStartShowsTheEmptyTally)
{
    auto window = open();
    EXPECT_EQ(window->book().saveText(), TallyBook().saveText());
    expectShowsTheBook(*window);
    for (int n = 1; n <= 10; ++n)
        expectRowLook(*window, n, Look::BoldBlack);
    EXPECT_TRUE(dialogs.said.isEmpty());
}

// A finished game with total 57 and the name Guest shows at once, dated
// today in the locale's short form, its row in bold red and the others plain;
// after a restart the same tally shows, every row bold black.
TEST_F(TallyWindowTest, NewEntryIsBoldRedUntilTheNextStart)
{
    auto window = open();
    window->addtomineincrease(TallyStatistic::gamesStarted);
    EXPECT_TRUE(window->checkscore(57, "Guest"));
    EXPECT_EQ(window->label_date[1]->text(), today());
    EXPECT_EQ(window->label_name[1]->text(), QStringLiteral("Guest"));
    expectShowsTheBook(*window);
    expectRowLook(*window, 1, Look::BoldRed);
    for (int n = 2; n <= 10; ++n)
        expectRowLook(*window, n, Look::PlainBlack);
    const std::string played = window->book().saveText();

    window.reset();
    window = open();
    EXPECT_EQ(window->book().saveText(), played);
    expectShowsTheBook(*window);
    for (int n = 1; n <= 10; ++n)
        expectRowLook(*window, n, Look::BoldBlack);
    EXPECT_TRUE(dialogs.said.isEmpty());
}

// A total that misses a full list is refused, yet the rows are drawn again:
// the earlier mark goes at once.
TEST_F(TallyWindowTest, RefusedTotalStillClearsTheMark)
{
    auto window = open();
    for (int total = 40; total <= 130; total += 10)
        window->checkscore(total, "p");
    expectRowLook(*window, 1, Look::BoldRed);
    EXPECT_FALSE(window->checkscore(39, "low"));
    expectShowsTheBook(*window);
    for (int n = 1; n <= 10; ++n)
        expectRowLook(*window, n, Look::PlainBlack);
}

// The statistics follow the game while the window is hidden, each label
// sized to its text.
TEST_F(TallyWindowTest, StatisticsFollowTheGameWhileHidden)
{
    auto window = open();
    ASSERT_FALSE(window->isVisible());
    window->addtomineincrease(TallyStatistic::gamesStarted);
    window->addtomineincrease(TallyStatistic::twelveLetterWords);
    window->addtomineset(TallyStatistic::bestWord, 31, "QUARTZ");
    window->addtomineset(TallyStatistic::bestWord, 31, "ZEBRA");
    EXPECT_EQ(window->mylabel_[3]->text(), QStringLiteral("QUARTZ (31)"));
    expectShowsTheBook(*window);
    for (int index = 1; index <= 3; ++index)
        EXPECT_EQ(window->mylabel_[index]->width(), window->mylabel_[index]->sizeHint().width())
            << "statistic " << index << " sized to its text";
}

// Yes to the question resets the tally, shows it at once and keeps it for
// the next start.
TEST_F(TallyWindowTest, ResetAfterYesEmptiesTheTally)
{
    auto window = open();
    window->addtomineincrease(TallyStatistic::gamesStarted);
    window->addtomineset(TallyStatistic::bestWord, 39, "QUIZ");
    window->checkscore(57, "Guest");
    dialogs.answer = true;
    QTest::mouseClick(window->button_resettally, Qt::LeftButton);
    EXPECT_EQ(dialogs.said, QStringList{QStringLiteral("confirm: Are you sure you want to reset the Tally?")});
    EXPECT_EQ(window->book().score(1), TallyBook::EmptyScore);
    EXPECT_EQ(window->book().statisticText(1), "0");
    expectShowsTheBook(*window);

    window.reset();
    window = open();
    EXPECT_EQ(window->book().score(1), TallyBook::EmptyScore);
    EXPECT_EQ(window->book().statisticText(1), "0");
    expectShowsTheBook(*window);
}

// No (or closing the box) changes nothing.
TEST_F(TallyWindowTest, ResetAfterNoChangesNothing)
{
    auto window = open();
    window->addtomineincrease(TallyStatistic::gamesStarted);
    window->checkscore(57, "Guest");
    const std::string before = window->book().saveText();
    dialogs.answer = false;
    window->button_resetClick();
    EXPECT_EQ(dialogs.said.size(), 1);
    EXPECT_EQ(window->book().saveText(), before);
    EXPECT_EQ(window->mylabel_[1]->text(), QStringLiteral("1"));
    EXPECT_EQ(window->label_high[1]->text(), QStringLiteral("57"));
    expectRowLook(*window, 1, Look::BoldRed);
}

// DONE hides the window.
TEST_F(TallyWindowTest, DoneHidesTheWindow)
{
    auto window = open();
    window->show();
    QTest::mouseClick(window->button_done, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

// A stored score that is no number shows as an empty place: the name and

// The window opens with the focus on DONE, every time: Return closes it and
// asks nothing, and RESET TALLY is reached only by Tab.
TEST_F(TallyWindowTest, OpensWithTheFocusOnDone)
{
    auto window = open();
    for (int showing = 1; showing <= 2; ++showing) {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get())) << showing;
        EXPECT_EQ(window->focusWidget(), window->button_done) << showing;
        QTest::keyClick(window->focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(window->isVisible()) << showing;
        EXPECT_TRUE(dialogs.said.isEmpty()) << "no reset question";
    }
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_Tab);
    EXPECT_EQ(window->focusWidget(), window->button_resettally);
}
// date show, the score does not.
TEST_F(TallyWindowTest, ScoreCellThatIsNoNumberShowsNoScore)
{
    TallyBook stored;
    stored.checkscore(60, "Ann", "d1");
    stored.checkscore(70, "Bob", "d2");
    stored.grid().setCell(1, 2, "sixty");
    TallyFile(tallyPath).save(stored);

    auto window = open();
    EXPECT_EQ(window->label_name[2]->text(), QStringLiteral("Ann"));
    EXPECT_EQ(window->label_high[2]->text(), QString());
    expectShowsTheBook(*window);
}

// A statistic that is no number shows as it is stored and does not fail the
// game's call.
TEST_F(TallyWindowTest, StatisticThatIsNoNumberCountsFromZero)
{
    TallyBook stored;
    stored.grid().setCell(1, 0, "many");
    stored.grid().setCell(2, 0, "");
    TallyFile(tallyPath).save(stored);
    auto window = open();
    EXPECT_EQ(window->mylabel_[1]->text(), QStringLiteral("many"));
    EXPECT_NO_THROW(window->addtomineincrease(TallyStatistic::gamesStarted));
    EXPECT_NO_THROW(window->addtomineincrease(TallyStatistic::twelveLetterWords));
    expectShowsTheBook(*window);
}

// An unreadable tally file is reported with its error's text and where it
// was put; the window starts empty, and the save at exit writes a new file.
TEST_F(TallyWindowTest, UnreadableTallyIsReportedAndKept)
{
    folder.write("quarnelsolotally.tld", "garbage!");
    auto window = open();
    const QString path = QString::fromStdString(tallyPath.string());
    EXPECT_EQ(dialogs.said, QStringList{QStringLiteral("error: ") + path
                                        + QStringLiteral(" : Lzrw1 decompression : this file has no valid header !\n\n"
                                                         "The unreadable file was kept as ")
                                        + path + QStringLiteral(".unreadable; a new tally starts.")});
    EXPECT_EQ(window->book().saveText(), TallyBook().saveText());
    expectShowsTheBook(*window);
    window->addtomineincrease(TallyStatistic::gamesStarted);
    window.reset();
    EXPECT_EQ(readFile(folder / "quarnelsolotally.tld.unreadable"), "garbage!");
    EXPECT_EQ(readTally(tallyPath).statisticText(1), "1");
}

// A grid text that cannot be read is reported with the grid's message.
TEST_F(TallyWindowTest, UnreadableGridTextIsReported)
{
    Tlzrw1 codec;
    codec.CompressMode = TCompressMode::Fast;
    folder.write("quarnelsolotally.tld", codec.CompressMemory("nine\r\n12\r\n"));
    auto window = open();
    ASSERT_EQ(dialogs.said.size(), 1);
    EXPECT_TRUE(dialogs.said.front().startsWith(QStringLiteral("error: Invalid numeric input\n\nThe unreadable file")))
        << dialogs.said.front().toStdString();
}

// Each finished game is written at once, not only at the program's end, so
// a kill loses at most the game in play.
TEST_F(TallyWindowTest, EachFinishedGameIsSavedAtOnce)
{
    auto window = open();
    window->addtomineincrease(TallyStatistic::gamesStarted);
    window->checkscore(57, "Guest");
    EXPECT_EQ(readTally(tallyPath).scoreText(1), "57");
    EXPECT_EQ(readTally(tallyPath).statisticText(1), "1");
    window->checkscore(3, "Guest");
    EXPECT_EQ(readTally(tallyPath).scoreText(2), "3");
    EXPECT_TRUE(dialogs.said.isEmpty());
}

// A save that fails (here --config-dir names a plain file) is reported with
// the path, at a game's end and at exit, and harms nothing; a quiet end only
// prints it.
TEST_F(TallyWindowTest, FailedSavesAreReported)
{
    const fs::path notAFolder = folder.write("config", "plain file");
    const fs::path target = notAFolder / "quarnelsolotally.tld";
    auto window = std::make_unique<Ttallylist>(TallylistSetup{target, QPixmap(), &dialogs, nullptr});
    window->addtomineincrease(TallyStatistic::gamesStarted);
    window->checkscore(57, "Guest");
    window.reset();
    const QString expected = QStringLiteral("error: Unable to write to ") + QString::fromStdString(target.string());
    ASSERT_EQ(dialogs.said.size(), 2);
    for (const QString &said : dialogs.said)
        EXPECT_TRUE(said.startsWith(expected + QLatin1Char('\n'))) << said.toStdString();
    EXPECT_EQ(readFile(notAFolder), "plain file");

    dialogs.said.clear();
    window = std::make_unique<Ttallylist>(TallylistSetup{target, QPixmap(), &dialogs, nullptr});
    window->setQuietEnd();
    window.reset();
    EXPECT_TRUE(dialogs.said.isEmpty());
}

} // namespace
