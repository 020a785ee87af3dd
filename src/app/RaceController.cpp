#include "RaceController.h"

#include "GameCore.h"
#include "MainLayout.h"
#include "MainWindowSeams.h"
#include "NameEdit.h"
#include "RaceCountdown.h"
#include "RaceSession.h"
#include "RaceStrip.h"
#include "RaceTexts.h"
#include "RaceWindow.h"
#include "RefusalSentences.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

namespace {

RaceLine shownLine(racing::LineState line)
{
    switch (line) {
    case racing::LineState::idle:
        return RaceLine::idle;
    case racing::LineState::connecting:
        return RaceLine::connecting;
    case racing::LineState::live:
        return RaceLine::live;
    case racing::LineState::reconnecting:
        return RaceLine::reconnecting;
    case racing::LineState::closed:
        break;
    }
    return RaceLine::closed;
}

bool begun(const race::RoomSnapshot &room)
{
    return (room.state == race::RoomState::countdown || room.state == race::RoomState::running) && room.board
           && room.startAt;
}

bool over(const race::RoomSnapshot &room)
{
    return room.state == race::RoomState::finished || room.state == race::RoomState::expired;
}

const race::RacerShown *racerOf(const race::RoomSnapshot &room, std::optional<int> you)
{
    if (!you)
        return nullptr;
    for (const race::RacerShown &racer : room.racers)
        if (racer.racer == *you)
            return &racer;
    return nullptr;
}

} // namespace

// A function, not a constant: nothing of the race is made before its first use.
QString RaceController::resultElsewhere()
{
    return tr("The result is on the race's standings and the board's page.");
}

QAction *RaceController::addMenuItem(QMenu &file, QAction *after, QWidget &owner)
{
    auto *item = new QAction(tr("Race a Friend…"), &owner);
    item->setObjectName(QStringLiteral("RaceAFriend1"));
    const QList<QAction *> items = file.actions();
    const qsizetype at = after ? items.indexOf(after) : -1;
    file.insertAction(at >= 0 && at + 1 < items.size() ? items.at(at + 1) : nullptr, item);
    return item;
}

RaceController::RaceController(WindowSeam &window, PlayAreaSeam &area, GameOverSeam &over, const QPixmap &background,
                               const QString &serviceBase, racing::SessionBounds bounds)
    : QObject(nullptr), main(window), playArea(area), gameOver(over),
      raceSession(std::make_unique<racing::RaceSession>(serviceBase, bounds)),
      raceWindow(std::make_unique<RaceWindow>(background, serviceBase, &window.topWindow()))
{
    // The program ends with the main window, even while this one is open.
    raceWindow->setAttribute(Qt::WA_QuitOnClose, false);
    raceStrip = new RaceStrip(&playArea.clientArea());
    raceStrip->setGeometry(mainlayout::client::raceStrip);
    raceStrip->hide();
    raceCountdown = new RaceCountdown(&playArea.boardSurface());
    countdownTimer = new QTimer(this);
    countdownTimer->setSingleShot(true);
    countdownTimer->setTimerType(Qt::PreciseTimer);
    connect(countdownTimer, &QTimer::timeout, this, &RaceController::tickCountdown);

    racing::RaceSession &session = *raceSession;
    connect(&session, &racing::RaceSession::ticketTaken, this, &RaceController::onTicket);
    connect(&session, &racing::RaceSession::roomChanged, this, &RaceController::onRoom);
    connect(&session, &racing::RaceSession::lineChanged, this, &RaceController::onLine);
    connect(&session, &racing::RaceSession::requestRefused, this, &RaceController::onRefused);
    connect(&session, &racing::RaceSession::turnRefused, this,
            [this](int seq, const QString &code, const QString &message) { onTurnRefused(seq, shown(code, message)); });

    connect(raceWindow.get(), &RaceWindow::createRequested, this,
            [this](std::optional<std::uint32_t> board, const QString &name) {
                takeName(name);
                raceSession->create(name, board);
            });
    connect(raceWindow.get(), &RaceWindow::joinRequested, this, [this](const QString &room, const QString &name) {
        takeName(name);
        raceSession->join(room, name);
    });
    connect(raceWindow.get(), &RaceWindow::startRequested, &session, &racing::RaceSession::start);
    connect(raceWindow.get(), &RaceWindow::readyRequested, &session, &racing::RaceSession::ready);
    connect(raceWindow.get(), &RaceWindow::rematchRequested, &session, &racing::RaceSession::rematch);
    connect(raceWindow.get(), &RaceWindow::closed, this, &RaceController::onWindowClosed);

    connect(&main.events(), &MainWindowEvents::startAsked, this, &RaceController::onStartAsked);
    main.topWindow().installEventFilter(this);
    wordSent = main.game().onWordAccepted([this](const PlayedTurn &turn) { onWordAccepted(turn); });
}

