#include "OpenScoreStore.h"

#include "PostgresScoreStore.h"
#include "SqliteScoreStore.h"

bool isPostgresAddress(const std::string &database)
{
    return database.starts_with("postgresql://") || database.starts_with("postgres://");
}

std::unique_ptr<ScoreStore> openScoreStore(const std::string &database, int connections)
{
    if (isPostgresAddress(database))
        return std::make_unique<PostgresScoreStore>(database, connections);
    return std::make_unique<SqliteScoreStore>(database);
}
