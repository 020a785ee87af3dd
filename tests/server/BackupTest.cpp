// A live SQLite database is backed up with the sqlite3 shell while posts
// keep arriving, and the copy, put back in place, holds every post that was
// acknowledged before the backup began.
#include "LoopbackServer.h"
#include "TestStores.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

namespace {

using Post = std::pair<std::string, int>; // name, score

class BackupTest : public ::testing::TestWithParam<const char *> {};

TEST_P(BackupTest, CopyTakenUnderLoadRestoresEveryEarlierPost)
{
    testsupport::TempFolder folder;
    const std::string live = (folder / "scores.sqlite").string();
    const std::string copy = (folder / "backup.sqlite").string();
    const auto store = openScoreStore(live, 1);
    LoopbackServer server(*store);

    std::mutex lock;
    std::set<Post> acknowledged;
    std::atomic<bool> posting{true};
    std::vector<std::thread> posters;
    for (int t = 0; t < 3; ++t) {
        posters.emplace_back([&, t] {
            httplib::Client client("127.0.0.1", server.port());
            const std::string name = "Poster" + std::to_string(t);
            for (int i = 0; posting && i < 5000; ++i) {
                const int score = 100 + i;
                const auto reply = client.Get("/cgi-bin/quarnelsolo.cgi?name=" + name + "&date=1/1/26&score="
                                              + std::to_string(score) + "&word=CAT&wordscore=30");
                if (reply && reply->status == 200) {
                    const std::lock_guard guard(lock);
                    acknowledged.insert({name, score});
                }
            }
        });
    }
    auto acknowledgedSoFar = [&] {
        const std::lock_guard guard(lock);
        return acknowledged;
    };
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (acknowledgedSoFar().size() < 200 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));

    const std::set<Post> before = acknowledgedSoFar();
    const std::string command = "sqlite3 '" + live + "' \"" + std::string(GetParam()) + " '" + copy + "'\" 2>&1";
    const int status = std::system(command.c_str());
    posting = false;
    for (std::thread &poster : posters)
        poster.join();
    ASSERT_EQ(status, 0) << command;
    ASSERT_GE(before.size(), 200u) << "the server did not take posts";
    EXPECT_GT(acknowledgedSoFar().size(), before.size()) << "posts went on while the copy was taken";

    // Restoring is putting the copy where the server's file was, with the
    // server stopped; a fresh place stands in for that here.
    const std::string restored = (folder / "restored.sqlite").string();
    std::filesystem::copy_file(copy, restored);
    const auto back = openScoreStore(restored, 1);
    std::set<Post> kept;
    for (const StoredResult &result : back->recent(100000))
        kept.insert({result.entry.name, result.entry.score});
    for (const Post &post : before)
        EXPECT_TRUE(kept.contains(post)) << post.first << " " << post.second << " was acknowledged before the backup";
    EXPECT_EQ(static_cast<std::size_t>(back->count()), kept.size()) << "no post is in the copy twice";
}

INSTANTIATE_TEST_SUITE_P(Commands, BackupTest, ::testing::Values(".backup", "VACUUM INTO"),
                         [](const ::testing::TestParamInfo<const char *> &command) {
                             return std::string(command.param) == ".backup" ? "DotBackup" : "VacuumInto";
                         });

} // namespace
