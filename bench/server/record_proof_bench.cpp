// What proving a post costs: replaying one game record with the game's core,
// and posts per second into SQLite with records and without, side by side in
// one run (each post through the server's own request handling, the store
// committing to disk as in service).
#include "OpenScoreStore.h"
#include "RecordProof.h"
#include "ScoreServer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

struct ProvedGame {
    std::string record;
    recordproof::ReplayedGame game;
    std::uint32_t board = 0;
};

// The honest game of the n-th board of a spread of boards, the finder's best
// word every turn; nothing for a board that does not make a whole game.
std::optional<ProvedGame> gameOfBoard(std::uint32_t n)
{
    const GameRecord record = recordproof::finderGame(n * 2654435761U);
    auto replayed = recordproof::replay(record);
    if (auto *game = std::get_if<recordproof::ReplayedGame>(&replayed))
        return ProvedGame{writeGameRecord(record), std::move(*game), record.board};
    return std::nullopt;
}

// Honest games of 64 boards.
const std::vector<ProvedGame> &games()
{
    static const std::vector<ProvedGame> made = [] {
        std::vector<ProvedGame> list;
        for (std::uint32_t board = 1; board <= 64; ++board)
            if (auto game = gameOfBoard(board))
                list.push_back(std::move(*game));
        return list;
    }();
    return made;
}

void ReplayRecord(benchmark::State &state)
{
    const auto &list = games();
    std::vector<GameRecord> records;
    records.reserve(list.size());
    for (const ProvedGame &game : list)
        records.push_back(*readGameRecord(game.record).record);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(recordproof::replay(records[next]));
        next = (next + 1) % records.size();
    }
}
BENCHMARK(ReplayRecord)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// A fresh SQLite file for each run of a post benchmark.
struct SqliteScene {
    std::filesystem::path file;
    std::unique_ptr<ScoreStore> store;
    std::unique_ptr<ScoreServer> server;

    explicit SqliteScene(const char *name)
        : file(std::filesystem::temp_directory_path() / (std::string("qs-bench-") + name + ".sqlite"))
    {
        std::filesystem::remove(file);
        store = openScoreStore(file.string(), 1);
        ScoreServerConfig config;
        config.rateLimit = 0;
        // The day the posts are dated: a proved post's date must be within a
        // day of the server's.
        config.clock = [] { return std::int64_t(1797422400); }; // 2026-12-16 12:00 UTC
        server = std::make_unique<ScoreServer>(*store, config);
    }
    ~SqliteScene()
    {
        server.reset();
        store.reset();
        for (const char *suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(file.string() + suffix);
    }
};

void post(benchmark::State &state, bool withRecord)
{
    SqliteScene scene(withRecord ? "proved" : "plain");
    const auto &list = games();
    long n = 0;
    std::uint32_t nextBoard = 1;
    std::optional<ProvedGame> fresh;
    for (auto _ : state) {
        // A board takes a game once, so each proved post is a game of its
        // own board, dealt and played outside the timing.
        if (withRecord) {
            state.PauseTiming();
            do
                fresh = gameOfBoard(nextBoard++);
            while (!fresh);
            state.ResumeTiming();
        }
        const ProvedGame &game = withRecord ? *fresh : list[static_cast<std::size_t>(n) % list.size()];
        // A new name every post, so that none is a repeat.
        std::string target = "/cgi-bin/quarnelsolo.cgi?name=P" + std::to_string(n++)
                             + "&date=12/16/26&score=" + std::to_string(game.game.totalscore)
                             + "&word=" + game.game.bestword + "&wordscore=" + std::to_string(game.game.bestscore);
        if (withRecord)
            target += "&board=" + std::to_string(game.board) + "&record=" + game.record;
        const HttpRequest request{.peer = "127.0.0.1",
                                  .client = "127.0.0.1",
                                  .method = "GET",
                                  .target = target,
                                  .version = "HTTP/1.1",
                                  .headers = {},
                                  .body = {}};
        const HttpReply reply = scene.server->handle(request);
        if (reply.status != 200)
            state.SkipWithError(reply.body.c_str());
    }
    state.SetItemsProcessed(state.iterations());
}

void PostWithoutRecord(benchmark::State &state)
{
    post(state, false);
}
void PostWithRecord(benchmark::State &state)
{
    post(state, true);
}
BENCHMARK(PostWithoutRecord)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(PostWithRecord)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
