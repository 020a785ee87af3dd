// Pages the SQLite store writes to its log per post: the figure that sets
// the cost of a commit's sync. Seeds a store with 100,000 results (a third
// of them proved, a third of those of a day, in random order as a live
// service gets them), then posts plain and proved results, one poster at a
// time and eight at once (the server's workers, so that commits carry
// groups), and counts the log's frames those posts added.
//   bench_store_pages [ROWS]
#include "OpenScoreStore.h"

#include <sqlite3.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

void run(sqlite3 *db, const char *sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw StoreError(std::string(sql) + ": " + sqlite3_errmsg(db));
}

// The frames in the log, without moving any: a checkpoint that finds the
// store's connection busy gives up, so it is asked only between rounds.
int logFrames(sqlite3 *db)
{
    int frames = 0;
    int moved = 0;
    if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &moved) != SQLITE_OK)
        throw StoreError(std::string("checkpoint: ") + sqlite3_errmsg(db));
    return frames;
}

ScoreEntry randomPost(std::mt19937 &random, bool proved, long serial)
{
    ScoreEntry entry{"p" + std::to_string(random()), "1/2/27", 100 + static_cast<int>(random() % 900), "QUARTZ", 50};
    if (proved) {
        entry.board = static_cast<std::uint32_t>(random() % 50000);
        // A record's length, and unique, as no two games are the same.
        entry.record = "1." + std::to_string(*entry.board) + "." + std::to_string(serial) + std::string(380, 'r');
        if (serial % 3 == 0)
            entry.daily = "2027-01-02";
    }
    return entry;
}

} // namespace

int main(int argc, char **argv)
{
    const long rows = argc > 1 ? std::stol(argv[1]) : 100000;
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "qs-bench-store-pages.sqlite";
    for (const char *suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(file.string() + suffix);
    try {
        auto store = openScoreStore(file.string(), 1);
        sqlite3 *db = nullptr;
        sqlite3_open(file.c_str(), &db);
        const std::string seed =
            "WITH RECURSIVE g(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM g WHERE i < " + std::to_string(rows)
            + ") INSERT INTO scores (name, date_text, score, word, wordscore, received_at, verified, board, record,"
              " daily) SELECT 's' || abs(random()), '1/1/26', 100 + abs(random()) % 900, 'QUARTZ', 50, 0,"
              " i % 3 = 0, CASE WHEN i % 3 = 0 THEN abs(random()) % 50000 ELSE 0 END,"
              " CASE WHEN i % 3 = 0 THEN printf('%.400c', 'r') ELSE '' END,"
              " CASE WHEN i % 9 = 0 THEN '2027-01-01' ELSE '' END FROM g";
        run(db, seed.c_str());
        run(db, "ANALYZE");
        int pageSize = 0;
        sqlite3_stmt *read = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &read, nullptr);
        if (sqlite3_step(read) == SQLITE_ROW)
            pageSize = sqlite3_column_int(read, 0);
        sqlite3_finalize(read);

        std::printf("| Posts | Posters | Log pages per post | Log KB per post |\n|---|---|---|---|\n");
        std::atomic<long> serial{0};
        for (const bool proved : {false, true}) {
            for (const int posters : {1, 8}) {
                constexpr int rounds = 20;
                constexpr int postsPerPoster = 96 / 8;
                long frames = 0;
                long posts = 0;
                for (int round = 0; round < rounds; ++round) {
                    run(db, "PRAGMA wal_checkpoint(TRUNCATE)");
                    std::vector<std::thread> threads;
                    threads.reserve(static_cast<std::size_t>(posters));
                    for (int poster = 0; poster < posters; ++poster) {
                        threads.emplace_back([&, poster] {
                            std::mt19937 random(static_cast<unsigned>(round * 100 + poster + (proved ? 5000 : 0)));
                            for (int n = 0; n < postsPerPoster; ++n)
                                store->add(randomPost(random, proved, serial++), 1000 + round);
                        });
                    }
                    for (std::thread &thread : threads)
                        thread.join();
                    frames += logFrames(db);
                    posts += static_cast<long>(posters) * postsPerPoster;
                }
                const double pages = static_cast<double>(frames) / static_cast<double>(posts);
                std::printf("| %s | %d | %.2f | %.1f |\n", proved ? "proved" : "plain", posters, pages,
                            pages * (pageSize + 24) / 1024.0);
            }
        }
        sqlite3_close(db);
        store.reset();
    } catch (const StoreError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    for (const char *suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(file.string() + suffix);
    return 0;
}
