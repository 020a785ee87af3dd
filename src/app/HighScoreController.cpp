#include "HighScoreController.h"

#include "GameCore.h"
#include "MainWindowSeam.h"
#include "PostDate.h"
#include "ScoreRequest.h"
#include "highscoreform.h"

#include <QLocale>
#include <QTimer>

HighScoreController::HighScoreController(MainWindowSeam &main, Thighscore &window)
    : main(main), window(window), today([] { return QDate::currentDate(); })
{
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(&main.events(), &MainWindowEvents::sendScoreAsked, this, &HighScoreController::button_sendscoreClick);
    connect(&main.events(), &MainWindowEvents::highScoresAsked, this, &HighScoreController::button_highscoresClick);
    connect(Timer1, &QTimer::timeout, this, &HighScoreController::Timer1Timer);
    connect(&window, &Thighscore::scorePosted, this, [this] { apply(postWait.accepted()); });
    connect(&window, &Thighscore::postRefused, this, [this] { apply(postWait.refused()); });
}

void HighScoreController::button_sendscoreClick()
{
    if (main.scoreName().isEmpty())
        main.setScoreName(QString::fromLatin1(scoreservice::guestName));
    const GameCore &game = main.game();
    // A post that cannot even start (one still under way) is left to the
    // countdown, which then reports the failure.
    window.sendscore(main.scoreName(), postDateText(today(), QLocale()), QString::number(game.totalscore()),
                     QString::fromStdString(game.bestword()), QString::number(game.bestscore()));
    postWait.start();
    Timer1->start();
    main.showWaitPanel();
}

void HighScoreController::Timer1Timer()
{
    const PostWait::Step step = postWait.tick();
    showWaitCaption();
    apply(step);
}

void HighScoreController::showWaitCaption()
{
    main.setWaitCaption(QString::fromStdString(postWait.caption()));
}

void HighScoreController::apply(const PostWait::Step &step)
{
    if (step.stopTimer)
        Timer1->stop();
    if (step.showList) {
        main.closeGameOverPanel();
        showList();
    }
    if (step.showFailure)
        main.showMessage("Posting Failed.");
}

void HighScoreController::showList()
{
    window.loadit();
    window.show();
    window.raise();
    window.activateWindow();
}

void HighScoreController::button_highscoresClick()
{
    showList();
}

void HighScoreController::ViewHighScoreList1Click()
{
    showList();
}
