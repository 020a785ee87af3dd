#pragma once

#include "ExecutableSwap.h"
#include "InstallerDownload.h"
#include "InstallerFile.h"
#include "MinisignVerifier.h"
#include "TextFetcher.h"

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class SettingsSeam;
class TitleStripSeam;
class UpdatePanelSeam;
class WindowSeam;

// What the update needs from outside the main window; the defaults of the
// real game are filled in by GameWindows, tests set their own.
struct UpdateSetup {
    QString serviceBase;              // ends in "/"
    std::string runningVersion;       // the version the about window shows
    std::string publicKey;            // minisign key line; empty: nothing passes
    std::filesystem::path executable; // the running program file
    // True when the program belongs to the system and is never changed.
    std::function<bool(const std::filesystem::path &program)> installedForSystem;
    // This run was started by the installer of an update that just ended.
    bool justUpdated = false;
    // Starts the installer detached in `folder`; true when it started.
    std::function<bool(const QString &program, const QStringList &arguments, const QString &folder)> startInstaller;
    std::function<void()> saveTally;     // keeps this run's games before the end
    std::function<void(int)> endProcess; // ends the process at once
};

// The main window's update check at start-up and the signed self-update:
// the check, the offer panel, then the signature (which must name the
// offered version, later than this one), the download into a private file,
// its check, the backup beside the program, starting the installer and
// ending the program. Every other ending closes the panel and says why in
// the status line.
class UpdateController : public QObject {
    Q_OBJECT
public:
    // Its status line goes into the title strip.
    UpdateController(WindowSeam &main, UpdatePanelSeam &panel, TitleStripSeam &titleStrip, SettingsSeam &settings,
                     UpdateSetup setup);
    // Closing the game during an update abandons it; the program never left.
    ~UpdateController() override;

    void FormShow();
    void checkupdateDoneString(const FetchResult &result);
    void button_updatecancelClick();
    void button_updateyesClick();
    void downloadit();

    bool checking() const;
    bool downloading() const;
    // The line above the board that tells how an update ended.
    QLabel &statusLine() { return *status; }

private:
    void signatureArrived(const FetchResult &result);
    void installerArrived(InstallerDownload::Outcome outcome);
    void startInstaller();
    // Ends an update that did not happen: the panel closes, the status line
    // says how it ended, and the message (when not empty) is shown.
    void end(const QString &statusText, const std::string &message);
    // The same with "Not updated: <why>" in the status line.
    void refuse(const std::string &why, const std::string &message);
    void finishEarlierUpdate();
    std::string address(const std::string &path) const;
    std::string failure() const;
    // The start-up check's request.
    void startCheck();
    // The fetchers and the download, made for the first request (which
    // loads the network module).
    void makeNetwork();

    WindowSeam &main;
    UpdatePanelSeam &panel;
    SettingsSeam &settings;
    UpdateSetup setup;
    bool checkDue = false; // the check at start-up waits for the event loop
    std::unique_ptr<TextFetcher> versionFetch;
    std::unique_ptr<TextFetcher> signatureFetch;
    std::unique_ptr<InstallerDownload> download;
    QPointer<QLabel> status;
    InstallerFile installer;
    ExecutableSwap swap;
    std::filesystem::path installerTarget;
    std::string offeredVersion;
    minisign::TrustedSignature signature;
};
