#include "DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString &overrideFolder()
{
    static QString folder;
    return folder;
}

QString withSeparator(const QString &folder)
{
    QDir().mkpath(folder);
    return QDir(folder).absolutePath() + QLatin1Char('/');
}
} // namespace

namespace datafolder {

void setOverride(const QString &folder)
{
    overrideFolder() = folder;
}

QString resolve()
{
    if (!overrideFolder().isEmpty())
        return withSeparator(overrideFolder());
    const QString fromEnvironment = qEnvironmentVariable(environmentVariable);
    if (!fromEnvironment.isEmpty())
        return withSeparator(fromEnvironment);
    const QString programFolder = QCoreApplication::applicationDirPath();
    if (!programFolder.isEmpty() && !isInstalledProgramFolder(programFolder) && QFileInfo(programFolder).isWritable())
        return withSeparator(programFolder);
    return withSeparator(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

bool isInstalledProgramFolder(const QString &folder)
{
    const QString name = QFileInfo(QDir::cleanPath(folder)).fileName();
    return name == QLatin1String("bin") || name == QLatin1String("sbin") || name == QLatin1String("games");
}

} // namespace datafolder
