#include "GameFixture.h"

GameTest::GameTest()
    : core(
        GameServices{&window, &window, &window, &window, &dictionary, &tally},
        [this] { return nextOutcome < scriptedOutcomes.size() ? scriptedOutcomes[nextOutcome++] : seeded(); },
        testSupportEmail)
{
    dictionary.acceptAll = true;
}

void GameTest::startGame()
{
    core.button_startClick();
    log.clear();
}

void GameTest::click(int column, int row, MouseButton button)
{
    core.paintbox_boardMouseUp(button, (column - 1) * Board::cellPitch + 20, (row - 1) * Board::cellPitch + 20);
}

void GameTest::spell(const std::string &letters)
{
    int column = 1;
    for (char letter : letters) {
        setTile(column, Board::firstFilledRow, code(letter));
        click(column, Board::firstFilledRow);
        ++column;
    }
}

void GameTest::setTile(int column, int row, int tileCode)
{
    BoardCells cells = core.board().cells();
    cells[column][row] = tileCode;
    core.layBoard(cells);
}

void GameTest::tick(int seconds)
{
    for (int i = 0; i < seconds; ++i)
        core.Timer2Timer();
}

void GameTest::playWord(const std::string &letters, int secondsUsed)
{
    // After a shift the tops of the columns sit one row higher, so each word
    // is spelled on a fresh board of known shape.
    core.createboard();
    spell(letters);
    tick(secondsUsed);
    core.button_doneClick();
}

std::vector<std::string> GameTest::shownWords() const
{
    std::vector<std::string> words;
    for (std::size_t n = 1; n <= 10; ++n)
        if (!window.wordLabels[n].empty())
            words.push_back(window.wordLabels[n]);
    return words;
}