// The strip and the countdown live in the main window's widgets but are
// this controller's; the session's end tells the room that the racer left.
RaceController::~RaceController()
{
    delete raceCountdown;
    delete raceStrip;
    raceWindow.reset();
    raceSession.reset();
}

bool RaceController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &main.topWindow() && event->type() == QEvent::Close)
        hideStrip();
    return QObject::eventFilter(watched, event);
}

void RaceController::openWindow()
{
    if (!inRoom)
        raceWindow->showStart(gameOver.scoreName());
    showWindow();
}

void RaceController::joinRoom(const QString &room)
{
    const QString name = gameOver.scoreName();
    raceWindow->showStart(name);
    raceWindow->roomBox()->setText(room);
    if (!name.isEmpty())
        raceSession->join(room, name);
    showWindow();
}

void RaceController::showWindow()
{
    raceWindow->show();
    raceWindow->raise();
    raceWindow->activateWindow();
}

// The name a race is run under is the player's name from then on, the one
// the tally and SEND SCORE use.
void RaceController::takeName(const QString &name)
{
    if (!name.isEmpty() && name != gameOver.scoreName())
        gameOver.setScoreName(name);
}

void RaceController::onTicket(const race::Ticket &)
{
    inRoom = true;
    // A new room (a rematch, another room joined) while no race game is on:
    // the last race's strip goes; one under way keeps it until it ends.
    if (!raceGame && !counting)
        hideStrip();
}

void RaceController::onRoom(const race::RoomSnapshot &room)
{
    const auto &ticket = raceSession->ticket();
    if (!ticket || room.room != ticket->room)
        return;
    raceWindow->showRoom(room, room.you, QString::fromStdString(ticket->link), QString::fromStdString(ticket->page));
    // From the snapshot, not only the started event: a line that came back
    // during the countdown brings the start in its snapshot.
    // Only for a room the player races in: one walked out of in the lobby
    // goes on without them.
    if (begun(room) && startedRoom != room.room && inRoom && room.you)
        beginCountdown(room);
    if (startedRoom == room.room && (raceGame || counting || !raceStrip->isHidden()))
        raceStrip->showRoom(room, room.you);
    if (over(room) && finishShown != room.room) {
        finishShown = room.room;
        stopCountdown();
        // The standings come up by themselves, unless the player walked out
        // of the race for a game of their own, or over a game still played
        // (then at its end).
        if (startedRoom == room.room && raceGame && !main.game().playing())
            showWindow();
    }
}

void RaceController::onLine(racing::LineState line)
{
    // The reason a word was refused stays shown while the line is well.
    if (!outReason.isEmpty() && (line == racing::LineState::live || line == racing::LineState::idle)) {
        raceStrip->showLineText(outReason);
        return;
    }
    // A finished race's stream ends by design: nothing is wrong to say.
    if (line == racing::LineState::closed && over(raceSession->room())) {
        raceStrip->showLine(RaceLine::idle);
        return;
    }
    raceStrip->showLine(shownLine(line));
}

// The game's own sentence for a refusal it knows, so that it can be said in
// the player's words; the server's message for a code it does not.
QString RaceController::shown(const QString &code, const QString &message)
{
    return raceRefusalSentence(code).value_or(message);
}

void RaceController::onRefused(const QString &, const QString &code, const QString &message)
{
    raceWindow->showRefusal(shown(code, message));
    if (!raceGame && !counting)
        showWindow();
}

// A refused word means the room's replay and this game part ways: every
// later word would be refused too. The racer leaves, so that nobody waits
// for them, and plays on for practice.
void RaceController::onTurnRefused(int seq, const QString &message)
{
    if (out)
        return;
    out = true;
    outReason = tr("word %1 refused: out").arg(seq);
    raceStrip->showLineText(outReason);
    raceWindow->showRefusal(tr("Word %1 was refused (%2): you are out of the race, and the game goes "
                               "on as practice.")
                                .arg(seq)
                                .arg(message));
    raceSession->leave();
}

