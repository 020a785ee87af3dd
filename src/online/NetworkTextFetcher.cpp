#include "NetworkTextFetcher.h"

#include "ScoreRequest.h"
#include "ServiceRequest.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <utility>

NetworkTextFetcher::NetworkTextFetcher(std::shared_ptr<QNetworkAccessManager> network, QObject *parent)
    : QObject(parent), network(std::move(network))
{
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

    body.text.clear();
    const BoundedReply::Bounds bounds{limits.maxBytes, limits.timeout, false};
    reader.read(network->get(request), body, bounds,
                [this, whenDone = std::move(whenDone)](const BoundedReply::Result &read) {
                    FetchResult result;
                    result.status = read.status;
                    switch (read.ending) {
                    case BoundedReply::Ending::whole:
                        result.outcome = FetchResult::Outcome::reply;
                        result.body = std::move(body.text);
                        result.reasonCode = read.reasonCode;
                        break;
                    case BoundedReply::Ending::tooLarge:
                        result.outcome = FetchResult::Outcome::tooLarge;
                        break;
                    default:
                        result.outcome = FetchResult::Outcome::failed;
                        break;
                    }
                    body.text.clear();
                    if (whenDone)
                        whenDone(result);
                });
    return true;
}
