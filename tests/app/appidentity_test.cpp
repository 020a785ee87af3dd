#include "AppIdentity.h"

#include <QGuiApplication>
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
// desktop asks for, from the title bar's 16 pixels to the switcher's 256.
TEST(AppIdentity, BuiltInIconCoversEverySize)
{
    const QIcon icon = appidentity::applicationIcon();
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QPixmap pixmap = icon.pixmap(QSize(size, size));
        EXPECT_EQ(pixmap.size(), QSize(size, size)) << size;
    }
    EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16)));
    EXPECT_TRUE(icon.availableSizes().contains(QSize(256, 256)));
}
