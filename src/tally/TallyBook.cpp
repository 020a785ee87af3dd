/*
 * Keeps the tally as a grid of text and, beside it, integer totals and display strings derived
 * from that grid. The grid is what gets saved and loaded; loadtally rebuilds the derived values
 * from it, while the methods that record a game or a word update the cells and their derived
 * values side by side. Code that writes cells directly, through grid() or addit, must bring the
 * derived values up to date itself. Merging compares three books cell by cell and entry by entry,
 * writes the outcome into a copy of this copy's grid, and ends with loadtally.
 */
#include "TallyBook.h"

#include "BrisvaneStrgrid.h"
#include "Decimal.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {
const std::string emptyScoreText = std::to_string(TallyBook::EmptyScore);

// Guards the accessors below: scores has a slot 0 and grid row 0 holds statistics, so place 0
// would otherwise read something that is no place.
void checkPlace(int place)
{
    if (place < 1 || place > TallyBook::Places)
        throw std::out_of_range("tally place out of range: " + std::to_string(place));
}
} // namespace

TallyBook::TallyBook()
{
    // The cells must be filled first, because loadtally derives everything else from them.
    startEmpty();
    loadtally();
}

void TallyBook::startEmpty()
{
    cells = TextGrid(Columns, Rows);
    for (int column = 0; column <= 4; ++column)
        cells.setCell(column, 0, "0");
    for (int place = 1; place <= Places; ++place)
        emptyPlaceCells(place);
}

void TallyBook::emptyPlaceCells(int row)
{
    cells.setCell(0, row, "");
    cells.setCell(1, row, emptyScoreText);
    cells.setCell(2, row, "");
}

void TallyBook::loadText(std::string_view gridText)
{
    // Read into a copy: a failed read must not leave half a grid behind.
    TextGrid stored = cells;
    loadgridText(stored, gridText);
    // Widening before the move lets the rest of the class address the 9 x 12 cells without
    // checking the size again.
    stored.setColCount(std::max(stored.colCount(), Columns));
    stored.setRowCount(std::max(stored.rowCount(), Rows));
    cells = std::move(stored);
    designFonts = true;
    newest = 0;
    loadtally();
}

// Only the grid is stored; the newest mark and the choice of fonts are lost between saves, and
// loadText sets both afresh.
std::string TallyBook::saveText() const
{
    return savegridText(cells);
}

void TallyBook::loadtally()
{
    for (int index = GamesStarted; index <= TwelveLetterWords; ++index)
        statistics[index] = cells.cell(index, 0);
    // The best word joins two cells, so "QUARTZ" in (3, 0) and "24" in (4, 0) show as "QUARTZ
    // (24)".
    statistics[BestWord] = cells.cell(BestWord, 0) + " (" + cells.cell(BestWord + 1, 0) + ")";
    for (int place = 1; place <= Places; ++place) {
        if (cells.cell(1, place).empty())
            cells.setCell(1, place, emptyScoreText);
        // A total that is no integer ranks as an empty place, but its text stays in the cell.
        scores[place] = cellInteger(cells.cell(1, place)).value_or(EmptyScore);
    }
}

std::optional<int> TallyBook::cellInteger(std::string_view text)
{
    return decimal::parse<int>(text);
}

int TallyBook::addit(int column, int row)
{
    const int count = cellInteger(cells.cell(column, row)).value_or(0);
    // A count at the top of the range stays there rather than wrapping round.
    const int next = count == std::numeric_limits<int>::max() ? count : count + 1;
    cells.setCell(column, row, std::to_string(next));
    return next;
}

void TallyBook::addtomineincrease(int index)
{
    const int value = addit(index, 0);
    if (index >= GamesStarted && index <= BestWord)
        statistics[index] = std::to_string(value);
}

void TallyBook::addtomineset(int index, int score, const std::string &word)
{
    // The score sits one column to the right of the word, so both columns must exist: in a grid of
    // 9 columns, index 8 is refused.
    if (index < 0 || index + 1 >= cells.colCount())
        return;
    if (cellInteger(cells.cell(index + 1, 0)).value_or(0) >= score)
        return;
    cells.setCell(index, 0, word);
    cells.setCell(index + 1, 0, std::to_string(score));
    showBestWord(index);
}

void TallyBook::showBestWord(int index)
{
    if (index >= GamesStarted && index <= BestWord)
        statistics[index] = cells.cell(index, 0) + " (" + cells.cell(index + 1, 0) + ")";
}

