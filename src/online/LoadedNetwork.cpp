#include "LoadedNetwork.h"

#include "InstallerDownload.h"
#include "NetworkModule.h"
#include "TextFetcher.h"
#include "WebTransport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <utility>

namespace {

std::atomic<NetworkParts *> linkedParts{nullptr};

// A fetch that fails as a lost connection would, later on the caller's
// thread, as TextFetcher promises.
class UnreachableFetcher : public TextFetcher {
public:
    bool fetch(const std::string &, const FetchLimits &, Done done) override
    {
        if (busy())
            return false;
        ++waiting;
        QTimer::singleShot(0, &anchor, [this, done = std::move(done)] {
            --waiting;
            if (done)
                done(FetchResult{});
        });
        return true;
    }
    bool busy() const override { return waiting > 0; }

private:
    QObject anchor; // its queued failures go with it
    int waiting = 0;
};

class UnreachableDownload : public InstallerDownload {
public:
    void start(const std::string &, InstallerFile &, std::size_t, std::chrono::milliseconds, Done done) override
    {
        abandon();
        pending = std::move(done);
        QTimer::singleShot(0, &anchor, [this] {
            if (Done failed = std::exchange(pending, nullptr))
                failed(Outcome::aborted);
        });
    }
    void abandon() override { pending = nullptr; }
    bool busy() const override { return static_cast<bool>(pending); }

private:
    QObject anchor;
    Done pending;
};

class UnreachableTransport : public WebTransport {
public:
    WebReply exchange(const WebRequest &) override { return failed(); }
    WebReply stream(const WebRequest &, std::chrono::milliseconds, const std::function<bool(std::string_view)> &,
                    const std::function<bool()> &) override
    {
        return failed();
    }

private:
    static WebReply failed()
    {
        WebReply reply;
        reply.error = "no network module";
        return reply;
    }
};

// What the game has without a network module.
class UnreachableNetwork : public NetworkParts {
public:
    std::unique_ptr<TextFetcher> textFetcher() override { return std::make_unique<UnreachableFetcher>(); }
    std::unique_ptr<InstallerDownload> installerDownload() override { return std::make_unique<UnreachableDownload>(); }
    std::unique_ptr<WebTransport> raceTransport(std::function<bool()>) override
    {
        return std::make_unique<UnreachableTransport>();
    }
};

NetworkParts &firstParts()
{
    if (NetworkParts *linked = linkedParts.load())
        return *linked;
    QString problem;
    if (NetworkParts *loaded = loadNetworkModule(networkModuleFolders(), problem))
        return *loaded;
    std::fprintf(stderr, "quarnelsolo: the network is off: %s\n", qPrintable(problem));
    static UnreachableNetwork unreachable;
    return unreachable;
}

} // namespace

NetworkParts &networkParts()
{
    static NetworkParts &parts = firstParts();
    return parts;
}

QStringList networkModuleFolders()
{
    const QString program = QCoreApplication::applicationDirPath();
    return {program, QDir::cleanPath(program + QStringLiteral("/" QS_MODULE_FROM_PROGRAM))};
}

NetworkParts *loadNetworkModule(const QStringList &folders, QString &problem)
{
    const QString fileName = QString::fromLatin1(networkmodule::fileName);
    QString path;
    for (const QString &folder : folders) {
        const QString candidate = QDir(folder).filePath(fileName);
        if (QFileInfo::exists(candidate)) {
            path = candidate;
            break;
        }
    }
    if (path.isEmpty()) {
        problem = QStringLiteral("no %1 in %2").arg(fileName, folders.join(QStringLiteral(" or ")));
        return nullptr;
    }
    QLibrary library(path);
    const auto entry = reinterpret_cast<QsNetworkModuleEntryV1>(library.resolve(networkmodule::entryV1));
    NetworkParts *parts = entry ? entry(QS_NETWORK_INTERFACE_TAG) : nullptr;
    if (!parts)
        problem = library.isLoaded() ? QStringLiteral("%1 is not a network module of this release").arg(path)
                                     : library.errorString();
    return parts;
}

void offerLinkedNetwork(NetworkParts &parts)
{
    linkedParts.store(&parts);
}
