#include "TallyBook.h"

#include "BrisvaneStrgrid.h"
#include "Decimal.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {
const std::string emptyScoreText = std::to_string(TallyBook::EmptyScore);

void checkPlace(int place)
{
    if (place < 1 || place > TallyBook::Places)
        throw std::out_of_range("tally place out of range: " + std::to_string(place));
}
} // namespace

TallyBook::TallyBook()
{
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
    stored.setColCount(std::max(stored.colCount(), Columns));
    stored.setRowCount(std::max(stored.rowCount(), Rows));
    cells = std::move(stored);
    designFonts = true;
    newest = 0;
    loadtally();
}

std::string TallyBook::saveText() const
{
    return savegridText(cells);
}

void TallyBook::loadtally()
{
    for (int index = GamesStarted; index <= TwelveLetterWords; ++index)
        statistics[index] = cells.cell(index, 0);
    statistics[BestWord] = cells.cell(BestWord, 0) + " (" + cells.cell(BestWord + 1, 0) + ")";
    for (int place = 1; place <= Places; ++place) {
        if (cells.cell(1, place).empty())
            cells.setCell(1, place, emptyScoreText);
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
    while (place <= Places && scores[place] > score)
        ++place;
    if (place > Places)
        return false;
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
    scores[from + 1] = scores[from];
    for (int column = 0; column <= 2; ++column)
        cells.setCell(column, from + 1, cells.cell(column, from));
}

void TallyBook::reset()
{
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
    return scores[place] > EmptyScore ? cells.cell(1, place) : std::string();
}

TallyBook::RowLook TallyBook::look(int place) const
{
    checkPlace(place);
    if (place == newest)
        return RowLook::Newest;
    return designFonts ? RowLook::Design : RowLook::Plain;
}
