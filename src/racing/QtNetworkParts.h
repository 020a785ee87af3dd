#pragma once
// NetworkParts over Qt Network: what the network module hands the game, and
// what a test program links in its place.

#include "NetworkModule.h"

#include <memory>

class QNetworkAccessManager;

namespace racing {

class QtNetworkParts : public NetworkParts {
public:
    std::unique_ptr<TextFetcher> textFetcher() override;
    std::unique_ptr<InstallerDownload> installerDownload() override;
    std::unique_ptr<WebTransport> raceTransport(std::function<bool()> keepGoing) override;

private:
    // The user-interface thread's manager, alive while a part made on it is:
    // the game's windows end before the application, so must it.
    std::shared_ptr<QNetworkAccessManager> sharedManager();
    std::weak_ptr<QNetworkAccessManager> shared;
};

} // namespace racing
