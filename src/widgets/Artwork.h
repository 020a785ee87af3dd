#pragma once

#include <QPixmap>
#include <QRect>
#include <functional>

class QPainter;

// The game's pictures, drawn in code at the screen's pixel ratio so they stay
// sharp on high-DPI screens. Sizes are in device-independent pixels and
// match the places the windows give them.
namespace artwork {

inline constexpr int tileSize = 39;
inline constexpr int tileFaceCount = 27; // face 0 is a blank tile, 1..26 are A..Z

QPixmap backgroundTile(qreal dpr); // small picture tiled over every window
// 238 x 46 as designed for the main window; another size gets the same
// picture scaled evenly to its width or height, centred.
QPixmap logo(qreal dpr, QSize size = QSize(238, 46));
QPixmap wordLineBackground(qreal dpr); // 481 x 41, twelve cells, bonuses under 6..12
QPixmap boardBackground(qreal dpr);    // 481 x 401, 12 x 10 cells of 40 pixels
QPixmap boardWell(qreal dpr);          // 41 x 41, the well of one board cell
// Paints the part of the board background inside `area` (board pixels) with
// `well` from boardWell, as boardBackground has it there (the glow's shading
// may round a step apart where the area starts its rows): a cell is erased
// without a second board-sized picture kept.
void paintBoardBackground(QPainter &painter, const QRect &area, const QPixmap &well);
QPixmap clockFrame(qreal dpr);                    // 254 x 24
QPixmap clockBar(qreal dpr);                      // 250 x 20, shown cut to the time left
QPixmap wordListBackdrop(qreal dpr);              // 242 x 269
QPixmap tileFace(int code, int value, qreal dpr); // 39 x 39
// 382 x 254: a framed board with a few words laid on it, each tile showing
// the value `letterValue` gives its tile code.
QPixmap multiplayerPicture(qreal dpr, const std::function<int(int code)> &letterValue);

} // namespace artwork
