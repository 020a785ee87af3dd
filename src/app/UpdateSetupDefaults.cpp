/*
 * Binds the update's hooks to the real process and leaves justUpdated false for the caller to set.
 */
#include "UpdateSetupDefaults.h"

#include "ReleaseIdentity.h"
#include "SystemInstall.h"
#include "tallylistform.h"

#include <QCoreApplication>
#include <QProcess>
#include <cstdio>
#include <unistd.h>

UpdateSetup realUpdateSetup(const QString &serviceBase, Ttallylist &tally)
{
    UpdateSetup setup;
    setup.serviceBase = serviceBase;
    setup.runningVersion = releaseidentity::version();
    setup.publicKey = releaseidentity::updatePublicKey();
    setup.executable = QCoreApplication::applicationFilePath().toStdString();
    setup.installedForSystem = [](const std::filesystem::path &program) { return installedForSystem(program); };
    setup.startInstaller = [](const QString &program, const QStringList &arguments, const QString &folder) {
        return QProcess::startDetached(program, arguments, folder);
    };
    // Captured by reference: the tally window must outlive the setup and its copies.
    setup.saveTally = [&tally] { tally.FormDestroy(); };
    // No close handling: the settings file keeps what it held at start.
    setup.endProcess = [](int code) {
        // _exit() skips destructors, exit handlers and the flushing of stdio, so buffered output
        // is written out first.
        std::fflush(nullptr);
        ::_exit(code);
    };
    return setup;
}
