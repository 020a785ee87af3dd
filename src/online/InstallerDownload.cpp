#include "InstallerDownload.h"

#include "InstallerFile.h"
#include "ServiceRequest.h"
#include "UpdateRules.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

InstallerDownload::InstallerDownload(QNetworkAccessManager &network, QObject *parent)
    : QObject(parent), network(network)
{
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, this, [this] { finish(Outcome::aborted); });
}

InstallerDownload::~InstallerDownload()
{
    abandon();
}

void InstallerDownload::start(const std::string &url, InstallerFile &target, std::size_t limit,
                              std::chrono::milliseconds timeout, Done whenDone)
{
    abandon();
    file = &target;
    maxBytes = limit;
    done = std::move(whenDone);
    reply = network.get(serviceRequest(QUrl(QString::fromStdString(url), QUrl::StrictMode),
                                       updateservice::downloadAgent, updateservice::downloadAccept));
    reply->setReadBufferSize(256 * 1024);
    connect(reply, &QNetworkReply::readyRead, this, &InstallerDownload::readSome);
    connect(reply, &QNetworkReply::finished, this, [this] {
        readSome();
        if (!reply)
            return; // ended while reading
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool whole = reply->error() == QNetworkReply::NoError && status >= 200 && status <= 299;
        finish(whole ? Outcome::received : Outcome::aborted);
    });
    deadline.start(timeout);
}

void InstallerDownload::readSome()
{
    if (!reply)
        return;
    // An error page is not written into the installer file.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 0 && (status < 200 || status > 299))
        return;
    const QByteArray chunk = reply->readAll();
    if (file->size() + static_cast<std::uintmax_t>(chunk.size()) > maxBytes) {
        finish(Outcome::aborted);
        return;
    }
    if (!file->write(chunk.constData(), static_cast<std::size_t>(chunk.size())))
        finish(Outcome::writeFailed);
}

void InstallerDownload::finish(Outcome outcome)
{
    if (!reply)
        return;
    Done whenDone = std::move(done);
    abandon();
    if (whenDone)
        whenDone(outcome);
}

void InstallerDownload::abandon()
{
    deadline.stop();
    if (!reply)
        return;
    QNetworkReply *ended = reply;
    reply = nullptr;
    ended->disconnect(this);
    ended->abort();
    ended->deleteLater();
    file = nullptr;
    done = nullptr;
}
