#pragma once

#include "PostWait.h"
#include "ScoreClient.h"

#include <QDate>
#include <QObject>
#include <functional>
#include <string>
#include <memory>

class TextFetcher;
class GameOverSeam;
class Thighscore;
class WindowSeam;
class QLabel;
class QTimer;

// The main window's part of the online high-score list: SEND SCORE, HIGH
// SCORE, View > View High Score List and the wait display driven by its
// one-second countdown. It owns the service client: it posts, then fetches
// the list, and hands the window only what to show.
class HighScoreController : public QObject {
    Q_OBJECT
public:
    struct Setup {
        QString serviceBase; // absolute http(s) address ending in "/"
        QString gamename = QStringLiteral("quarnelsolo");
    };

    HighScoreController(WindowSeam &main, GameOverSeam &gameOver, Thighscore &window, const Setup &setup);
    ~HighScoreController() override;

    // What gives the date a post carries; the system's date unless set.
    void setToday(std::function<QDate()> source) { today = std::move(source); }
    // The day ("2026-12-16") whose table the finished game counts for, or
    // nothing; a post names it after the board and the record.
    void setDailyDay(std::function<std::string()> day) { dailyDay = std::move(day); }

    void button_sendscoreClick();
    void button_highscoresClick();
    void Timer1Timer();

    const PostWait &wait() const { return postWait; }
    // The game-over panel's note: why the last post failed; empty while none has.
    QLabel *postStatus() const { return label_poststatus; }
    ScoreClient &client() { return *scores; }
    // The countdown's ticks come from this timer; each one is a Timer1Timer().
    QTimer &countdown() { return *Timer1; }

private:
    void showList();
    void fetchList();
    void showListOutcome(const ListOutcome &outcome);
    // `reason`: why the post failed, for the status line, should it have.
    void apply(const PostWait::Step &step, const std::string &reason = {});
    void showWaitCaption();

    WindowSeam &main;
    GameOverSeam &gameOver;
    Thighscore &window;
    std::function<QDate()> today;
    std::function<std::string()> dailyDay;
    PostWait postWait;
    // The list chosen in the window, and the one the fetch under way brings.
    bool provedOnly = false;
    bool fetchingProvedOnly = false;
    QTimer *Timer1 = nullptr;
    QLabel *label_poststatus = nullptr;
    std::unique_ptr<TextFetcher> poster;
    std::unique_ptr<TextFetcher> lister;
    std::unique_ptr<ScoreClient> scores;
};
