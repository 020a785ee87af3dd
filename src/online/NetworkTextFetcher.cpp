#include "NetworkTextFetcher.h"

#include "ScoreRequest.h"
#include "ServiceRequest.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

NetworkTextFetcher::NetworkTextFetcher(QNetworkAccessManager &network, QObject *parent)
    : QObject(parent), network(network)
{
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, this, [this] { finish(FetchResult::Outcome::failed); });
}

NetworkTextFetcher::~NetworkTextFetcher()
{
    if (reply) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

bool NetworkTextFetcher::fetch(const std::string &url, const FetchLimits &limits, Done whenDone)
{
    if (busy())
        return false;
    const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;

    QNetworkRequest request = serviceRequest(address, scoreservice::agent, scoreservice::acceptTypes);
    request.setRawHeader("Cache-Control", "no-cache");

    body.clear();
    maxBytes = limits.maxBytes;
    done = std::move(whenDone);
    reply = network.get(request);
    // Qt buffers no more than this between two reads of ours.
    reply->setReadBufferSize(64 * 1024);
    connect(reply, &QNetworkReply::readyRead, this, &NetworkTextFetcher::readSome);
    connect(reply, &QNetworkReply::finished, this, [this] {
        readSome();
        if (!reply)
            return; // cut off while reading
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // An HTTP error status still brings a whole page; a network error
        // (refused, reset, cut off) leaves the body incomplete.
        const QNetworkReply::NetworkError error = reply->error();
        const bool complete = status.isValid()
                              && (error == QNetworkReply::NoError || error >= QNetworkReply::ContentAccessDenied);
        finish(complete ? FetchResult::Outcome::reply : FetchResult::Outcome::failed);
    });
    deadline.start(limits.timeout);
    return true;
}

void NetworkTextFetcher::readSome()
{
    if (!reply)
        return;
    const QByteArray chunk = reply->readAll();
    if (static_cast<std::size_t>(body.size()) + static_cast<std::size_t>(chunk.size()) > maxBytes) {
        finish(FetchResult::Outcome::tooLarge);
        return;
    }
    body += chunk;
}

void NetworkTextFetcher::finish(FetchResult::Outcome outcome)
{
    deadline.stop();
    if (!reply)
        return;
    FetchResult result;
    result.outcome = outcome;
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (outcome == FetchResult::Outcome::reply)
        result.body = body.toStdString();
    body.clear();
    // Forget the reply before anyone hears of the result, so that the
    // receiver may start the next fetch at once.
    QNetworkReply *ended = reply;
    reply = nullptr;
    ended->disconnect(this);
    if (!ended->isFinished())
        ended->abort();
    ended->deleteLater();
    Done whenDone = std::move(done);
    done = nullptr;
    if (whenDone)
        whenDone(result);
}
