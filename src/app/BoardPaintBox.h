#pragma once

#include <QPixmap>
#include <QWidget>

// The board's drawing surface. The game draws single cells onto a backing
// picture (a tile face, or the background patch that erases a cell) and only
// those cells are repainted on screen; a paint event just shows the picture.
class BoardPaintBox : public QWidget {
    Q_OBJECT
public:
    BoardPaintBox(QWidget *parent, const QPixmap &background, const QVector<QPixmap> &faces);

    // Draws tile face `code` with its top-left corner at board point (x, y).
    void drawTile(int code, int x, int y);
    // Copies the 41 x 41 background patch at (x, y) to the same place.
    void copyBackgroundPatch(int x, int y);

    const QPixmap &surface() const { return backing; }

signals:
    // A mouse button was released; the point is in board pixels and may lie
    // outside the board after a drag.
    void released(Qt::MouseButton button, int x, int y);
    // The surface was lost (first show, new screen scale) and must be drawn anew.
    void needsFullPaint();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void ensureSurface();

    QPixmap background;
    QVector<QPixmap> faces;
    QPixmap backing;
};
