// The game's side of the network module, in a program that, like the game,
// links neither Qt Network nor the parts the other test programs link in.
#include "LoadedNetwork.h"
#include "LoopbackServer.h"
#include "NetworkModule.h"
#include "TempFolder.h"
#include "TextFetcher.h"
#include "WebTransport.h"
#include "MappedFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace {

using testsupport::mapped;

std::optional<FetchResult> fetchNow(TextFetcher &fetcher, const std::string &url)
{
    std::optional<FetchResult> got;
    if (!fetcher.fetch(url, {4096, std::chrono::seconds(5)}, [&got](const FetchResult &result) { got = result; }))
        return std::nullopt;
    (void)QTest::qWaitFor([&got] { return got.has_value(); }, 10000);
    return got;
}

// The module is found in the second folder when the first lacks it, brings
// Qt Network with it, and carries the game's requests: a text on the window's
// thread and a race's exchange on a worker thread, both to our own server.
TEST(NetworkModule, LoadedFromItsFolderCarriesTheGamesRequests)
{
    ASSERT_FALSE(mapped("libQt6Network.so.6")) << "the test program links Qt Network itself";
    testsupport::TempFolder folder;
    const std::unique_ptr<ScoreStore> store = openScoreStore((folder.path() / "scores.sqlite").string(), 1);
    LoopbackServer server(*store);
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());

    QString problem;
    NetworkParts *parts = loadNetworkModule({empty.path(), QStringLiteral(QS_NETWORK_MODULE_DIR)}, problem);
    ASSERT_NE(parts, nullptr) << problem.toStdString();
    EXPECT_TRUE(mapped("quarnelsolo-network.so"));
    EXPECT_TRUE(mapped("libQt6Network.so.6"));

    const std::unique_ptr<TextFetcher> fetcher = parts->textFetcher();
    const std::optional<FetchResult> health = fetchNow(*fetcher, server.base() + "healthz");
    ASSERT_TRUE(health.has_value());
    EXPECT_TRUE(health->success()) << health->status;

    WebReply raced;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        const std::unique_ptr<WebTransport> transport = parts->raceTransport({});
        WebRequest request;
        request.url = server.base() + "healthz";
        raced = transport->exchange(request);
    }));
    worker->start();
    ASSERT_TRUE(worker->wait(10000));
    EXPECT_EQ(raced.status, 200) << raced.error;
}

// A module that is missing, not a library or built for another release's
// interfaces is refused and says which; the game then has parts whose every
// request fails as a lost connection would, and says so once.
TEST(NetworkModule, WithoutAUsableModuleEveryRequestFailsAndTheGameSaysWhyOnce)
{
    struct Unusable {
        const char *what;
        const char *copied; // into the folder; null: nothing
        const char *note;
    };
    const Unusable cases[] = {
        {"missing", nullptr, "no quarnelsolo-network.so in "},
        {"not a library", "", "quarnelsolo-network.so"},
        {"another release's", QS_OTHER_RELEASE_MODULE, "is not a network module of this release"},
    };
    for (const Unusable &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString target = folder.filePath(QStringLiteral("quarnelsolo-network.so"));
        if (c.copied && *c.copied) {
            ASSERT_TRUE(QFile::copy(QString::fromUtf8(c.copied), target));
        } else if (c.copied) {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("not a shared object\n");
        }
        QString problem;
        EXPECT_EQ(loadNetworkModule({folder.path()}, problem), nullptr);
        EXPECT_TRUE(problem.contains(QString::fromUtf8(c.note))) << problem.toStdString();
    }

    // No module beside this program: what the game gets in its place.
    testing::internal::CaptureStderr();
    NetworkParts &parts = networkParts();
    const std::unique_ptr<TextFetcher> fetcher = parts.textFetcher();
    const std::optional<FetchResult> first = fetchNow(*fetcher, "http://127.0.0.1:9/");
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->outcome, FetchResult::Outcome::failed);
    EXPECT_FALSE(fetcher->busy());
    WebRequest request;
    request.url = "http://127.0.0.1:9/";
    EXPECT_EQ(networkParts().raceTransport({})->exchange(request).status, 0);
    EXPECT_TRUE(fetchNow(*networkParts().textFetcher(), "http://127.0.0.1:9/").has_value());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("quarnelsolo: the network is off: no quarnelsolo-network.so"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

} // namespace
