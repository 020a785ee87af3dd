#pragma once
// Downloads the update installer into an InstallerFile, asynchronously on
// the user-interface thread, bounded in size and in time.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

class InstallerFile;
class QNetworkAccessManager;
class QNetworkReply;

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
    ~InstallerDownload() override;

    // Starts the GET of `url` into `file` (already created) and returns at
    // once; `done` is called later unless `abandon` comes first.
    void start(const std::string &url, InstallerFile &file, std::size_t maxBytes, std::chrono::milliseconds timeout,
               Done done);
    // Gives up a download under way without calling `done`.
    void abandon();
    bool busy() const { return !reply.isNull(); }

private:
    void readSome();
    void finish(Outcome outcome);

    QNetworkAccessManager &network;
    QPointer<QNetworkReply> reply;
    QTimer deadline;
    InstallerFile *file = nullptr;
    std::size_t maxBytes = 0;
    Done done;
};
