#include "AppIdentity.h"

#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

// The id names the desktop entry: desktops match the running window to its
// menu entry and icon through it, so it must be a valid reverse-DNS name.
TEST(AppIdentity, IdIsReverseDnsAndReachesTheDesktop)
{
    const QString id = appidentity::applicationId();
    const QRegularExpression reverseDns(QStringLiteral("^[a-z][a-z0-9]*(\\.[A-Za-z_][A-Za-z0-9_]*){2,}$"));
    EXPECT_TRUE(reverseDns.match(id).hasMatch()) << id.toStdString();

    appidentity::apply();
    EXPECT_EQ(QGuiApplication::desktopFileName(), id);
    EXPECT_FALSE(QGuiApplication::windowIcon().isNull());
}

// Without an installed theme icon the built-in one serves every size a
// window shows, from the title bar's 16 pixels to the switcher's 64; the
// larger pictures are built in too, at their true sizes.
TEST(AppIdentity, BuiltInIconCoversEverySize)
{
    const QIcon icon = appidentity::applicationIcon();
    for (int size : appidentity::windowIconSizes) {
        const QPixmap pixmap = icon.pixmap(QSize(size, size));
        EXPECT_EQ(pixmap.size(), QSize(size, size)) << size;
    }
    for (int size : appidentity::builtInIconSizes)
        EXPECT_EQ(QImage(appidentity::builtInIconFile(size)).size(), QSize(size, size)) << size;
}
