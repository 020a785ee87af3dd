#include "BoardPaintBox.h"
#include "TileFaces.h"

#include <QImage>
#include <gtest/gtest.h>

// Cells are erased by painting the background there again, only where a
// tile was drawn since the surface was made: every erased cell must come
// back as the background, also a cell erased twice or drawn on again.
TEST(BoardPaintBox, ErasedCellsShowTheBackgroundAgain)
{
    TileFaces faces;
    BoardPaintBox box(nullptr, faces);
    const QImage fresh = box.surface().toImage();

    box.drawTile(5, 41, 81);   // column 2, row 3
    box.drawTile(7, 441, 361); // the last column and row
    box.drawTile(9, 1, 1);
    ASSERT_NE(box.surface().toImage(), fresh);
    box.paintBackgroundPatch(40, 80);
    box.paintBackgroundPatch(440, 360);
    box.paintBackgroundPatch(0, 0);
    box.paintBackgroundPatch(0, 0);
    EXPECT_EQ(box.surface().toImage(), fresh);

    box.drawTile(11, 41, 81);
    box.paintBackgroundPatch(40, 80);
    EXPECT_EQ(box.surface().toImage(), fresh);
}

// A surface made anew (first show, another screen scale) asks for every cell
// at once; the tiles drawn then are on it, as if drawn afterwards.
TEST(BoardPaintBox, TilesDrawnForAFullPaintAreOnTheNewSurface)
{
    TileFaces faces;
    BoardPaintBox drawnAfter(nullptr, faces);
    drawnAfter.surface();
    drawnAfter.drawTile(5, 41, 81);

    BoardPaintBox drawnForIt(nullptr, faces);
    QObject::connect(&drawnForIt, &BoardPaintBox::needsFullPaint, [&drawnForIt] { drawnForIt.drawTile(5, 41, 81); });
    EXPECT_EQ(drawnForIt.surface().toImage(), drawnAfter.surface().toImage());
}