bool TallyBook::checkscore(int score, const std::string &name, const std::string &dateText)
{
    designFonts = false;
    newest = 0;
    int place = 1;
    // Relies on totals standing in descending order. With 300, 200, 200 listed, a new 200 stops at
    // place 2. Empty places hold -1000, so an ordinary total stops at the first of them.
    while (place <= Places && scores[place] > score)
        ++place;
    if (place > Places)
        return false;
    // Runs from the bottom up so that each row is copied before it is overwritten; the old place
    // 10 drops out. For place 10 itself the loop does nothing and the row is simply replaced.
    for (int from = Places - 1; from >= place; --from)
        moveDown(from);
    scores[place] = score;
    cells.setCell(0, place, dateText);
    cells.setCell(1, place, std::to_string(score));
    cells.setCell(2, place, name);
    newest = place;
    return true;
}

bool TallyBook::renameNewest(const std::string &name)
{
    if (newest == 0)
        return false;
    cells.setCell(2, newest, name);
    return true;
}

// Place `from` takes the place under it; what stood there is overwritten.
void TallyBook::moveDown(int from)
{
    // The integer and the three cells move together, or the ranking would no longer match the
    // texts. `from` may be at most Places - 1, since the row below is written.
    scores[from + 1] = scores[from];
    for (int column = 0; column <= 2; ++column)
        cells.setCell(column, from + 1, cells.cell(column, from));
}

namespace {

// A place's date, total and name, as the grid holds them.
using PlaceEntry = std::array<std::string, 3>;

int entryScore(const PlaceEntry &entry)
{
    return TallyBook::cellInteger(entry[1]).value_or(TallyBook::EmptyScore);
}

std::vector<PlaceEntry> entriesOf(const TextGrid &cells)
{
    std::vector<PlaceEntry> entries;
    for (int place = 1; place <= TallyBook::Places; ++place) {
        PlaceEntry entry{cells.cell(0, place), cells.cell(1, place), cells.cell(2, place)};
        // All three signs of emptiness are needed: a place with a date or a name but a damaged
        // total is still an entry and survives a merge.
        if (entry[0].empty() && entry[2].empty() && entryScore(entry) <= TallyBook::EmptyScore)
            continue;
        entries.push_back(std::move(entry));
    }
    return entries;
}

// `from` without one of each of `taken` it holds, in its order.
std::vector<PlaceEntry> without(std::vector<PlaceEntry> from, const std::vector<PlaceEntry> &taken)
{
    // Entries match only when date, total and name are all equal. Duplicates count singly: taking
    // {A} from {A, A, B} leaves {A, B}.
    for (const PlaceEntry &entry : taken)
        if (const auto found = std::find(from.begin(), from.end(), entry); found != from.end())
            from.erase(found);
    return from;
}

// A count's cell: both copies' additions since the last read.
std::string mergedCount(const std::string &onDisk, const std::string &lastRead, const std::string &ours)
{
    if (ours == lastRead)
        return onDisk;
    if (onDisk == lastRead)
        return ours;
    const auto value = [](const std::string &text) -> long long { return TallyBook::cellInteger(text).value_or(0); };
    // With 10 last read, 12 on disk and 13 here, the result is 12 + 13 - 10 = 15. A reset here to
    // 0 against 11 on disk gives 1, the other copy's game since. The sum is taken in long long
    // because it can leave the int range before the clamp.
    const long long total = value(onDisk) + value(ours) - value(lastRead);
    return std::to_string(std::clamp<long long>(total, 0, std::numeric_limits<int>::max()));
}

} // namespace

