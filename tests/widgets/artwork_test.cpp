#include "Artwork.h"

#include <QImage>
#include <gtest/gtest.h>

#include <map>

// Every tile in the multiplayer picture shows the value of its own letter,
// and the board sits whole inside the picture: its edges are the frame, not
// a cut cell.
TEST(Artwork, MultiplayerPictureShowsEachTilesValueAndWholeCells)
{
    std::map<int, int> asked;
    const QPixmap picture = artwork::multiplayerPicture(1.0, [&asked](int code) {
        ++asked[code];
        return code;
    });
    EXPECT_EQ(picture.size(), QSize(382, 254));
    // QUARNEL, PLAYERS, WORDS: 19 tiles, R among them three times.
    int tiles = 0;
    for (const auto &[code, count] : asked)
        tiles += count;
    EXPECT_EQ(tiles, 19);
    EXPECT_EQ(asked[18], 3) << "R";
    EXPECT_EQ(asked[17], 1) << "Q";

    const QImage image = picture.toImage();
    const QColor frame = image.pixelColor(0, 0);
    for (QPoint edge : {QPoint(381, 0), QPoint(0, 253), QPoint(381, 253), QPoint(190, 0), QPoint(0, 127)})
        EXPECT_EQ(image.pixelColor(edge), frame) << edge.x() << "," << edge.y();
}

// The logo can be drawn at another box size; it keeps that size exactly.
TEST(Artwork, LogoTakesTheSizeOfItsBox)
{
    EXPECT_EQ(artwork::logo(1.0).size(), QSize(238, 46));
    EXPECT_EQ(artwork::logo(2.0, {252, 52}).deviceIndependentSize().toSize(), QSize(252, 52));
}
