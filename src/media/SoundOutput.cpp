#include "SoundOutput.h"

const QStringList &builtInSounds()
{
    static const QStringList names{
        QStringLiteral("clear"),   QStringLiteral("entered"), QStringLiteral("gameover"), QStringLiteral("goodword"),
        QStringLiteral("invalid"), QStringLiteral("puttile"), QStringLiteral("tick"),     QStringLiteral("turn"),
    };
    return names;
}

QString soundResource(const QString &name)
{
    return QStringLiteral(":/sounds/") + name + QStringLiteral(".wav");
}
