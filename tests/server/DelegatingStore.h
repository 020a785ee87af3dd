#pragma once
// A store that hands every call to a real one: tests derive from it and
// change the one or two calls whose fault or delay they show.

#include "ScoreStore.h"

class DelegatingStore : public ScoreStore {
public:
    explicit DelegatingStore(ScoreStore &inner) : inner(inner) {}
    Added add(const ScoreEntry &entry, std::int64_t now) override { return inner.add(entry, now); }
    Added addRaceGame(const ScoreEntry &entry, std::int64_t now) override { return inner.addRaceGame(entry, now); }
    std::vector<ScoreEntry> best(int limit) override { return inner.best(limit); }
    std::vector<ScoreEntry> bestVerified(int limit) override { return inner.bestVerified(limit); }
    std::vector<StoredResult> boardResults(std::uint32_t board, int limit) override
    {
        return inner.boardResults(board, limit);
    }
    std::vector<StoredResult> dailyResults(const std::string &day, int limit) override
    {
        return inner.dailyResults(day, limit);
    }
    BoardStanding standing(std::uint32_t board, int score) override { return inner.standing(board, score); }
    std::int64_t numberOnBoard(std::uint32_t board, std::int64_t id) override { return inner.numberOnBoard(board, id); }
    std::optional<StoredResult> result(std::int64_t id) override { return inner.result(id); }
    std::optional<int> keptPar(std::uint32_t board) override { return inner.keptPar(board); }
    void keepPar(std::uint32_t board, int par) override { inner.keepPar(board, par); }
    std::int64_t count() override { return inner.count(); }
    int schemaVersion() override { return inner.schemaVersion(); }
    std::vector<StoredResult> recent(int limit) override { return inner.recent(limit); }
    std::optional<StoredResult> remove(std::int64_t id, std::int64_t now) override { return inner.remove(id, now); }
    bool refuseName(const std::string &name, std::int64_t now) override { return inner.refuseName(name, now); }
    bool allowName(const std::string &name, std::int64_t now) override { return inner.allowName(name, now); }
    std::vector<std::string> refusedNames() override { return inner.refusedNames(); }
    std::vector<ModerationRecord> moderationLog(int limit) override { return inner.moderationLog(limit); }
    std::string describe() const override { return inner.describe(); }

protected:
    ScoreStore &inner;
};
