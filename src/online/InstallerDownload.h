#pragma once
// Downloads the update installer into an InstallerFile, asynchronously on
// the user-interface thread, bounded in size and in time.

#include "BoundedReply.h"

#include <QObject>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

class InstallerFile;
class QNetworkAccessManager;

class InstallerDownload : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        received,    // a whole 2xx reply is in the file
        aborted,     // an HTTP error, no connection, cut off, too large or too slow
        writeFailed, // the file could not take the data; see InstallerFile::error()
    };
    using Done = std::function<void(Outcome)>;

    explicit InstallerDownload(QNetworkAccessManager &network, QObject *parent = nullptr);

    // Starts the GET of `url` into `file` (already created) and returns at
    // once; `done` is called later unless `abandon` comes first.
    void start(const std::string &url, InstallerFile &file, std::size_t maxBytes, std::chrono::milliseconds timeout,
               Done done);
    // Gives up a download under way without calling `done`.
    void abandon() { reader.abandon(); }
    bool busy() const { return reader.busy(); }

private:
    // Hands the reply's bytes to the installer file.
    class FileSink : public ReplySink {
    public:
        bool take(const char *data, std::size_t size) override;
        InstallerFile *file = nullptr;
    };

    QNetworkAccessManager &network;
    BoundedReply reader;
    FileSink sink;
};
