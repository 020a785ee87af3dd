#pragma once
// TextFetcher over Qt Network: asynchronous on the user-interface thread,
// no cache, the system's proxy settings, a bound on size and on time.

#include "TextFetcher.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QNetworkAccessManager;
class QNetworkReply;

class NetworkTextFetcher : public QObject, public TextFetcher {
    Q_OBJECT
public:
    explicit NetworkTextFetcher(QNetworkAccessManager &network, QObject *parent = nullptr);
    ~NetworkTextFetcher() override;

    bool fetch(const std::string &url, const FetchLimits &limits, Done done) override;
    bool busy() const override { return !reply.isNull(); }

private:
    void readSome();
    void finish(FetchResult::Outcome outcome);

    QNetworkAccessManager &network;
    QPointer<QNetworkReply> reply;
    QTimer deadline;
    QByteArray body;
    std::size_t maxBytes = 0;
    Done done;
};
