#pragma once
// The review of a finished game: its board number, the player's total beside
// the best possible total, and the ten turns side by side, each with a small
// picture of its board on which the best word's tiles are lit and the
// columns to take them from are marked in order.

#include "GameReview.h"

#include <QWidget>

class GameReviewWindow : public QWidget {
    Q_OBJECT
public:
    explicit GameReviewWindow(QWidget *parent = nullptr);

    void showReview(const GameReview &review);
    const GameReview &review() const { return shown; }

    // The texts of the header and of each turn, as drawn.
    QString headerText() const;
    QString turnText(int index) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintTurn(QPainter &painter, const ReviewedTurn &turn, int index, QPoint at) const;

    GameReview shown;
};
