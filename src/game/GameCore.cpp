#include "GameCore.h"

#include "Tiles.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace {

constexpr int shortestWord = 3;

const GameServices &checked(const GameServices &services)
{
    if (!services.canvas || !services.screen || !services.clock || !services.sound || !services.dictionary)
        throw std::invalid_argument("GameCore needs every one of its services");
    return services;
}

// An error box ends its text with a full stop unless it already ends in punctuation.
std::string asErrorText(std::string text)
{
    if (text.empty() || (text.back() != '.' && text.back() != '!' && text.back() != '?'))
        text += '.';
    return text;
}

} // namespace

GameCore::GameCore(GameServices given, OutcomeSource draws, std::string supportAddress)
    : services(checked(given)), outcomes(std::move(draws)), supportEmail(std::move(supportAddress)),
      cells(*given.canvas), line(cells, *given.screen, *given.sound), clock(*given.clock, *given.screen, *given.sound)
{
    if (!outcomes)
        throw std::invalid_argument("GameCore needs a source of letter draws");
}

void GameCore::setTally(TallyRecorder &tally)
{
    services.tally = &tally;
}

void GameCore::dealBoardNumbers(BoardNumbers given)
{
    numbers = given;
}

void GameCore::playBoardNumber(std::uint32_t number)
{
    if (!numbers)
        return;
    chosenNumber = number;
    StartGame1Click();
}

std::optional<GameRecord> GameCore::record() const
{
    if (!currentNumber)
        return std::nullopt;
    GameRecord made{*currentNumber, {}};
    for (const PlayedTurn &turn : turns)
        made.turns.push_back(RecordedTurn{turn.columns, turn.secondsLeft});
    return made;
}

void GameCore::programStart()
{
    clearall();
    clock.startWith(0);
}

void GameCore::paintbox_boardPaint()
{
    cells.paintbox_boardPaint();
}

void GameCore::paintbox_boardMouseUp(MouseButton button, int x, int y)
{
    if (!isPlaying)
        return;
    if (button == MouseButton::right) {
        pressdone();
        return;
    }
    if (const auto cell = Board::cellAt(x, y))
        takeTile(*cell);
}

void GameCore::takeTile(Cell cell)
{
    if (isPlaying && cells.mayTake(cell))
        line.addTile(cell);
}

void GameCore::image_word12Click(int slot)
{
    if (isPlaying)
        line.clickSlot(slot);
}

void GameCore::button_clearClick()
{
    if (!isPlaying)
        return;
    services.sound->playsounds(Sound::clear);
    pressclear();
}

void GameCore::button_doneClick()
{
    if (isPlaying)
        pressdone();
}

void GameCore::button_startClick()
{
    clearall();
    services.screen->hidePanel(Panel::panel_wait);
    services.screen->hidePanel(Panel::panel_name);
    services.screen->hidePanel(Panel::panel_cleared);
    offerToTally([](TallyRecorder &tally) { tally.addtomineincrease(TallyStatistic::gamesStarted); });
    isPlaying = true;
    services.sound->playsounds(Sound::turn);
    services.screen->setText(TextLabel::label_name, "Good Luck " + services.screen->playerName());
    if (numbers) {
        currentNumber = chosenNumber ? *chosenNumber : numbers->next();
        chosenNumber.reset();
        outcomes = seededOutcomes(*currentNumber);
    }
    createboard();
    turns.clear();
    turnBoard = cells.cells();
    sheet = Scoresheet{};
    clock.startWith(GameClock::secondsPerWord);
    reportTallyTrouble();
}

void GameCore::StartGame1Click()
{
    button_startClick();
    services.screen->hidePanel(Panel::panel_cleared);
}

void GameCore::Timer2Timer()
{
    clock.tick();
}

int GameCore::randomletter()
{
    return tileForOutcome(outcomes());
}

void GameCore::createboard()
{
    cells.createboard([this] { return randomletter(); });
}

void GameCore::movetilesup()
{
    cells.movetilesup([this] { return randomletter(); });
}

