#pragma once

#include <QPixmap>
#include <QRegion>
#include <QWidget>
#include <string>

class TileFaces;

// The board's drawing surface. The game draws single cells onto a backing
// picture (a tile face, or the background patch that erases a cell) and only
// those cells are repainted on screen; a paint event just shows the picture.
// The surface is made when the board is first shown, at the screen's pixel
// ratio; whenever it is made anew the game is asked to draw every cell.
class BoardPaintBox : public QWidget {
    Q_OBJECT
public:
    BoardPaintBox(QWidget *parent, TileFaces &faces);

    // Draws tile face `code` with its top-left corner at board point (x, y).
    void drawTile(int code, int x, int y);
    // Paints the 41 x 41 background patch at (x, y) over whatever is there.
    void paintBackgroundPatch(int x, int y);

    // The surface as the player sees it, made first if need be.
    const QPixmap &surface();

    // Tells a screen reader the board's free top tiles (as spokenTopTiles
    // words them, from the game's own cells): the drawing says nothing to one.
    void describeTopTiles(const std::string &spoken);

signals:
    // A mouse button was released; the point is in board pixels and may lie
    // outside the board after a drag.
    void released(Qt::MouseButton button, int x, int y);
    // The surface was made anew (first show, new screen scale): every cell
    // must be drawn.
    void needsFullPaint();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void ensureSurface();

    TileFaces &faces;
    QPixmap well; // one cell's well, to erase cells with
    QPixmap backing;
    // Where tiles were drawn since the surface was made: a patch elsewhere
    // is still the background and needs no painting (the first full paint
    // erases every empty cell of a fresh surface).
    QRegion drawnOver;
};
