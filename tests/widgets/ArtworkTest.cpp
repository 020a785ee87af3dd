#include "Artwork.h"
#include "ImageDifference.h"

#include <QImage>
#include <QPainter>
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

// A cell is erased by painting the board background's patch there again:
// after tiles were laid over cells, inside the board and at its edges, the
// erased board is the background again, at the pixel ratios of common
// screens (1.5 puts the board's last pixels half outside it). The glow's
// shading may round one step apart where a patch starts its rows.
TEST(Artwork, ErasedCellsAreTheBoardBackgroundAgain)
{
    const QPoint cells[] = {{0, 0}, {40, 0}, {200, 160}, {440, 360}, {0, 360}, {440, 0}};
    for (const qreal dpr : {1.0, 1.5, 2.0}) {
        const QImage background = artwork::boardBackground(dpr).toImage();
        QPixmap board = artwork::boardBackground(dpr);
        const QPixmap well = artwork::boardWell(dpr);
        QPainter painter(&board);
        for (const QPoint cell : cells)
            painter.drawPixmap(cell + QPoint(1, 1), artwork::tileFace(5, 1, dpr));
        ASSERT_GT(testsupport::largestChannelDifference(board.toImage(), background), 100) << "the tiles are drawn";
        for (const QPoint cell : cells)
            artwork::paintBoardBackground(painter, QRect(cell, QSize(41, 41)), well);
        painter.end();
        EXPECT_LE(testsupport::largestChannelDifference(board.toImage(), background), 1) << "at pixel ratio " << dpr;
    }
}
