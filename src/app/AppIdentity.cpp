#include "AppIdentity.h"

#include "buildsettings.h"

#include <QGuiApplication>

namespace appidentity {

QString applicationId()
{
    return QString::fromLatin1(buildsettings::appId);
}

QString builtInIconFile(int size)
{
    return QStringLiteral(":/icons/quarnelsolo-%1.png").arg(size);
}

QIcon applicationIcon()
{
    // Always the built-in pictures: the icons the install puts in the theme
    // are these very files, and asking the theme for them parses its whole
    // index (hundreds of folders in hicolor) before the first window, about
    // a sixth of the start's instructions. Desktops still find the theme
    // icon through the desktop file name.
    // A window's icon is shown at most 64 pixels wide (title bar, task bar,
    // switcher); launchers take the larger sizes from the installed theme.
    // Every size added here is decoded at once and sent to the X server with
    // each window, so the large ones would only slow the start.
    QIcon builtIn;
    for (int size : windowIconSizes)
        builtIn.addFile(builtInIconFile(size), QSize(size, size));
    return builtIn;
}

void apply()
{
    QGuiApplication::setDesktopFileName(applicationId());
    QGuiApplication::setWindowIcon(applicationIcon());
}

} // namespace appidentity