void GameCore::fillspace(int column, int row)
{
    cells.fillspace(column, row);
}

void GameCore::clearletter(int n)
{
    line.clearletter(n);
}

void GameCore::pressclear()
{
    line.pressclear();
}

void GameCore::clearall()
{
    line.emptySlots();
    cells.clear();
    for (int n = 1; n <= Scoresheet::wordsPerGame; ++n)
        services.screen->setWordLabel(n, "");
    services.screen->setText(TextLabel::label_score, totalScoreText(0));
}

void GameCore::pressdone()
{
    if (!isPlaying)
        return;
    if (line.lettercount < shortestWord) {
        services.screen->showMessage("Word must be at least three letters.");
        services.sound->playsounds(Sound::invalid);
        return;
    }
    if (line.lettercount > WordLine::slotCount) {
        services.screen->showMessage(internalError(10002));
        pressclear();
        return;
    }
    const auto spelled = line.spell();
    if (!spelled) {
        services.screen->showMessage(internalError(10001));
        return;
    }
    if (!services.dictionary->IsWord(spelled->word)) {
        services.sound->playsounds(Sound::invalid);
        return;
    }
    acceptWord(*spelled);
    reportTallyTrouble();
}

void GameCore::acceptWord(const SpelledWord &spelled)
{
    const int secondsLeft = clock.stop();
    const int letters = line.lettercount;
    if (letters == WordLine::slotCount)
        offerToTally([](TallyRecorder &tally) { tally.addtomineincrease(TallyStatistic::twelveLetterWords); });
    const int score = wordScore(spelled.letterSum, secondsLeft, letters);
    const std::string word = capitals(spelled.word);
    // The word line knows where each of its tiles came from; a tile put back
    // has already left it, so these are exactly the takes that made the word.
    std::vector<int> columns;
    for (int slot = 1; slot <= letters; ++slot)
        columns.push_back(line.slotsource[static_cast<std::size_t>(slot)].column);
    turns.push_back(PlayedTurn{turnBoard, word, score, secondsLeft, std::move(columns)});
    sheet.record(word, score);
    services.screen->setWordLabel(sheet.wordsdone, wordAndScore(word, score));
    offerToTally([&](TallyRecorder &tally) { tally.addtomineset(TallyStatistic::bestWord, score, word); });
    services.screen->setText(TextLabel::label_score, totalScoreText(sheet.totalscore));
    line.emptySlots();
    services.sound->playsounds(Sound::goodword);
    if (sheet.gameComplete()) {
        endGame();
    } else {
        movetilesup();
        turnBoard = cells.cells();
        clock.startWith(GameClock::secondsPerWord);
    }
    for (const auto &handler : wordAccepted)
        handler(turns.back());
}

void GameCore::endGame()
{
    isPlaying = false;
    GameScreen &screen = *services.screen;
    screen.setText(TextLabel::Label1, "Game Over");
    screen.setText(TextLabel::label_score1, "Your " + totalScoreText(sheet.totalscore));
    screen.setText(TextLabel::label_bestword, wordAndScore(sheet.bestword, sheet.bestscore));
    offerToTally([&](TallyRecorder &tally) { tally.checkscore(sheet.totalscore, screen.playerName()); });
    screen.showSendScore();
    screen.showPanel(Panel::panel_cleared);
    services.sound->playsounds(Sound::gameover);
}

// A failing tally call must not leave a start or a submission half done: the
// operation goes on without that update and the error is shown at its end.
template <class Call>
void GameCore::offerToTally(Call call)
{
    if (!services.tally)
        return;
    try {
        call(*services.tally);
    } catch (const std::exception &error) {
        if (tallyTrouble.empty())
            tallyTrouble = asErrorText(error.what());
    }
}

void GameCore::reportTallyTrouble()
{
    if (tallyTrouble.empty())
        return;
    const std::string text = std::exchange(tallyTrouble, std::string{});
    services.screen->showMessage(text);
}

std::string GameCore::internalError(int number) const
{
    return "Error QuarnelSolo " + std::to_string(number) + " - Contact Brisvane at " + supportEmail;
}