void RaceController::onWordAccepted(const PlayedTurn &turn)
{
    if (!raceGame)
        return;
    GameCore &game = main.game();
    if (!out)
        raceSession->sendTurn(static_cast<int>(game.playedTurns().size()),
                              RecordedTurn{turn.columns, turn.secondsLeft});
    if (game.playing())
        return;
    // The room proved and kept the game; a post of it would be a second one.
    gameOver.withdrawSendScore();
    gameOver.noteLine().setText(out ? tr("Out of the race: this game was practice.") : resultElsewhere());
    if (over(raceSession->room()) && raceSession->room().room == startedRoom)
        showWindow();
}

void RaceController::onStartAsked()
{
    if (startingOurs)
        return;
    if (raceGame || counting)
        leaveRaceGame();
    else
        hideStrip();
}

// Closing the window in the lobby walks out of the room; once the race has
// begun it only puts the window away.
void RaceController::onWindowClosed()
{
    const auto &ticket = raceSession->ticket();
    if (inRoom && ticket && startedRoom != ticket->room && raceSession->room().room == ticket->room
        && raceSession->room().state == race::RoomState::open) {
        raceSession->leave();
        inRoom = false;
    }
}

void RaceController::beginCountdown(const race::RoomSnapshot &room)
{
    startedRoom = room.room;
    raceBoard = *room.board;
    startLocal = raceSession->localMillisFor(*room.startAt);
    counting = true;
    out = false;
    outReason.clear();
    // The board is where the eye must be: the race window steps aside.
    raceWindow->hide();
    main.topWindow().raise();
    main.topWindow().activateWindow();
    showStrip();
    raceStrip->showRoom(room, room.you);
    tickCountdown();
}

void RaceController::tickCountdown()
{
    if (!counting)
        return;
    const qint64 left = startLocal - racing::steadyMillis();
    if (left <= 0) {
        startRaceGame();
        return;
    }
    raceCountdown->showCountdown(static_cast<int>((left + 999) / 1000));
    // Woken at the next whole second before the start, so that each figure
    // changes when the server's second does.
    const qint64 toNext = left % 1000 == 0 ? 1000 : left % 1000;
    countdownTimer->start(static_cast<int>(toNext));
}

void RaceController::stopCountdown()
{
    if (!counting)
        return;
    counting = false;
    countdownTimer->stop();
    raceCountdown->hideCountdown();
}

// The race's board is dealt and its clock started as File > Play Board
// Number… does, and whatever follows a new game follows this one.
void RaceController::startRaceGame()
{
    stopCountdown();
    startingOurs = true;
    main.game().playBoardNumber(raceBoard);
    emit main.events().startAsked();
    startingOurs = false;
    raceGame = true;
    playArea.boardSurface().setFocus(Qt::OtherFocusReason);
}

// Another game asked for mid-race: the player walks out of the race. A racer
// who has sent all ten words has nothing to leave.
void RaceController::leaveRaceGame()
{
    stopCountdown();
    const race::RoomSnapshot &room = raceSession->room();
    const race::RacerShown *self = racerOf(room, room.you);
    const bool done = self && self->done;
    // Only the race whose game this was: a rematch's lobby waits on.
    if (!out && !done && !over(room) && room.room == startedRoom)
        raceSession->leave();
    raceGame = false;
    out = false;
    outReason.clear();
    hideStrip();
}

void RaceController::showStrip()
{
    QWidget &client = playArea.clientArea();
    const int needed = mainlayout::client::raceStrip.right() + 1 + mainlayout::client::raceStripMargin;
    if (raceStrip->isHidden() && client.width() < needed) {
        widenedBy = needed - client.width();
        QWidget &top = main.topWindow();
        top.resize(top.width() + widenedBy, top.height());
    }
    raceStrip->show();
    raceStrip->raise();
}

void RaceController::hideStrip()
{
    if (raceStrip->isHidden())
        return;
    raceStrip->hide();
    raceStrip->clear();
    if (widenedBy > 0) {
        QWidget &top = main.topWindow();
        top.resize(top.width() - widenedBy, top.height());
        widenedBy = 0;
    }
}
