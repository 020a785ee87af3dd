#include "InstanceMarker.h"

#include <QDir>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

InstanceMarker::InstanceMarker(const QString &name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    file = QDir(folder).filePath(name + QStringLiteral(".running"));
    // Failure only means other processes cannot see the marker; the game
    // does not depend on it.
    descriptor = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor >= 0 && ::flock(descriptor, LOCK_SH | LOCK_NB) != 0) {
        ::close(descriptor);
        descriptor = -1;
    }
}

InstanceMarker::~InstanceMarker()
{
    if (descriptor >= 0)
        ::close(descriptor);
}
