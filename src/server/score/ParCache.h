#pragma once
// The pars of boards a page has shown, kept in memory so that each board's
// ten best-word searches run once per server rather than once a request.
//
// A board's par never changes, so a kept one is never stale; the cache is
// bounded only so that asking for every board number cannot grow it without
// end. Past `maxBoards` the board shown least recently is let go. Each board
// costs about bytesPerBoard, so the default bound holds about 6 MiB.
//
// While one request works a board's par out, others asking for the same
// board wait for its answer instead of searching too. Safe from every worker
// at once.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <list>
#include <mutex>
#include <unordered_map>

class ParCache {
public:
    static constexpr std::size_t defaultMaxBoards = 65536;
    // A kept par's share of memory: its hash node and bucket, and its place
    // in the order of use.
    static constexpr std::size_t bytesPerBoard = 96;

    struct Par {
        int value = 0;
        // Whether the store holds it too (ScoreStore::keptPar), so that a
        // page that must keep it need not write it again.
        bool inStore = false;
    };
    // Finds the par of a board not kept here: from the store or by search.
    using Work = std::function<Par()>;

    explicit ParCache(std::size_t maxBoards = defaultMaxBoards);

    // The kept par of `board`, else work()'s, which is kept. A work that
    // throws keeps nothing, and every request waiting for it hears the
    // same exception.
    Par par(std::uint32_t board, const Work &work);
    // The store now holds `board`'s par.
    void storedPar(std::uint32_t board);

    std::size_t size() const;

private:
    struct Kept {
        Par par;
        std::list<std::uint32_t>::iterator used; // its place in `order`
    };
    void keep(std::uint32_t board, Par par); // `mutex` held

    std::size_t maxBoards;
    mutable std::mutex mutex; // guards everything below
    std::unordered_map<std::uint32_t, Kept> kept;
    std::list<std::uint32_t> order; // least recently used first
    std::unordered_map<std::uint32_t, std::shared_future<Par>> working;
};
