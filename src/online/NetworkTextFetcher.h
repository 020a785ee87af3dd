#pragma once
// TextFetcher over Qt Network: asynchronous on the user-interface thread,
// no cache, the system's proxy settings, a bound on size and on time.

#include "BoundedReply.h"
#include "TextFetcher.h"

#include <QObject>

class QNetworkAccessManager;

class NetworkTextFetcher : public QObject, public TextFetcher {
    Q_OBJECT
public:
    explicit NetworkTextFetcher(QNetworkAccessManager &network, QObject *parent = nullptr);

    bool fetch(const std::string &url, const FetchLimits &limits, Done done) override;
    bool busy() const override { return reader.busy(); }

private:
    QNetworkAccessManager &network;
    BoundedReply reader;
    TextSink body;
};
