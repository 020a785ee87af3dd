#pragma once
// Which engine a --db value names, and the store opened on it.

#include "ScoreStore.h"

#include <memory>
#include <string>

// Opens the store named by `database`: a "postgresql://" or "postgres://"
// address selects PostgreSQL with up to `connections` connections; anything
// else is the path of an SQLite file, created if need be. The schema is
// created or brought up to date before this returns. Throws StoreError.
std::unique_ptr<ScoreStore> openScoreStore(const std::string &database, int connections);

// True for the addresses that select PostgreSQL.
bool isPostgresAddress(const std::string &database);
