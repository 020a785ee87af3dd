#pragma once
// TextFetcher over Qt Network: asynchronous on the user-interface thread,
// no cache, the system's proxy settings, a bound on size and on time. It
// shares its network manager with the others made at the same time.

#include "BoundedReply.h"
#include "TextFetcher.h"

#include <QObject>
#include <memory>

class QNetworkAccessManager;

class NetworkTextFetcher : public QObject, public TextFetcher {
    Q_OBJECT
public:
    explicit NetworkTextFetcher(std::shared_ptr<QNetworkAccessManager> network, QObject *parent = nullptr);

    bool fetch(const std::string &url, const FetchLimits &limits, Done done) override;
    bool busy() const override { return reader.busy(); }

private:
    // First, so that it goes last: the reply under way belongs to it.
    std::shared_ptr<QNetworkAccessManager> network;
    BoundedReply reader;
    TextSink body;
};
