#include "BrisvaneStrgrid.h"
#include "TallyBook.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Look = TallyBook::RowLook;

// The totals of places 1 to 10 as the book holds them.
std::vector<int> scores(const TallyBook &book)
{
    std::vector<int> all;
    for (int place = 1; place <= TallyBook::Places; ++place)
        all.push_back(book.score(place));
    return all;
}

// A book whose places hold `totals`, best first, entered from the bottom up
// so that each lands where it belongs; names are "p1", "p2", ... by place.
TallyBook bookWith(const std::vector<int> &totals)
{
    TallyBook book;
    for (auto total = totals.rbegin(); total != totals.rend(); ++total)
        book.checkscore(*total, "", "1/2/24");
    for (int place = 1; place <= static_cast<int>(totals.size()); ++place)
        book.grid().setCell(2, place, "p" + std::to_string(place));
    return book;
}

std::string names(const TallyBook &book)
{
    std::string all;
    for (int place = 1; place <= TallyBook::Places; ++place)
        all += (place > 1 ? "," : "") + book.nameText(place);
    return all;
}

const std::vector<int> fullList = {90, 80, 70, 65, 60, 55, 50, 48, 45, 40};

// A first start shows 0, 0, "0 (0)" and ten empty places, and stores the
// grid with "0" in cells (0..4, 0) and "-1000" in each empty place.
TEST(TallyBook, EmptyTallyShowsZerosAndTenEmptyPlaces)
{
    const TallyBook book;
    EXPECT_EQ(book.statisticText(1), "0");
    EXPECT_EQ(book.statisticText(2), "0");
    EXPECT_EQ(book.statisticText(3), "0 (0)");
    EXPECT_EQ(scores(book), std::vector<int>(10, TallyBook::EmptyScore));
    for (int place = 1; place <= TallyBook::Places; ++place) {
        EXPECT_EQ(book.dateText(place), "");
        EXPECT_EQ(book.nameText(place), "");
        EXPECT_EQ(book.scoreText(place), "");
        EXPECT_EQ(book.look(place), Look::Design);
    }
    const TextGrid &grid = book.grid();
    ASSERT_EQ(grid.colCount(), 9);
    ASSERT_EQ(grid.rowCount(), 12);
    for (int column = 0; column < 9; ++column)
        EXPECT_EQ(grid.cell(column, 0), column <= 4 ? "0" : "") << "column " << column;
    EXPECT_EQ(grid.cell(1, 10), "-1000");
    EXPECT_EQ(grid.cell(1, 11), "") << "row 11 is not used";
}

// Entering 57 for Guest puts it at place 1 with its date, marked as newest;
// the other rows lose the design's bold.
TEST(TallyBook, FirstTotalEntersAtPlaceOneMarked)
{
    TallyBook book;
    EXPECT_TRUE(book.checkscore(57, "Guest", "3/14/24"));
    EXPECT_EQ(book.dateText(1), "3/14/24");
    EXPECT_EQ(book.nameText(1), "Guest");
    EXPECT_EQ(book.scoreText(1), "57");
    EXPECT_EQ(book.score(1), 57);
    EXPECT_EQ(book.grid().cell(1, 1), "57");
    EXPECT_EQ(book.look(1), Look::Newest);
    for (int place = 2; place <= TallyBook::Places; ++place) {
        EXPECT_EQ(book.look(place), Look::Plain) << "place " << place;
        EXPECT_EQ(book.scoreText(place), "") << "place " << place;
        EXPECT_EQ(book.score(place), TallyBook::EmptyScore) << "place " << place;
    }
}

// Two games with the same total: the later one takes the higher place.
TEST(TallyBook, EqualTotalGoesAboveTheEarlierOne)
{
    TallyBook book;
    book.checkscore(57, "first", "d1");
    book.checkscore(57, "second", "d2");
    EXPECT_EQ(book.nameText(1), "second");
    EXPECT_EQ(book.nameText(2), "first");
    EXPECT_EQ(book.dateText(2), "d1");
    EXPECT_EQ(book.newestPlace(), 1);
}

// A full list with 45 and 40 at places 9 and 10: 39 is refused but the mark
// goes; 40 enters at place 10 and the old 40 is dropped.
TEST(TallyBook, FullListRefusesBelowTheLastAndReplacesAnEqualLast)
{
    TallyBook book = bookWith(fullList);
    ASSERT_EQ(scores(book), fullList);
    ASSERT_EQ(book.newestPlace(), 1) << "90 was entered last";

    EXPECT_FALSE(book.checkscore(39, "low", "d"));
    EXPECT_EQ(scores(book), fullList);
    EXPECT_EQ(book.newestPlace(), 0);
    for (int place = 1; place <= TallyBook::Places; ++place)
        EXPECT_EQ(book.look(place), Look::Plain) << "the mark of the earlier entry is cleared: place " << place;

    EXPECT_TRUE(book.checkscore(40, "new40", "d"));
    EXPECT_EQ(scores(book), fullList);
    EXPECT_EQ(book.nameText(10), "new40");
    EXPECT_EQ(book.nameText(9), "p9");
    EXPECT_EQ(book.newestPlace(), 10);
}