TallyBook TallyBook::merged(const TallyBook &onDisk, const TallyBook &lastRead, const TallyBook &ours)
{
    // Starting from `ours` keeps its other cells and its fonts, and means the steps below write
    // only what may differ.
    TallyBook result = ours;
    for (const int index : {GamesStarted, TwelveLetterWords})
        result.cells.setCell(
            index, 0,
            mergedCount(onDisk.cells.cell(index, 0), lastRead.cells.cell(index, 0), ours.cells.cell(index, 0)));

    const auto bestOf = [](const TallyBook &book) {
        return std::pair(book.cells.cell(BestWord, 0), book.cells.cell(BestWord + 1, 0));
    };
    const auto diskBest = bestOf(onDisk);
    const auto ourBest = bestOf(ours);
    const bool oursChanged = ourBest != bestOf(lastRead);
    const bool diskChanged = diskBest != bestOf(lastRead);
    const auto scoreOf = [](const std::pair<std::string, std::string> &best) {
        return cellInteger(best.second).value_or(0);
    };
    // If only the disk's best word changed, it is taken even when lower, so another copy's reset
    // holds. If both changed, the disk needs a strictly higher score; a tie keeps ours.
    if (diskChanged && (!oursChanged || scoreOf(diskBest) > scoreOf(ourBest))) {
        result.cells.setCell(BestWord, 0, diskBest.first);
        result.cells.setCell(BestWord + 1, 0, diskBest.second);
    }

    const std::vector<PlaceEntry> ourEntries = entriesOf(ours.cells);
    const std::vector<PlaceEntry> readEntries = entriesOf(lastRead.cells);
    const std::vector<PlaceEntry> added = without(ourEntries, readEntries);
    // The inner call finds the entries this copy dropped since its last read, and the outer one
    // removes them from the disk's list. A renamed entry counts as both: its old form is dropped
    // here and its new form is in `added`.
    std::vector<PlaceEntry> places = without(entriesOf(onDisk.cells), without(readEntries, ourEntries));
    // From the lowest up, each above the first it reaches or ties, so that
    // this copy's own order among equal totals stays as it was.
    for (auto entry = added.rbegin(); entry != added.rend(); ++entry) {
        // Adding 250 to 300, 200 lands before the 200; adding 100 finds nothing to stand above and
        // goes to the end.
        auto at = std::find_if(places.begin(), places.end(),
                               [&](const PlaceEntry &standing) { return entryScore(standing) <= entryScore(*entry); });
        places.insert(at, *entry);
    }
    if (places.size() > static_cast<std::size_t>(Places))
        places.resize(Places);

    // The copied mark refers to a row of `ours`, which may hold another entry after the merge, so
    // it is looked up again by content. It stays 0 if the entry fell below place 10.
    result.newest = 0;
    const std::optional<PlaceEntry> ourNewest =
        ours.newest ? std::optional(PlaceEntry{ours.cells.cell(0, ours.newest), ours.cells.cell(1, ours.newest),
                                               ours.cells.cell(2, ours.newest)})
                    : std::nullopt;
    for (int place = 1; place <= Places; ++place) {
        if (place > static_cast<int>(places.size())) {
            result.emptyPlaceCells(place);
            continue;
        }
        const PlaceEntry &entry = places[static_cast<std::size_t>(place - 1)];
        for (int column = 0; column <= 2; ++column)
            result.cells.setCell(column, place, entry[static_cast<std::size_t>(column)]);
        if (ourNewest && !result.newest && entry == *ourNewest)
            result.newest = place;
    }
    // Until this call the totals and shown statistics are still those of `ours`.
    result.loadtally();
    return result;
}

void TallyBook::reset()
{
    // A loaded grid may have had more than 12 rows; the loops below clear rows 1 to 11 and, in row
    // 0, columns 1 to 8.
    cells.setRowCount(Rows);
    for (int index = GamesStarted; index <= BestWord; ++index)
        statistics[index] = "0";
    for (int column = 1; column < Columns; ++column)
        cells.setCell(column, 0, "0");
    for (int row = 1; row < Rows; ++row)
        emptyPlaceCells(row);
    scores.fill(EmptyScore);
    designFonts = false;
    newest = 0;
}

const std::string &TallyBook::statisticText(int index) const
{
    if (index < GamesStarted || index > BestWord)
        throw std::out_of_range("tally statistic out of range: " + std::to_string(index));
    return statistics[index];
}

int TallyBook::score(int place) const
{
    checkPlace(place);
    return scores[place];
}

const std::string &TallyBook::dateText(int place) const
{
    checkPlace(place);
    return cells.cell(0, place);
}

const std::string &TallyBook::nameText(int place) const
{
    checkPlace(place);
    return cells.cell(2, place);
}

std::string TallyBook::scoreText(int place) const
{
    checkPlace(place);
    // Tests the integer, not the cell, so a place shows blank both for "-1000" and for text that
    // is no integer.
    return scores[place] > EmptyScore ? cells.cell(1, place) : std::string();
}

TallyBook::RowLook TallyBook::look(int place) const
{
    checkPlace(place);
    // The newest mark wins over either font choice. When nothing is marked, newest is 0, which no
    // checked place equals.
    if (place == newest)
        return RowLook::Newest;
    return designFonts ? RowLook::Design : RowLook::Plain;
}
