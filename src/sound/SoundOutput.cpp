/*
 * Turns the sound table's names into a shared list and a name into its WAV resource path.
 */
#include "SoundOutput.h"

const QStringList &builtInSounds()
{
    // Built once, on the first call, even with several threads.
    static const QStringList names = [] {
        QStringList list;
        for (const SoundName &row : soundNames)
            list << QString::fromLatin1(row.name.data(), static_cast<qsizetype>(row.name.size()));
        return list;
    }();
    return names;
}

QString soundResource(const QString &name)
{
    return QStringLiteral(":/sounds/") + name + QStringLiteral(".wav");
}
