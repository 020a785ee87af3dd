#include "AppIdentity.h"

#include "buildsettings.h"

#include <QGuiApplication>

namespace appidentity {

QString applicationId()
{
    return QString::fromLatin1(buildsettings::appId);
}

QIcon applicationIcon()
{
    QIcon builtIn;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        builtIn.addFile(QStringLiteral(":/icons/quarnelsolo-%1.png").arg(size), QSize(size, size));
    return QIcon::fromTheme(applicationId(), builtIn);
}

void apply()
{
    QGuiApplication::setDesktopFileName(applicationId());
    QGuiApplication::setWindowIcon(applicationIcon());
}

} // namespace appidentity
