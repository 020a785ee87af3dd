#pragma once
// The boundary between the game and its network module
// (quarnelsolo-network.so), the one part of the game that links Qt Network.
// The game loads the module at its first request (the update check, the
// high-score list or a post, a race), so that Qt Network, the proxy
// library and Kerberos stay out of every start.
//
// The entry is plain C, but what it hands back is a table of C++ factories
// whose types are this tree's own (TextFetcher, InstallerDownload,
// WebTransport). Game and module are always built together, so the entry
// takes the game's fingerprint of those headers (QS_NETWORK_INTERFACE_TAG,
// worked out by the build) and answers only when it is the module's own: a
// module of another release is refused as missing, never half understood.

#include <functional>
#include <memory>

class InstallerDownload;
class TextFetcher;
class WebTransport;

// The network's parts, each made on the thread that uses it.
class NetworkParts {
public:
    virtual ~NetworkParts() = default;
    // For the user-interface thread. The fetchers and downloads alive at one
    // time share one network manager, made with the first of them.
    virtual std::unique_ptr<TextFetcher> textFetcher() = 0;
    // Null in a build without the self-update.
    virtual std::unique_ptr<InstallerDownload> installerDownload() = 0;
    // For a worker thread: the transport belongs to the thread that first
    // calls it and must die there. `keepGoing` as QtWebTransport takes it.
    virtual std::unique_ptr<WebTransport> raceTransport(std::function<bool()> keepGoing) = 0;
};

extern "C" {
// The one symbol the game looks up: the module's parts, or null when
// `interfaceTag` is not the module's own.
using QsNetworkModuleEntryV1 = NetworkParts *(*)(const char *interfaceTag);
}

// Names shared by the module and its loader.
namespace networkmodule {
inline constexpr const char *entryV1 = "qs_network_module_v1";
inline constexpr const char *fileName = "quarnelsolo-network.so";
} // namespace networkmodule
