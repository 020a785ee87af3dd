#pragma once

#include "TallyStatistic.h"
#include "TextGrid.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The player's tally without any window: three statistics and a top ten of
// game totals, all kept as text in a grid of 9 columns and 12 rows, as the
// tally file stores it (docs/formats/tally-grid.md gives the cells).
//
// Row 0 holds the statistics: (1, 0) games started, (2, 0) twelve-letter
// words, (3, 0) the best word and (4, 0) its score. Rows 1 to 10 are the
// places, best first: date, total and name in columns 0 to 2; a total of
// "-1000" marks an empty place. Beside the grid the book keeps each place's
// total as an integer and what the window shows, so that a window or a tool
// only has to copy it.
class TallyBook {
public:
    static constexpr int Columns = 9;
    static constexpr int Rows = 12;
    static constexpr int Places = 10;
    static constexpr int EmptyScore = -1000;
    static constexpr int GamesStarted = tallyColumn(TallyStatistic::gamesStarted);
    static constexpr int TwelveLetterWords = tallyColumn(TallyStatistic::twelveLetterWords);
    static constexpr int BestWord = tallyColumn(TallyStatistic::bestWord);

    // How the row of a place is drawn: the window's own fonts (bold black),
    // plain after a total was offered or the tally reset (regular black), or
    // marked as the newest entry (bold red).
    enum class RowLook { Design, Plain, Newest };

    // The empty tally of a first start.
    TallyBook();

    // Restores the grid from its stored text (the grid text format) and shows
    // it. A stored grid smaller than 9 x 12 is widened to that size; a larger
    // one keeps its extra cells. Throws GridFileError and leaves the book as it
    // was when the text cannot be read.
    void loadText(std::string_view gridText);
    std::string saveText() const;

    // Rebuilds what is shown and the integer totals from the grid.
    void loadtally();

    // Adds one to the integer in a cell and returns the new value. A cell that
    // holds no integer counts from 0, so play goes on with a damaged file.
    int addit(int column, int row);
    // Adds one to statistic `index` (1 games started, 2 twelve-letter words).
    void addtomineincrease(int index);
    // Offers a word for the best-word statistic, held in cells (index, 0) and
    // (index + 1, 0): it replaces the stored word only with a strictly higher
    // score. A stored score that is no integer counts as 0; an index outside
    // the grid changes nothing.
    void addtomineset(int index, int score, const std::string &word);
    // Offers a game total for the top ten; true when it was entered. Clears the
    // mark of the previous entry in every case and marks the new one. A total
    // equal to a listed one goes above it.
    bool checkscore(int score, const std::string &name, const std::string &dateText);
    // The newest entry's player is now called `name`; false when no entry
    // is marked as the newest.
    bool renameNewest(const std::string &name);
    // Back to the empty tally: every statistic "0", ten empty places.
    void reset();

    // What a save writes when the file holds `onDisk` (another copy of the
    // game saved since) where this copy last read or wrote `lastRead`: this
    // copy's changes since then, entry by entry, over the other's. A count
    // takes both copies' additions; the best word is the higher of the two
    // changed ones; a place this copy entered is added among the other's,
    // one it dropped (a reset, a renamed player) is dropped. A tie places
    // this copy's entry above. The rest of `ours` (its other cells, its
    // looks, its newest entry wherever it now stands) is kept.
    static TallyBook merged(const TallyBook &onDisk, const TallyBook &lastRead, const TallyBook &ours);

    const TextGrid &grid() const { return cells; }
    TextGrid &grid() { return cells; }

    // What the labels of statistic 1 to 3 show.
    const std::string &statisticText(int index) const;
    // Place 1 to 10: the total as an integer (EmptyScore when empty) and the
    // texts of its date, name and score labels.
    int score(int place) const;
    const std::string &dateText(int place) const;
    const std::string &nameText(int place) const;
    std::string scoreText(int place) const;
    RowLook look(int place) const;
    // The place marked as the newest entry, 0 for none.
    int newestPlace() const { return newest; }

    // A cell read as a signed decimal 32-bit integer; none for any other text.
    static std::optional<int> cellInteger(std::string_view text);

private:
    void startEmpty();
    void emptyPlaceCells(int row);
    void moveDown(int place);
    void showBestWord(int index);

    TextGrid cells;
    std::array<int, Places + 1> scores{};    // [1..10]
    std::array<std::string, 4> statistics{}; // [1..3], as shown
    int newest = 0;
    bool designFonts = true;
};
