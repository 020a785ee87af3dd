/*
 * Answers a par from memory, from another request's running search, or by running the caller's
 * work, in that order. The mutex is held only for bookkeeping, not during work() or a wait, so a
 * slow search delays only its own board. The map and the order of use change together, as every
 * kept entry holds an iterator to its list node.
 */
#include "ParCache.h"

ParCache::ParCache(std::size_t maxBoards) : maxBoards(maxBoards < 1 ? 1 : maxBoards) {}

ParCache::Par ParCache::par(std::uint32_t board, const Work &work)
{
    std::promise<Par> promise;
    {
        std::unique_lock lock(mutex);
        if (const auto found = kept.find(board); found != kept.end()) {
            order.splice(order.end(), order, found->second.used);
            return found->second.par;
        }
        if (const auto under = working.find(board); under != working.end()) {
            const std::shared_future<Par> answer = under->second;
            // The searching request needs the mutex to store its answer, so waiting with it held
            // would deadlock.
            lock.unlock();
            return answer.get();
        }
        working.emplace(board, promise.get_future().share());
    }
    try {
        const Par found = work();
        {
            const std::lock_guard lock(mutex);
            // Kept and removed from `working` under one lock, so no request can find the board in
            // neither map.
            keep(board, found);
            working.erase(board);
        }
        promise.set_value(found);
        return found;
    } catch (...) {
        {
            const std::lock_guard lock(mutex);
            working.erase(board);
        }
        promise.set_exception(std::current_exception());
        throw;
    }
}

void ParCache::keep(std::uint32_t board, Par par)
{
    if (const auto found = kept.find(board); found != kept.end()) {
        found->second.par = par;
        return;
    }
    if (kept.size() >= maxBoards) {
        kept.erase(order.front());
        order.pop_front();
    }
    order.push_back(board);
    kept.emplace(board, Kept{par, std::prev(order.end())});
}

void ParCache::storedPar(std::uint32_t board)
{
    const std::lock_guard lock(mutex);
    if (const auto found = kept.find(board); found != kept.end())
        found->second.par.inStore = true;
}

std::size_t ParCache::size() const
{
    const std::lock_guard lock(mutex);
    return kept.size();
}
