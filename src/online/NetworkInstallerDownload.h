#pragma once
// InstallerDownload over Qt Network, on a network manager it shares with
// the fetchers of the user-interface thread.

#include "BoundedReply.h"
#include "InstallerDownload.h"

#include <QObject>
#include <memory>

class QNetworkAccessManager;

class NetworkInstallerDownload : public QObject, public InstallerDownload {
    Q_OBJECT
public:
    explicit NetworkInstallerDownload(std::shared_ptr<QNetworkAccessManager> network, QObject *parent = nullptr);

    void start(const std::string &url, InstallerFile &file, std::size_t maxBytes, std::chrono::milliseconds timeout,
               Done done) override;
    void abandon() override { reader.abandon(); }
    bool busy() const override { return reader.busy(); }

private:
    // Hands the reply's bytes to the installer file.
    class FileSink : public ReplySink {
    public:
        bool take(const char *data, std::size_t size) override;
        InstallerFile *file = nullptr;
    };

    // First, so that it goes last: the reply under way belongs to it.
    std::shared_ptr<QNetworkAccessManager> network;
    BoundedReply reader;
    FileSink sink;
};
