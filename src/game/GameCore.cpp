#include "GameCore.h"

#include "Scoring.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace {

const GameServices &checked(const GameServices &services)
{
    if (!services.canvas || !services.screen || !services.clock || !services.sound || !services.dictionary)
        throw std::invalid_argument("GameCore needs every one of its services");
    return services;
}

OutcomeSource checked(OutcomeSource draws)
{
    if (!draws)
        throw std::invalid_argument("GameCore needs a source of letter draws");
    return draws;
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
    : services(checked(given)), supportEmail(std::move(supportAddress)), rules(checked(std::move(draws)))
{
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
    chooseBoardNumber(number);
    StartGame1Click();
}

void GameCore::chooseBoardNumber(std::uint32_t number)
{
    if (numbers)
        chosenNumber = number;
}

void GameCore::renameFinishedGame(const std::string &name)
{
    if (rules.playing() || !rules.scores().gameComplete())
        return;
    offerToTally([&](TallyRecorder &tally) { tally.renameLastEntry(name); });
    reportTallyTrouble();
}

void GameCore::programStart()
{
    clearall();
    rules.setSecondsLeft(0);
    services.clock->start();
}

void GameCore::paintbox_boardPaint()
{
    picture.paintbox_boardPaint();
}

void GameCore::paintbox_boardMouseUp(MouseButton button, int x, int y)
{
    if (!rules.playing())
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
    showTake(rules.take(cell));
}

void GameCore::image_word12Click(int slot)
{
    showGiveBack(rules.giveBack(slot));
}

void GameCore::button_clearClick()
{
    if (!rules.playing())
        return;
    services.sound->playsounds(Sound::clear);
    pressclear();
}

void GameCore::button_doneClick()
{
    pressdone();
}

void GameCore::button_startClick()
{
    clearall();
    services.screen->hidePanel(Panel::panel_wait);
    services.screen->hidePanel(Panel::panel_name);
    services.screen->hidePanel(Panel::panel_cleared);
    offerToTally([](TallyRecorder &tally) { tally.addtomineincrease(TallyStatistic::gamesStarted); });
    services.sound->playsounds(Sound::turn);
    services.screen->setText(TextLabel::label_name, texts().greeting(services.screen->playerName()));
    if (numbers) {
        rules.start(chosenNumber ? *chosenNumber : numbers->next());
        chosenNumber.reset();
    } else {
        rules.start();
    }
    picture.drawDeal();
    services.clock->start();
    reportTallyTrouble();
}

void GameCore::StartGame1Click()
{
    button_startClick();
    services.screen->hidePanel(Panel::panel_cleared);
}

void GameCore::Timer2Timer()
{
    const ClockTick tick = rules.tick();
    GameScreen &screen = *services.screen;
    if (tick.ranOut) {
        screen.setTimerBarWidth(0);
        services.clock->stop();
        screen.setText(TextLabel::label_timer, texts().clock(0));
        return;
    }
    screen.setTimerBarWidth(GameClock::barPixelsPerSecond * tick.secondsLeft);
    screen.setText(TextLabel::label_timer, texts().clock(tick.secondsLeft));
    play(tick.sound);
}

int GameCore::randomletter()
{
    return rules.drawLetter();
}

void GameCore::createboard()
{
    rules.deal();
    picture.drawDeal();
}

void GameCore::movetilesup()
{
    rules.shift();
    picture.drawShift();
}

void GameCore::fillspace(int column, int row)
{
    picture.fillspace(column, row);
}

void GameCore::clearletter(int n)
{
    showGiveBack(GiveBackChange{{rules.putBack(n)}, std::nullopt});
}

void GameCore::pressclear()
{
    showGiveBack(rules.giveBackAll());
}

void GameCore::clearall()
{
    rules.clear();
    for (int n = 1; n <= WordLine::slotCount; ++n)
        services.screen->clearSlot(n);
    picture.eraseAll();
    for (int n = 1; n <= Scoresheet::wordsPerGame; ++n)
        services.screen->setWordLabel(n, "");
    services.screen->setText(TextLabel::label_score, texts().totalScore(0));
}

void GameCore::pressdone()
{
    const SubmitChange change =
        rules.submit([this](const std::string &word) { return services.dictionary->IsWord(word); });
    switch (change.outcome) {
    case SubmitOutcome::ignored:
        return;
    case SubmitOutcome::tooShort:
        services.screen->showMessage(texts().wordTooShort());
        break;
    case SubmitOutcome::overfull:
        services.screen->showMessage(internalError(10002));
        showGiveBack(GiveBackChange{change.returned, std::nullopt});
        break;
    case SubmitOutcome::holeInWord:
        services.screen->showMessage(internalError(10001));
        break;
    case SubmitOutcome::unknownWord:
        break;
    case SubmitOutcome::accepted:
        showAccepted(change);
        reportTallyTrouble();
        return;
    }
    play(change.sound);
}

void GameCore::showTake(const TakeChange &change)
{
    if (change.outcome == TakeOutcome::taken) {
        services.screen->showSlotTile(change.slot, change.code);
        picture.fillspace(change.cell.column, change.cell.row);
    }
    play(change.sound);
}

void GameCore::showGiveBack(const GiveBackChange &change)
{
    for (const ReturnedTile &tile : change.returned) {
        services.screen->clearSlot(tile.slot);
        picture.draw(tile.cell, tile.code);
    }
    play(change.sound);
}

void GameCore::showAccepted(const SubmitChange &change)
{
    services.clock->stop();
    if (change.letters == WordLine::slotCount)
        offerToTally([](TallyRecorder &tally) { tally.addtomineincrease(TallyStatistic::twelveLetterWords); });
    services.screen->setWordLabel(change.wordNumber, wordAndScore(change.word, change.score));
    offerToTally(
        [&](TallyRecorder &tally) { tally.addtomineset(TallyStatistic::bestWord, change.score, change.word); });
    services.screen->setText(TextLabel::label_score, texts().totalScore(totalscore()));
    for (int n = 1; n <= WordLine::slotCount; ++n)
        services.screen->clearSlot(n);
    play(change.sound);
    if (change.gameOver) {
        endGame();
    } else {
        picture.drawShift();
        services.clock->start();
    }
    wordAccepted.call(rules.playedTurns().back());
}

void GameCore::play(const std::optional<Sound> &sound)
{
    if (sound)
        services.sound->playsounds(*sound);
}

void GameCore::endGame()
{
    GameScreen &screen = *services.screen;
    const Scoresheet &sheet = rules.scores();
    screen.setText(TextLabel::Label1, texts().gameOver());
    screen.setText(TextLabel::label_score1, texts().finalScore(sheet.totalscore));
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
    return texts().internalError(number, supportEmail);
}

const GameTexts &GameCore::texts() const
{
    return services.texts ? *services.texts : GameTexts::english();
}
