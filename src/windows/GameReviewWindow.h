#pragma once
// The review of a finished game: its board number, the player's total beside
// the best possible total, and the ten turns side by side, each with a small
// picture of its board on which the best word's tiles are lit and the
// columns to take them from are marked in order. The pictures say nothing to
// a screen reader, so the header and each turn also stand as text it reads
// (and Tab walks through); DONE and Escape close the window.

#include "GameReview.h"

#include <QWidget>
#include <array>

class PictureButton;

class GameReviewWindow : public QWidget {
    Q_OBJECT
public:
    explicit GameReviewWindow(QWidget *parent = nullptr);

    void showReview(const GameReview &review);
    const GameReview &review() const { return shown; }

    // The texts of the header and of each turn, as drawn.
    QString headerText() const;
    QString turnText(int index) const;
    // What a screen reader reads for turn `index`: the word, its score and
    // seconds, the best word and its score.
    QString spokenTurn(int index) const;

    PictureButton *doneButton() const { return button_done; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintTurn(QPainter &painter, const ReviewedTurn &turn, int index, QPoint at) const;

    GameReview shown;
    QWidget *header = nullptr;
    std::array<QWidget *, 10> turnMarks{};
    PictureButton *button_done = nullptr;
};
