#include "LbBack.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// A window with a paint handler of its own: a red square at 10,10.
class PaintingForm : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(10, 10, 5, 5, Qt::red);
        ++paints;
    }

public:
    int paints = 0;
};

QPixmap checkerTile()
{
    QImage tile(4, 4, QImage::Format_RGB32);
    tile.fill(Qt::blue);
    tile.setPixelColor(0, 0, Qt::yellow);
    return QPixmap::fromImage(tile);
}

QImage render(QWidget &form)
{
    QImage image(form.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    form.render(&image);
    return image;
}

// The picture repeats over the whole window, and the window's own painting
// lands on top of it.
TEST(TiledBackground, TilesWholeWindowThenRunsOwnPainting)
{
    PaintingForm form;
    form.resize(41, 23);
    TLbBackground background(&form);
    background.setImage(checkerTile());
    background.Loaded();
    const QImage image = render(form);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::yellow));
    EXPECT_EQ(image.pixelColor(40, 20), QColor(Qt::yellow));
    EXPECT_EQ(image.pixelColor(41 - 1, 22), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(12, 12), QColor(Qt::red));
    EXPECT_GE(form.paints, 1);
}

// On a huge window only the tiles of the asked-for area are drawn, and they
// stand at their places in the grid; painting the whole grid would take
// hours at this size.
TEST(TiledBackground, HugeWindowPaintsOnlyTheAskedForArea)
{
    QWidget form;
    form.resize(60000, 60000);
    TLbBackground background(&form);
    background.setImage(checkerTile());
    const QRect area(40001, 52000, 8, 8);
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(-area.topLeft());
    background.paintTiles(painter, area);
    painter.end();
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            const bool corner = (area.x() + x) % 4 == 0 && (area.y() + y) % 4 == 0;
            EXPECT_EQ(image.pixelColor(x, y), QColor(corner ? Qt::yellow : Qt::blue)) << x << "," << y;
        }
}

// Disabled, or with no picture, the background paints nothing but the
// window's own paint handler still runs.
TEST(TiledBackground, DisabledOrEmptyStillRunsOwnPainting)
{
    for (bool enabled : {false, true}) {
        PaintingForm form;
        form.resize(20, 20);
        TLbBackground background(&form);
        if (!enabled)
            background.setImage(checkerTile());
        background.setEnabled(enabled);
        background.Loaded();
        const QImage image = render(form);
        EXPECT_NE(image.pixelColor(0, 0), QColor(Qt::yellow)) << enabled;
        EXPECT_EQ(image.pixelColor(12, 12), QColor(Qt::red)) << enabled;
    }
}

// Destroying the component gives the window back its plain painting.
TEST(TiledBackground, DestructionUnhooksThePaintEvent)
{
    PaintingForm form;
    form.resize(20, 20);
    {
        TLbBackground background(&form);
        background.setImage(checkerTile());
        background.Loaded();
    }
    const QImage image = render(form);
    EXPECT_NE(image.pixelColor(0, 0), QColor(Qt::yellow));
    EXPECT_EQ(image.pixelColor(12, 12), QColor(Qt::red));
}

} // namespace
