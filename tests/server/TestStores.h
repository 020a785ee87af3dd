#pragma once
// The two storage engines as tests meet them: a fresh SQLite file in the
// test's folder, or a fresh database on the throwaway PostgreSQL server that
// the CTest fixture started (scripts/pg-throwaway.sh).

#include "OpenScoreStore.h"
#include "TempFolder.h"

#include <memory>
#include <string>

enum class Engine { sqlite, postgres };

std::string engineName(Engine engine);

// A database nobody has used yet, as `--db` would name it.
class FreshDatabase {
public:
    FreshDatabase(Engine engine, const testsupport::TempFolder &folder);
    ~FreshDatabase();
    FreshDatabase(const FreshDatabase &) = delete;
    FreshDatabase &operator=(const FreshDatabase &) = delete;

    const std::string &address() const { return where; }
    std::unique_ptr<ScoreStore> open(int connections = 4) const { return openScoreStore(where, connections); }

private:
    Engine engine;
    std::string where;
    std::string databaseName;
};
