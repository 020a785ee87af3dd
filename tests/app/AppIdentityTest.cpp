#include "AppIdentity.h"
#include "ImageDifference.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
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

// A theme that offers a picture under the game's id is not asked: the
// window keeps the built-in pictures, which are what the install puts in
// the theme anyway, and the start does not pay for reading a theme index.
TEST(AppIdentity, WindowIconIgnoresTheIconTheme)
{
    QTemporaryDir themes;
    ASSERT_TRUE(themes.isValid());
    const QString theme = themes.path() + QStringLiteral("/lookalike");
    ASSERT_TRUE(QDir().mkpath(theme + QStringLiteral("/16x16/apps")));
    QFile index(theme + QStringLiteral("/index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=lookalike\nDirectories=16x16/apps\n\n[16x16/apps]\nSize=16\n");
    index.close();
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(
        red.save(theme + QStringLiteral("/16x16/apps/") + appidentity::applicationId() + QStringLiteral(".png")));
    const QStringList oldPaths = QIcon::themeSearchPaths();
    const QString oldName = QIcon::themeName();
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("lookalike"));
    ASSERT_TRUE(QIcon::hasThemeIcon(appidentity::applicationId()));

    const QImage shown =
        appidentity::applicationIcon().pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
    QIcon::setThemeName(oldName);
    QIcon::setThemeSearchPaths(oldPaths);
    const QImage builtIn = QImage(appidentity::builtInIconFile(16)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shown.size(), builtIn.size());
    // Alpha premultiplication on the way through a pixmap may round the
    // edge pixels by a step or two; the theme's picture would differ wholly.
    EXPECT_LE(testsupport::largestChannelDifference(shown, builtIn), 3)
        << "the window icon is not the built-in picture";
}
