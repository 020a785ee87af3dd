#include "HighScoreController.h"

#include "GameCore.h"
#include "GameRecord.h"
#include "MainWindowSeams.h"
#include "LoadedNetwork.h"
#include "NetworkModule.h"
#include "PostDate.h"
#include "RefusalSentences.h"
#include "ScoreRequest.h"
#include "highscoreform.h"

#include <QLabel>
#include <QLocale>
#include <QTimer>

HighScoreController::HighScoreController(WindowSeam &main, GameOverSeam &gameOver, Thighscore &window,
                                         const Setup &setup)
    : main(main), gameOver(gameOver), window(window), today([] { return QDate::currentDate(); })
{
    poster = networkParts().textFetcher();
    lister = networkParts().textFetcher();
    ScoreClient::Handlers handlers;
    handlers.posted = [this](const std::string &reply) {
        this->window.showPlace(QString::fromStdString(placeLine(reply)));
        apply(postWait.accepted());
    };
    // A refusal the game knows by its code is told in the game's own words.
    handlers.refused = [this](const PostRefusal &refusal) {
        apply(postWait.refused(), shownPostRefusal(refusal).toStdString());
    };
    handlers.listed = [this](const ListOutcome &outcome) {
        // The player changed the choice while this list was on its way.
        if (fetchingProvedOnly != provedOnly) {
            fetchList();
            return;
        }
        showListOutcome(outcome);
    };
    scores = std::make_unique<ScoreClient>(setup.serviceBase.toStdString(), setup.gamename.toStdString(), *poster,
                                           *lister, std::move(handlers));
    window.setPageAddress(QUrl(QString::fromStdString(scores->listAddress())));
    connect(&window, &Thighscore::provedOnlyAsked, this, [this](bool chosen) {
        provedOnly = chosen;
        fetchList();
    });

    // The panel's own line: the controller is made at the first SEND SCORE,
    // when the panel is on screen, and a line it made then would stay hidden.
    label_poststatus = &gameOver.noteLine();
    connect(&main.events(), &MainWindowEvents::startAsked, label_poststatus, &QLabel::clear);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(&main.events(), &MainWindowEvents::sendScoreAsked, this, &HighScoreController::button_sendscoreClick);
    connect(&main.events(), &MainWindowEvents::highScoresAsked, this, &HighScoreController::button_highscoresClick);
    connect(Timer1, &QTimer::timeout, this, &HighScoreController::Timer1Timer);
}

// The client goes before the fetchers it calls.
HighScoreController::~HighScoreController()
{
    scores.reset();
    poster.reset();
    lister.reset();
}

void HighScoreController::button_sendscoreClick()
{
    // The wait caption covers the button from the mouse; a key press reaches
    // it all the same and must not start a second wait.
    if (postWait.state() == PostWait::State::waiting)
        return;
    label_poststatus->clear();
    if (gameOver.scoreName().isEmpty())
        gameOver.setScoreName(QString::fromLatin1(scoreservice::guestName));
    const GameCore &game = main.game();
    // A post that cannot even start (one still under way) is left to the
    // countdown, which then reports the failure.
    scoreservice::ScorePost result{gameOver.scoreName().toStdString(), postDateText(today(), QLocale()).toStdString(),
                                   std::to_string(game.totalscore()), game.bestword(),
                                   std::to_string(game.bestscore())};
    // A game dealt from a board number is sent with its record, for the
    // server to prove; the first finished game of a day's board also names
    // the day whose table it counts for.
    if (const auto record = game.record()) {
        result.board = std::to_string(record->board);
        result.record = writeGameRecord(*record);
        if (dailyDay)
            result.daily = dailyDay();
    }
    window.showPlace(QString());
    scores->post(result);
    postWait.start();
    Timer1->start();
    gameOver.showWaitPanel();
}

void HighScoreController::Timer1Timer()
{
    const PostWait::Step step = postWait.tick();
    showWaitCaption();
    apply(step, noAnswerReason);
}

void HighScoreController::showWaitCaption()
{
    // The caption's English form is PostWait's.
    gameOver.setWaitCaption(tr("Posting Score, Please Wait")
                            + QString(static_cast<qsizetype>(postWait.postdots()), QLatin1Char('.')));
}

void HighScoreController::apply(const PostWait::Step &step, const std::string &reason)
{
    if (step.stopTimer)
        Timer1->stop();
    if (step.showList) {
        gameOver.closeGameOverPanel();
        showList();
    }
    if (step.showFailure) {
        // The wait caption goes, so SEND SCORE can be pressed again.
        gameOver.hideWaitPanel();
        label_poststatus->setText(shownClientText(reason));
        main.showMessage(tr("Posting Failed.").toStdString());
    }
}

void HighScoreController::showList()
{
    fetchList();
    window.showFetching();
    window.show();
    window.raise();
    window.activateWindow();
}

// A fetch under way already brings its page; when it brings the other
// choice's, the reply starts this one again.
void HighScoreController::fetchList()
{
    if (scores->fetchList(provedOnly))
        fetchingProvedOnly = provedOnly;
}

void HighScoreController::showListOutcome(const ListOutcome &outcome)
{
    // A failed, empty or oversized fetch keeps a list the window shows, and
    // says so in a pane that shows none.
    if (outcome.kind == ListOutcome::Kind::none)
        window.showFetchFailed();
    else if (outcome.kind == ListOutcome::Kind::list)
        window.showList(outcome.list);
    else if (outcome.kind == ListOutcome::Kind::notice)
        window.showNotice(shownClientText(outcome.notice));
}

void HighScoreController::button_highscoresClick()
{
    showList();
}