// A total entered at place 3 moves places 3 to 9 down by one, with their
// dates, names and totals, and drops the old place 10.
TEST(TallyBook, EntryAtPlaceThreeMovesTheRestDown)
{
    TallyBook book = bookWith(fullList);
    EXPECT_TRUE(book.checkscore(75, "new", "today"));
    EXPECT_EQ(scores(book), (std::vector<int>{90, 80, 75, 70, 65, 60, 55, 50, 48, 45}));
    EXPECT_EQ(names(book), "p1,p2,new,p3,p4,p5,p6,p7,p8,p9");
    EXPECT_EQ(book.dateText(3), "today");
    EXPECT_EQ(book.grid().cell(1, 10), "45");
    EXPECT_EQ(book.look(3), Look::Newest);
}

// Counting a game or a twelve-letter word adds one and shows it; the best
// word's score stays as it was.
TEST(TallyBook, CountsAddOneAndLeaveTheBestWord)
{
    TallyBook book;
    book.addtomineset(3, 30, "QUARTZ");
    book.addtomineincrease(1);
    book.addtomineincrease(1);
    book.addtomineincrease(2);
    EXPECT_EQ(book.statisticText(1), "2");
    EXPECT_EQ(book.statisticText(2), "1");
    EXPECT_EQ(book.grid().cell(1, 0), "2");
    EXPECT_EQ(book.grid().cell(4, 0), "30");
    EXPECT_EQ(book.statisticText(3), "QUARTZ (30)");
    EXPECT_EQ(book.addit(7, 0), 1) << "addit counts in any cell";
}

// A stored count that is no number must not stop play: it shows as it is
// stored until the next count, which restarts from 0; so for both counts.
TEST(TallyBook, CountThatIsNoNumberRestartsFromZero)
{
    for (const int index : {1, 2}) {
        for (const char *stored : {"abc", "", "12x", " 5", "99999999999"}) {
            TallyBook book;
            book.grid().setCell(index, 0, stored);
            book.loadtally();
            EXPECT_EQ(book.statisticText(index), stored) << "count " << index;
            book.addtomineincrease(index);
            EXPECT_EQ(book.statisticText(index), "1") << "count " << index << ", stored " << stored;
            EXPECT_EQ(book.grid().cell(index, 0), "1");
        }
    }
    TallyBook top;
    top.grid().setCell(2, 0, "2147483647");
    EXPECT_EQ(top.addit(2, 0), 2147483647) << "the top of the range does not wrap round";
}

// The best word is replaced only by a strictly higher score; a stored score
// that is no number counts as 0.
TEST(TallyBook, BestWordNeedsAStrictlyHigherScore)
{
    struct Case {
        const char *storedScore;
        int offered;
        bool replaces;
    };
    for (const Case &c : std::initializer_list<Case>{
             {"30", 29, false}, {"30", 30, false}, {"30", 31, true}, {"x", 1, true}, {"x", 0, false}}) {
        TallyBook book;
        book.grid().setCell(3, 0, "OLDWORD");
        book.grid().setCell(4, 0, c.storedScore);
        book.addtomineset(3, c.offered, "NEWWORD");
        const std::string expected = c.replaces ? "NEWWORD (" + std::to_string(c.offered) + ")" : std::string("0 (0)");
        EXPECT_EQ(book.statisticText(3), expected) << c.storedScore << " vs " << c.offered;
        EXPECT_EQ(book.grid().cell(3, 0), c.replaces ? "NEWWORD" : "OLDWORD");
    }
    TallyBook book;
    book.addtomineset(8, 50, "NOWHERE");
    EXPECT_EQ(book.saveText(), TallyBook().saveText()) << "an index outside the grid changes nothing";
}

