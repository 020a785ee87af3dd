#pragma once

#include "ExecutableSwap.h"
#include "InstallerDownload.h"
#include "InstallerFile.h"
#include "TextFetcher.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class NetworkTextFetcher;
class MainWindowSeam;

// What the update needs from outside the main window; the defaults of the
// real game are filled in by GameWindows, tests set their own.
struct UpdateSetup {
    QString serviceBase;                // ends in "/"
    std::string runningVersion;         // the version the about window shows
    std::string publicKey;              // minisign key line; empty: nothing passes
    std::filesystem::path executable;   // the running program file
    // Starts the installer detached in `folder`; true when it started.
    std::function<bool(const QString &program, const QStringList &arguments, const QString &folder)> startInstaller;
    std::function<void()> saveTally;    // keeps this run's games before the end
    std::function<void(int)> endProcess; // ends the process at once
};

// The main window's update check at start-up and the signed self-update:
// the check, the offer panel, the download, the signature check, starting
// the installer and ending the program.
class UpdateController : public QObject {
    Q_OBJECT
public:
    UpdateController(MainWindowSeam &main, UpdateSetup setup);
    // Closing the game during an update abandons it and puts the program back.
    ~UpdateController() override;

    void FormShow();
    void checkupdateDoneString(const FetchResult &result);
    void button_updatecancelClick();
    void button_updateyesClick();
    void downloadit();

    bool checking() const;
    bool downloading() const;

private:
    void installerArrived(InstallerDownload::Outcome outcome);
    void fail(const std::string &statusText, const std::string &message);
    std::string address(const std::string &path) const;

    MainWindowSeam &main;
    UpdateSetup setup;
    QNetworkAccessManager network;
    std::unique_ptr<NetworkTextFetcher> versionFetch;
    std::unique_ptr<NetworkTextFetcher> signatureFetch;
    std::unique_ptr<InstallerDownload> download;
    InstallerFile installer;
    ExecutableSwap swap;
    std::filesystem::path installerTarget;
    std::string signature;
};
