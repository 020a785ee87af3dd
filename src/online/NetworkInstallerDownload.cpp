/*
 * Streams a download from the network into an installer file. start() points the sink at the
 * target and hands the reply to the bounded reader, which passes bytes on through the sink; how
 * the reading ended then becomes one Outcome.
 */
#include "NetworkInstallerDownload.h"

#include "InstallerFile.h"
#include "ServiceRequest.h"
#include "UpdateRules.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>
#include <utility>

bool NetworkInstallerDownload::FileSink::take(const char *data, std::size_t size)
{
    return file->write(data, size);
}

NetworkInstallerDownload::NetworkInstallerDownload(std::shared_ptr<QNetworkAccessManager> network, QObject *parent)
    : QObject(parent), network(std::move(network))
{
}

void NetworkInstallerDownload::start(const std::string &url, InstallerFile &target, std::size_t limit,
                                     std::chrono::milliseconds timeout, Done whenDone)
{
    // Only the pointer is kept, so the target must outlive the download.
    sink.file = &target;
    const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
    QNetworkReply *reply =
        network->get(serviceRequest(address, updateservice::downloadAgent, updateservice::downloadAccept));
    reader.read(reply, sink, {limit, timeout, true},
                [whenDone = std::move(whenDone)](const BoundedReply::Result &read) {
                    // Aborted is the fallback: an ending that is neither a failed write nor a
                    // success is reported so.
                    Outcome outcome = Outcome::aborted;
                    if (read.ending == BoundedReply::Ending::sinkFailed)
                        outcome = Outcome::writeFailed;
                    else if (read.success())
                        outcome = Outcome::received;
                    if (whenDone)
                        whenDone(outcome);
                });
}
