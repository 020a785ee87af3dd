// The longest words stand whole in the windows that list them: a
// twelve-letter word of the widest letter with a three-digit score, in the
// high-score window's table and on the tally's best-word line, measured in
// the fonts those controls use. CTest runs this program at the screen
// scales 1, 1.5 and 2 (QT_SCALE_FACTOR), where rounding differs.
#include "FlatPanel.h"
#include "PictureButton.h"
#include "ScoreListPage.h"
#include "ScoreListView.h"
#include "TempFolder.h"
#include "highscoreform.h"
#include "tallylistform.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const std::string widestWord = "WWWWWWWWWWWW";

scorelist::ScoreList listWith(const std::string &word)
{
    scorelist::ScoreList list;
    list.heading = "Quarnel Solo High Scores";
    list.rows.push_back({"1", "Amy", "12/31/26", "999 \u2713", word, "999"});
    list.rows.push_back({"2", "Zed", "1/1/27", "80", "ZAX", "40"});
    return list;
}

// What a column's cells need, as the table's own delegate sizes them.
int cellsNeed(QTableView *table, int column)
{
    return static_cast<QAbstractItemView *>(table)->sizeHintForColumn(column);
}

} // namespace

TEST(WindowWidths, HighScoreTableShowsTheWidestWordWhole)
{
    Thighscore window(QPixmap(), nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTableView *table = window.displayhtml->table();
    window.showList(listWith("ZAX"));
    const int nameWidth = table->columnWidth(1);
    const QSize designed = window.size();

    window.showList(listWith(widestWord));
    QCoreApplication::processEvents();
    EXPECT_GE(table->columnWidth(4), cellsNeed(table, 4));
    EXPECT_GE(table->columnWidth(4), QFontMetrics(table->font()).horizontalAdvance(QString::fromStdString(widestWord)));
    EXPECT_GE(table->columnWidth(5), cellsNeed(table, 5)) << "the word's three-digit score";
    EXPECT_GE(table->columnWidth(1), nameWidth) << "the names keep their room";
    // Every column lies within the table: none is pushed out of sight.
    EXPECT_LE(table->horizontalHeader()->length(), table->viewport()->width());
    EXPECT_GT(window.width(), designed.width());
    EXPECT_EQ(window.height(), designed.height());
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "still a fixed window";
    EXPECT_LE(window.button_done->geometry().right(), window.width());

    // A later list of short words leaves the window as it is.
    const QSize widened = window.size();
    window.showList(listWith("ZAX"));
    EXPECT_EQ(window.size(), widened);
}

TEST(WindowWidths, TallyShowsTheWidestBestWordWhole)
{
    testsupport::TempFolder folder;
    Ttallylist window(TallylistSetup{folder / "quarnelsolotally.tld", QPixmap(), nullptr, nullptr});
    const QSize designed = window.size();
    window.addtomineset(TallyStatistic::bestWord, 999, widestWord);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const QLabel *best = window.mylabel_[3];
    ASSERT_EQ(best->text(), QStringLiteral("WWWWWWWWWWWW (999)"));
    EXPECT_GE(best->width(), QFontMetrics(best->font()).horizontalAdvance(best->text()));
    // Within the panel's frame, and the panel within the window.
    EXPECT_LE(best->geometry().right(), window.FlatPanel1->width() - 2);
    EXPECT_LE(window.FlatPanel1->geometry().right(), window.width() - 1);
    EXPECT_GT(window.width(), designed.width());
    EXPECT_EQ(window.height(), designed.height());
    // The titles stay centred over the panel.
    for (const QLabel *title : {window.label_myname, window.Label1})
        EXPECT_EQ(title->geometry().center().x(), window.FlatPanel1->rect().center().x())
            << title->objectName().toStdString();
}
