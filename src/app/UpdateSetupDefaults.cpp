#include "UpdateSetupDefaults.h"

#include "buildsettings.h"
#include "tallylistform.h"

#include <QCoreApplication>
#include <QProcess>
#include <cstdio>
#include <unistd.h>

UpdateSetup realUpdateSetup(const QString &serviceBase, Ttallylist &tally)
{
    UpdateSetup setup;
    setup.serviceBase = serviceBase;
    setup.runningVersion = buildsettings::releaseVersion;
    setup.publicKey = buildsettings::updatePublicKey;
    setup.executable = QCoreApplication::applicationFilePath().toStdString();
    setup.startInstaller = [](const QString &program, const QStringList &arguments, const QString &folder) {
        return QProcess::startDetached(program, arguments, folder);
    };
    setup.saveTally = [&tally] { tally.FormDestroy(); };
    // No close handling: the settings file keeps what it held at start.
    setup.endProcess = [](int code) {
        std::fflush(nullptr);
        ::_exit(code);
    };
    return setup;
}
