#include "UpdateController.h"

#include "FirstPicture.h"
#include "Labels.h"
#include "MainLayout.h"
#include "MainWindowSeams.h"
#include "LoadedNetwork.h"
#include "NetworkModule.h"
#include "SystemInstall.h"
#include "UiFonts.h"
#include "UpdateRules.h"

#include <utility>

#include <QLabel>
#include <QPointer>

namespace us = updateservice;

UpdateController::UpdateController(WindowSeam &main, UpdatePanelSeam &panel, TitleStripSeam &titleStrip,
                                   SettingsSeam &settings, UpdateSetup updateSetup)
    : main(main), panel(panel), settings(settings), setup(std::move(updateSetup)), swap(setup.executable)
{
    status = makeLabel(&titleStrip.titleStrip(), QStringLiteral("label_status"), QString(), uifonts::sans(13, true));
    status->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    status->setGeometry(mainlayout::outerpanel::updateStatus);
    installerTarget = setup.executable.parent_path() / settings.installerName().toStdString();
    connect(&main.events(), &MainWindowEvents::firstShown, this, &UpdateController::FormShow);
    connect(&main.events(), &MainWindowEvents::updateAccepted, this, &UpdateController::button_updateyesClick);
    connect(&main.events(), &MainWindowEvents::updateDeclined, this, &UpdateController::button_updatecancelClick);
    finishEarlierUpdate();
}

void UpdateController::makeNetwork()
{
    if (versionFetch)
        return;
    NetworkParts &network = networkParts();
    versionFetch = network.textFetcher();
    signatureFetch = network.textFetcher();
    download = network.installerDownload();
}

UpdateController::~UpdateController()
{
    download.reset();
    signatureFetch.reset();
    installer.discard();
    swap.dropBackup();
}

// A download killed half way leaves a partial file nobody holds, removed at
// the next start where the program's folder is ours; the first start of a
// new version also removes the installer and the old program.
void UpdateController::finishEarlierUpdate()
{
    if (setup.executable.empty())
        return;
    if (!inSystemPlace(setup.executable))
        InstallerFile::sweep(installerTarget);
    if (!setup.justUpdated)
        return;
    status->setText(QString::fromStdString(us::updatedText(setup.runningVersion)));
    if (setup.installedForSystem && setup.installedForSystem(setup.executable))
        return;
    swap.removeLeftBackup();
    std::error_code ignored;
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(installerTarget, ignored)))
        std::filesystem::remove(installerTarget, ignored);
}

bool UpdateController::checking() const
{
    return checkDue || (versionFetch && versionFetch->busy());
}

bool UpdateController::downloading() const
{
    return (signatureFetch && signatureFetch->busy()) || (download && download->busy());
}

std::string UpdateController::address(const std::string &path) const
{
    return setup.serviceBase.toStdString() + path;
}

std::string UpdateController::failure() const
{
    return us::failureMessage(settings.gameName().toStdString(), setup.serviceBase.toStdString());
}

void UpdateController::FormShow()
{
    if (!settings.updateCheckWanted())
        return;
    // Once the window's first picture is on screen, so that setting up the
    // network does not hold it back; checking() counts the wait.
    checkDue = true;
    firstpicture::whenShown([self = QPointer<UpdateController>(this)] {
        if (self)
            self->startCheck();
    });
}

void UpdateController::startCheck()
{
    checkDue = false;
    makeNetwork();
    const FetchLimits limits{us::versionReplyLimit, us::versionTimeout};
    versionFetch->fetch(address(us::versionPath(settings.gameName().toStdString())), limits,
                        [this](const FetchResult &result) { checkupdateDoneString(result); });
}

void UpdateController::checkupdateDoneString(const FetchResult &result)
{
    auto offered = us::offeredVersion(result.status, result.outcome == FetchResult::Outcome::reply, result.body,
                                      setup.runningVersion);
    if (!offered)
        return;
    offeredVersion = std::move(*offered);
    panel.showUpdatePanel();
}

void UpdateController::button_updatecancelClick()
{
    panel.hideUpdatePanel();
}