// A reset empties everything; the best word shows "0" until the tally is
// shown afresh from its cells, then "0 (0)".
TEST(TallyBook, ResetEmptiesTheTallyAndShowsBareZero)
{
    TallyBook book = bookWith(fullList);
    book.addtomineincrease(1);
    book.addtomineset(3, 44, "QUIZZES");
    book.grid().setCell(0, 0, "keep");
    book.grid().setCell(2, 11, "spare");
    book.grid().setRowCount(14);
    book.reset();
    for (int index = 1; index <= 3; ++index)
        EXPECT_EQ(book.statisticText(index), "0");
    EXPECT_EQ(scores(book), std::vector<int>(10, TallyBook::EmptyScore));
    EXPECT_EQ(book.newestPlace(), 0);
    for (int place = 1; place <= TallyBook::Places; ++place)
        EXPECT_EQ(book.look(place), Look::Plain) << "place " << place;
    const TextGrid &grid = book.grid();
    EXPECT_EQ(grid.rowCount(), 12);
    EXPECT_EQ(grid.cell(0, 0), "keep");
    for (int column = 1; column < 9; ++column)
        EXPECT_EQ(grid.cell(column, 0), "0");
    for (int row = 1; row <= 11; ++row) {
        EXPECT_EQ(grid.cell(0, row), "");
        EXPECT_EQ(grid.cell(1, row), "-1000");
        EXPECT_EQ(grid.cell(2, row), "");
    }
    book.loadtally();
    EXPECT_EQ(book.statisticText(3), "0 (0)");
}

// A score cell that is no integer counts as an empty place and shows no
// score; its text stays in the grid, moves with its place and is saved again.
TEST(TallyBook, ScoreCellThatIsNoNumberCountsAsEmpty)
{
    TallyBook book = bookWith({70, 60});
    book.grid().setCell(1, 2, "sixty");
    book.loadtally();
    EXPECT_EQ(book.score(2), TallyBook::EmptyScore);
    EXPECT_EQ(book.scoreText(2), "");
    EXPECT_EQ(book.nameText(2), "p2");

    EXPECT_TRUE(book.checkscore(65, "new", "d"));
    EXPECT_EQ(book.nameText(2), "new");
    EXPECT_EQ(book.grid().cell(1, 3), "sixty");
    EXPECT_NE(book.saveText().find("\r\nsixty\r\n"), std::string::npos);

    TallyBook low = bookWith({70, 60});
    low.grid().setCell(1, 2, "sixty");
    low.loadtally();
    EXPECT_TRUE(low.checkscore(10, "low", "d"));
    EXPECT_EQ(low.nameText(2), "low") << "any total beats an empty place";
    EXPECT_EQ(low.grid().cell(1, 3), "sixty");
}

// The stored grid comes back whole; a bad grid text leaves the book as it
// was; a small stored grid is widened so every place can be shown.
TEST(TallyBook, LoadTextRestoresWidensAndRefusesBadText)
{
    TallyBook played = bookWith({70, 60});
    played.addtomineincrease(1);
    TallyBook restored;
    restored.loadText(played.saveText());
    EXPECT_EQ(restored.grid(), played.grid());
    EXPECT_EQ(restored.statisticText(1), "1");
    for (int place = 1; place <= TallyBook::Places; ++place)
        EXPECT_EQ(restored.look(place), Look::Design) << "place " << place;

    EXPECT_THROW(restored.loadText("nine\r\n"), GridFileError);
    EXPECT_EQ(restored.grid(), played.grid());

    TallyBook small;
    small.loadText("3\r\n2\r\n\r\n\r\n\r\n\r\n7\r\n");
    EXPECT_EQ(small.grid().colCount(), 9);
    EXPECT_EQ(small.grid().rowCount(), 12);
    EXPECT_EQ(small.statisticText(2), "7");
    EXPECT_EQ(small.grid().cell(1, 5), "-1000") << "an empty score cell becomes an empty place";
    EXPECT_EQ(small.score(5), TallyBook::EmptyScore);

    TallyBook wide;
    wide.loadText("11\r\n13\r\n");
    EXPECT_EQ(wide.grid().colCount(), 11);
    EXPECT_EQ(wide.grid().rowCount(), 13);
}

TEST(TallyBook, CellIntegerReadsSignedDecimalOnly)
{
    struct Case {
        const char *text;
        std::optional<int> value;
    };
    for (const Case &c : std::initializer_list<Case>{{"57", 57},
                                                     {"-1000", -1000},
                                                     {"+12", 12},
                                                     {"0", 0},
                                                     {"2147483647", 2147483647},
                                                     {"2147483648", std::nullopt},
                                                     {"", std::nullopt},
                                                     {"+", std::nullopt},
                                                     {"+-3", std::nullopt},
                                                     {" 5", std::nullopt},
                                                     {"5 ", std::nullopt},
                                                     {"0x10", std::nullopt}})
        EXPECT_EQ(TallyBook::cellInteger(c.text), c.value) << '"' << c.text << '"';
}

} // namespace

