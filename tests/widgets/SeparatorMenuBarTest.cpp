#include "SeparatorMenuBar.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

template <typename Bar>
QImage renderBar(Bar &bar, QAction **separator = nullptr)
{
    bar.addMenu(QStringLiteral("&Help"));
    QAction *line = bar.addSeparator();
    bar.addAction(QStringLiteral("Check Out Multiplayer Quarnel!"));
    if (separator)
        *separator = line;
    bar.resize(500, bar.sizeHint().height());
    return bar.grab().toImage();
}

} // namespace

// A separator on the bar itself is drawn where the next item begins; a plain
// menu bar draws nothing there.
TEST(SeparatorMenuBar, DrawsTheSeparatorItemOnTheBar)
{
    SeparatorMenuBar bar;
    QAction *separator = nullptr;
    const QImage drawn = renderBar(bar, &separator);
    QMenuBar plainBar;
    const QImage plain = renderBar(plainBar);

    const QRect line = bar.separatorRect(separator);
    ASSERT_FALSE(line.isEmpty());
    EXPECT_EQ(line.left(), bar.actionGeometry(bar.actions().last()).left());
    const QPoint middle(line.left(), line.center().y());
    EXPECT_EQ(drawn.pixelColor(middle).rgb(), bar.palette().color(QPalette::Dark).rgb());
    EXPECT_NE(plain.pixelColor(middle), drawn.pixelColor(middle));
    EXPECT_TRUE(bar.separatorRect(bar.actions().first()).isEmpty()) << "a menu is not a separator";
}