void UpdateController::button_updateyesClick()
{
    panel.showUpdateUnderWay();
    panel.setUpdateStatus(QString::fromLatin1(us::updatingText));
    if (!setup.installedForSystem || setup.installedForSystem(setup.executable)) {
        refuse("this copy is installed for the whole system", us::systemInstallText);
        return;
    }
    downloadit();
}

// The signature comes first: it says which release it vouches for, so an
// older or another release is refused before a byte of it is fetched.
void UpdateController::downloadit()
{
    makeNetwork();
    const std::string url =
        address(us::installerPath(settings.gameName().toStdString(), settings.installerName().toStdString()));
    const FetchLimits limits{us::signatureReplyLimit, us::signatureTimeout};
    signatureFetch->fetch(url + us::signatureSuffix, limits,
                          [this](const FetchResult &result) { signatureArrived(result); });
}

void UpdateController::signatureArrived(const FetchResult &result)
{
    if (!result.success()) {
        refuse("the installer's signature could not be fetched", failure());
        return;
    }
    signature = minisign::checkSignature(setup.publicKey, result.body);
    if (!signature.valid()) {
        // A file that does not read as a signature at all (cut off, garbled
        // in transit) is told apart: it accuses nobody.
        refuse(signature.damaged() ? "the installer's signature file is damaged"
                                   : "the installer's signature is not the maker's",
               failure());
        return;
    }
    const std::optional<us::SignedRelease> release = us::readTrustedComment(signature.trustedComment());
    if (!release) {
        refuse("the installer's signature names no release", failure());
        return;
    }
    const std::string refusal =
        us::refusalReason(*release, settings.gameName().toStdString(), settings.installerName().toStdString(),
                          offeredVersion, setup.runningVersion);
    if (!refusal.empty()) {
        refuse(refusal, failure());
        return;
    }
    if (!installer.create(installerTarget)) {
        refuse("the installer file cannot be created", us::cannotCreateText(installerTarget));
        return;
    }
    const std::string url =
        address(us::installerPath(settings.gameName().toStdString(), settings.installerName().toStdString()));
    download->start(url, installer, us::installerLimit, us::installerTimeout,
                    [this](InstallerDownload::Outcome outcome) { installerArrived(outcome); });
}

void UpdateController::installerArrived(InstallerDownload::Outcome result)
{
    if (result == InstallerDownload::Outcome::aborted) {
        installer.discard();
        panel.setUpdateStatus(QString::fromLatin1(us::abortedText));
        end(QString::fromLatin1(us::abortedText), std::string());
        return;
    }
    if (result == InstallerDownload::Outcome::writeFailed) {
        const std::string why = installer.error();
        installer.discard();
        refuse("the installer could not be saved", why);
        return;
    }
    panel.setUpdateStatus(QString::fromLatin1(us::installingText));
    const minisign::Verdict verdict = minisign::verifyFile(signature, installer.descriptor(), us::installerLimit);
    if (!verdict.valid) {
        installer.discard();
        refuse("the installer does not match its signature", failure());
        return;
    }
    startInstaller();
}

// Only a verified installer gets its name, and only then does the program
// get its backup; the program itself stays in place for the installer to
// replace.
void UpdateController::startInstaller()
{
    if (!installer.install()) {
        const std::string why = installer.error();
        refuse("the installer could not be saved", why);
        return;
    }
    swap.keepBackup();
    QStringList switches;
    for (const char *option : us::installerSwitches)
        switches << QString::fromLatin1(option);
    const QString folder = QString::fromStdString(installerTarget.parent_path().string());
    if (setup.startInstaller
        && setup.startInstaller(QString::fromStdString(installerTarget.string()), switches, folder)) {
        // The installer now replaces the program; the settings file is not
        // written, but the games of this run are kept.
        if (setup.saveTally)
            setup.saveTally();
        if (setup.endProcess)
            setup.endProcess(0);
        return;
    }
    swap.dropBackup();
    std::error_code ignored;
    std::filesystem::remove(installerTarget, ignored);
    refuse("the installer could not be started", failure());
}

void UpdateController::refuse(const std::string &why, const std::string &message)
{
    end(QString::fromStdString(us::notUpdatedText(why)), message);
}

void UpdateController::end(const QString &statusText, const std::string &message)
{
    panel.hideUpdatePanel();
    status->setText(statusText);
    if (!message.empty())
        main.showMessage(message);
}
