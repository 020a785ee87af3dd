#include "QtNetworkParts.h"

#include "InstallerDownload.h"
#include "NetworkAccess.h"
#include "NetworkTextFetcher.h"
#include "QtWebTransport.h"
#include "buildsettings.h"

#if QS_SELF_UPDATE
#include "NetworkInstallerDownload.h"
#endif

#include <QNetworkAccessManager>
#include <utility>

namespace racing {

std::shared_ptr<QNetworkAccessManager> QtNetworkParts::sharedManager()
{
    std::shared_ptr<QNetworkAccessManager> manager = shared.lock();
    if (!manager) {
        manager = makeNetworkManager();
        shared = manager;
    }
    return manager;
}

std::unique_ptr<TextFetcher> QtNetworkParts::textFetcher()
{
    return std::make_unique<NetworkTextFetcher>(sharedManager());
}

std::unique_ptr<InstallerDownload> QtNetworkParts::installerDownload()
{
#if QS_SELF_UPDATE
    return std::make_unique<NetworkInstallerDownload>(sharedManager());
#else
    return nullptr;
#endif
}

std::unique_ptr<WebTransport> QtNetworkParts::raceTransport(std::function<bool()> keepGoing)
{
    return std::make_unique<QtWebTransport>(std::move(keepGoing));
}

} // namespace racing
