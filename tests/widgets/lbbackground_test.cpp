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
