#include "InstanceMarker.h"

#include "FileLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

QString runtimeFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QDir::tempPath() : folder;
}

// One name per folder, however it is written: the folder's canonical path,
// hashed to a name of fixed length.
QString folderMarkerName(const QString &name, const QString &settingsFolder)
{
    QString canonical = QFileInfo(settingsFolder).canonicalFilePath();
    if (canonical.isEmpty())
        canonical = QDir::cleanPath(QDir(settingsFolder).absolutePath());
    const QByteArray digest = QCryptographicHash::hash(QFile::encodeName(canonical), QCryptographicHash::Sha256);
    return name + QLatin1Char('-') + QString::fromLatin1(digest.toHex().left(16)) + QStringLiteral(".running");
}

} // namespace

InstanceMarker::InstanceMarker(const QString &name, const QString &settingsFolder)
{
    const QString folder = runtimeFolder();
    file = QDir(folder).filePath(name + QStringLiteral(".running"));
    // Failure only means other processes cannot see the marker; the game
    // does not depend on it.
    descriptor = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor >= 0 && ::flock(descriptor, LOCK_SH | LOCK_NB) != 0) {
        ::close(descriptor);
        descriptor = -1;
    }
    if (settingsFolder.isEmpty())
        return;
    folderFile = QDir(folder).filePath(folderMarkerName(name, settingsFolder));
    const std::filesystem::path marker = QFile::encodeName(folderFile).toStdString();
    // Taken alone, nobody else holds it; then it is shared, as the others
    // wait to share it.
    folderLock = durable::lockNamedFile(marker, LOCK_EX | LOCK_NB);
    if (folderLock) {
        durable::lockNow(folderLock.get(), LOCK_SH);
        return;
    }
    others = errno == EWOULDBLOCK;
    if (others)
        folderLock = durable::lockNamedFile(marker, LOCK_SH);
}

// The last copy of a folder to leave removes its marker.
InstanceMarker::~InstanceMarker()
{
    if (descriptor >= 0)
        ::close(descriptor);
    if (folderLock)
        durable::releaseNamedFile(QFile::encodeName(folderFile).toStdString(), std::move(folderLock));
}
