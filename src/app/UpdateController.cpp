#include "UpdateController.h"

#include "MainWindowSeam.h"
#include "MinisignVerifier.h"
#include "NetworkTextFetcher.h"
#include "UpdateRules.h"

namespace us = updateservice;

UpdateController::UpdateController(MainWindowSeam &main, UpdateSetup updateSetup)
    : main(main), setup(std::move(updateSetup)), swap(setup.executable)
{
    versionFetch = std::make_unique<NetworkTextFetcher>(network);
    signatureFetch = std::make_unique<NetworkTextFetcher>(network);
    download = std::make_unique<InstallerDownload>(network);
    connect(&main.events(), &MainWindowEvents::firstShown, this, &UpdateController::FormShow);
    connect(&main.events(), &MainWindowEvents::updateAccepted, this, &UpdateController::button_updateyesClick);
    connect(&main.events(), &MainWindowEvents::updateDeclined, this, &UpdateController::button_updatecancelClick);
}

UpdateController::~UpdateController()
{
    download.reset();
    signatureFetch.reset();
    installer.discard();
    swap.restore();
}

bool UpdateController::checking() const
{
    return versionFetch->busy();
}

bool UpdateController::downloading() const
{
    return signatureFetch->busy() || download->busy();
}

std::string UpdateController::address(const std::string &path) const
{
    return setup.serviceBase.toStdString() + path;
}

void UpdateController::FormShow()
{
    if (!main.updateCheckWanted())
        return;
    const FetchLimits limits{us::versionReplyLimit, us::versionTimeout};
    versionFetch->fetch(address(us::versionPath(main.gameName().toStdString())), limits,
                        [this](const FetchResult &result) { checkupdateDoneString(result); });
}

void UpdateController::checkupdateDoneString(const FetchResult &result)
{
    if (!us::offersUpdate(result.status, result.outcome == FetchResult::Outcome::reply, result.body,
                          setup.runningVersion))
        return;
    main.showUpdatePanel();
}

void UpdateController::button_updatecancelClick()
{
    main.hideUpdatePanel();
}

void UpdateController::button_updateyesClick()
{
    main.showUpdateUnderWay();
    main.setStatusLine(QString::fromLatin1(us::updatingText));
    // A copy installed for the whole system is left as it is.
    if (!swap.folderWritable()) {
        main.showMessage(us::failureMessage(main.gameName().toStdString(), setup.serviceBase.toStdString()));
        return;
    }
    swap.moveAside();
    downloadit();
}

void UpdateController::downloadit()
{
    const std::string url = address(us::installerPath(main.gameName().toStdString(), main.installerName().toStdString()));
    installerTarget = setup.executable.parent_path() / us::lastSegment(url);
    if (!installer.create(installerTarget.parent_path())) {
        swap.restore();
        main.showMessage(us::cannotCreateText(installerTarget));
        return;
    }
    // The signature is small and comes first, so that the installer's
    // arrival leads straight on to the check and the start.
    const FetchLimits limits{us::signatureReplyLimit, us::signatureTimeout};
    signatureFetch->fetch(url + us::signatureSuffix, limits, [this, url](const FetchResult &result) {
        signature = result.success() ? result.body : std::string();
        download->start(url, installer, us::installerLimit, us::installerTimeout,
                        [this](InstallerDownload::Outcome outcome) { installerArrived(outcome); });
    });
}

void UpdateController::installerArrived(InstallerDownload::Outcome result)
{
    if (result == InstallerDownload::Outcome::aborted) {
        fail(us::abortedText, std::string());
        return;
    }
    if (result == InstallerDownload::Outcome::writeFailed || !installer.close()) {
        fail(std::string(), installer.error());
        return;
    }
    main.setStatusLine(QString::fromStdString(us::receivedText(installer.size())));
    main.setStatusLine(QString::fromLatin1(us::installingText));

    const std::string failure = us::failureMessage(main.gameName().toStdString(), setup.serviceBase.toStdString());
    const minisign::Verdict verdict =
        minisign::verifyFile(setup.publicKey, signature, installer.path(), us::installerLimit);
    if (!verdict.valid || !installer.install(installerTarget)) {
        fail(std::string(), failure);
        return;
    }
    QStringList switches;
    for (const char *option : us::installerSwitches)
        switches << QString::fromLatin1(option);
    const QString folder = QString::fromStdString(installerTarget.parent_path().string());
    if (setup.startInstaller && setup.startInstaller(QString::fromStdString(installerTarget.string()), switches, folder)) {
        // The installer now replaces the program; the settings file is not
        // written, but the games of this run are kept.
        if (setup.saveTally)
            setup.saveTally();
        if (setup.endProcess)
            setup.endProcess(0);
        return;
    }
    std::error_code ignored;
    std::filesystem::remove(installerTarget, ignored);
    fail(std::string(), failure);
}

// Every failure past the rename leaves no installer behind and puts the
// program back under its own name, so that the game still starts.
void UpdateController::fail(const std::string &statusText, const std::string &message)
{
    installer.discard();
    swap.restore();
    if (!statusText.empty())
        main.setStatusLine(QString::fromStdString(statusText));
    if (!message.empty())
        main.showMessage(message);
}
