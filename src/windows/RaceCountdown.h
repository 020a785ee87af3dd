#pragma once
// The race's countdown, 3, 2, 1, laid over the board: the board dimmed and
// one large tile with the seconds left. It covers its parent whole and
// follows its size; it lets no click through to the board while it shows,
// since the race has not begun. A screen reader hears each second.

#include <QWidget>

class PoliteAnnouncer;

class RaceCountdown : public QWidget {
    Q_OBJECT
public:
    // Over `board`, hidden until the countdown is shown.
    explicit RaceCountdown(QWidget *board);

    // The figure on the tile: 3, 2 or 1; 0 while more is left, when the
    // board is only dimmed for the start to come.
    int secondsShown() const { return seconds <= figuresShown ? seconds : 0; }
    // The seconds counted out loud and on the tile; the room's countdown is
    // longer (5 seconds), and the start is awaited without figures until then.
    static constexpr int figuresShown = 3;
    PoliteAnnouncer &announcer() const { return *news; }

public slots:
    // Shows `secondsLeft` (clamped to 1 at the least), a figure once it is 3
    // or less; the first call also says when the race starts, and each
    // figure is said as it comes.
    void showCountdown(int secondsLeft);
    void hideCountdown();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int seconds = 0;
    PoliteAnnouncer *news = nullptr;
};