namespace {

// Plays one game into a book as the game does: started, its best word
// offered, its total offered under `name`.
void playGame(TallyBook &book, int total, const std::string &name, int wordScore = 30, const std::string &word = "CAT")
{
    book.addtomineincrease(TallyBook::GamesStarted);
    book.addtomineset(TallyBook::BestWord, wordScore, word);
    book.checkscore(total, name, "1/3/27");
}

} // namespace

// Two copies read the same tally, each plays on, the second saves after the
// first: its save keeps both copies' games, entry by entry.
TEST(TallyBookMerge, BothCopiesGamesAreKept)
{
    TallyBook read = bookWith({300, 100});
    read.grid().setCell(TallyBook::GamesStarted, 0, "5");
    read.grid().setCell(TallyBook::TwelveLetterWords, 0, "1");

    TallyBook other = read; // the first copy, saved already
    playGame(other, 250, "Other", 70, "QUARTZ");
    playGame(other, 50, "Other");
    other.addtomineincrease(TallyBook::TwelveLetterWords);

    TallyBook ours = read;
    playGame(ours, 250, "Ours", 40, "JAZZ");
    playGame(ours, 400, "Ours");

    const TallyBook saved = TallyBook::merged(other, read, ours);
    EXPECT_EQ(saved.statisticText(TallyBook::GamesStarted), "9");
    EXPECT_EQ(saved.statisticText(TallyBook::TwelveLetterWords), "2");
    EXPECT_EQ(saved.statisticText(TallyBook::BestWord), "QUARTZ (70)") << "the higher best word";
    EXPECT_EQ(scores(saved), (std::vector<int>{400, 300, 250, 250, 100, 50, -1000, -1000, -1000, -1000}));
    EXPECT_EQ(names(saved), "Ours,p1,Ours,Other,p2,Other,,,,") << "our tie goes above";
    EXPECT_EQ(saved.newestPlace(), 1) << "our newest entry keeps its mark where it stands";
    EXPECT_EQ(saved.look(1), Look::Newest);

    // Merging again with nothing new on either side changes nothing.
    const TallyBook again = TallyBook::merged(saved, saved, saved);
    EXPECT_EQ(again.grid(), saved.grid());
}

// When only one side changed, that side is what is kept, cell for cell, also
// text that is no number; when neither did, the book is ours as it stands.
TEST(TallyBookMerge, OneSidedChangesAreTakenWhole)
{
    TallyBook read = bookWith({90});
    read.grid().setCell(TallyBook::GamesStarted, 0, "not a count");
    TallyBook other = read;
    playGame(other, 120, "Other");
    const TallyBook fromDisk = TallyBook::merged(other, read, read);
    EXPECT_EQ(fromDisk.grid(), other.grid());

    TallyBook ours = read;
    playGame(ours, 120, "Ours");
    const TallyBook fromUs = TallyBook::merged(read, read, ours);
    EXPECT_EQ(fromUs.grid(), ours.grid());
}

// What this copy dropped is dropped from the file too: a reset empties what
// it had read and keeps the other copy's new games and counts; a renamed
// player's entry is renamed, not doubled. A full list keeps the best ten.
TEST(TallyBookMerge, ResetAndRenameDropWhatThisCopyDropped)
{
    TallyBook read = bookWith({500, 400, 300});
    read.grid().setCell(TallyBook::GamesStarted, 0, "3");
    TallyBook other = read;
    playGame(other, 350, "Other");

    TallyBook reset = read;
    reset.reset();
    const TallyBook afterReset = TallyBook::merged(other, read, reset);
    EXPECT_EQ(names(afterReset), "Other,,,,,,,,,");
    EXPECT_EQ(afterReset.statisticText(TallyBook::GamesStarted), "1");

    TallyBook renamed = read;
    playGame(renamed, 450, "Guest");
    TallyBook savedOnce = TallyBook::merged(read, read, renamed); // the game's own save
    savedOnce.renameNewest("Zoe");
    const TallyBook afterRename = TallyBook::merged(other, renamed, savedOnce);
    EXPECT_EQ(names(afterRename), "p1,Zoe,p2,Other,p3,,,,,");

    TallyBook full = bookWith({100, 90, 80, 70, 60, 50, 40, 30, 20, 10});
    TallyBook otherFull = full;
    playGame(otherFull, 55, "Other");
    TallyBook oursFull = full;
    playGame(oursFull, 95, "Ours");
    EXPECT_EQ(scores(TallyBook::merged(otherFull, full, oursFull)),
              (std::vector<int>{100, 95, 90, 80, 70, 60, 55, 50, 40, 30}));
}
