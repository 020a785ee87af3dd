#pragma once

#include "PostWait.h"

#include <QDate>
#include <QObject>
#include <functional>

class Thighscore;
class MainWindowSeam;
class QTimer;

// The main window's part of the online high-score list: SEND SCORE, HIGH
// SCORE, View > View High Score List and the wait display driven by its
// one-second countdown.
class HighScoreController : public QObject {
    Q_OBJECT
public:
    HighScoreController(MainWindowSeam &main, Thighscore &window);

    // What gives the date a post carries; the system's date unless set.
    void setToday(std::function<QDate()> source) { today = std::move(source); }

    void button_sendscoreClick();
    void button_highscoresClick();
    void ViewHighScoreList1Click();
    void Timer1Timer();

    const PostWait &wait() const { return postWait; }
    // The countdown's ticks come from this timer; each one is a Timer1Timer().
    QTimer &countdown() { return *Timer1; }

private:
    void showList();
    void apply(const PostWait::Step &step);
    void showWaitCaption();

    MainWindowSeam &main;
    Thighscore &window;
    std::function<QDate()> today;
    PostWait postWait;
    QTimer *Timer1 = nullptr;
};
