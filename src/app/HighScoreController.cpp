#include "HighScoreController.h"

#include "FlatPanel.h"
#include "GameCore.h"
#include "NameEdit.h"
#include "PictureButton.h"
#include "PostDate.h"
#include "ScoreRequest.h"
#include "highscoreform.h"
#include "mainform.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QTimer>

HighScoreController::HighScoreController(Tmain &main, Thighscore &window)
    : main(main), window(window), today([] { return QDate::currentDate(); })
{
    connect(main.button_sendscore, &PictureButton::clicked, this, &HighScoreController::button_sendscoreClick);
    connect(main.button_highscores, &PictureButton::clicked, this, &HighScoreController::button_highscoresClick);
    connect(main.ViewHighScoreList1, &QAction::triggered, this, &HighScoreController::ViewHighScoreList1Click);
    connect(main.Timer1, &QTimer::timeout, this, &HighScoreController::Timer1Timer);
    connect(&window, &Thighscore::scorePosted, this, [this] { apply(postWait.accepted()); });
    connect(&window, &Thighscore::postRefused, this, [this] { apply(postWait.refused()); });
}

void HighScoreController::button_sendscoreClick()
{
    if (main.edit_name->text().isEmpty())
        main.edit_name->setName(QString::fromLatin1(scoreservice::guestName));
    const GameCore &game = main.game();
    // A post that cannot even start (one still under way) is left to the
    // countdown, which then reports the failure.
    window.sendscore(main.edit_name->text(), postDateText(today(), QLocale()), QString::number(game.totalscore()),
                     QString::fromStdString(game.bestword()), QString::number(game.bestscore()));
    postWait.start();
    main.Timer1->start();
    main.panel_wait->show();
    main.panel_wait->raise();
}

void HighScoreController::Timer1Timer()
{
    const PostWait::Step step = postWait.tick();
    showWaitCaption();
    apply(step);
}

void HighScoreController::showWaitCaption()
{
    if (auto *caption = main.panel_wait->findChild<QLabel *>(QStringLiteral("label_wait")))
        caption->setText(QString::fromStdString(postWait.caption()));
}

void HighScoreController::apply(const PostWait::Step &step)
{
    if (step.stopTimer)
        main.Timer1->stop();
    if (step.showList) {
        main.panel_cleared->hide();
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
