// Fills a score database with N plausible results in one statement, or
// counts its results, for the server benchmark.
//   seed_scores DATABASE N     (DATABASE as quarnelsolo-server's --db)
//   seed_scores DATABASE count
#include "OpenScoreStore.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>

namespace {
// Totals from 100 to 999 with QUARTZ (34..59) at 50: all pass the server's rules.
std::string seedSql(bool postgres, long count)
{
    const std::string n = std::to_string(count);
    if (postgres)
        return "INSERT INTO scores (name, date_text, score, word, wordscore, received_at)"
               " SELECT 'seed' || g, '1/1/26', 100 + g % 900, 'QUARTZ', 50, 0 FROM generate_series(1, "
               + n + ") g";
    return "WITH RECURSIVE g(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM g WHERE i < " + n
           + ")"
             " INSERT INTO scores (name, date_text, score, word, wordscore, received_at)"
             " SELECT 'seed' || i, '1/1/26', 100 + i % 900, 'QUARTZ', 50, 0 FROM g";
}
} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATABASE N|count\n", argv[0]);
        return 2;
    }
    const std::string database = argv[1];
    try {
        auto store = openScoreStore(database, 1); // creates the schema
        if (std::string(argv[2]) == "count") {
            std::printf("%lld\n", static_cast<long long>(store->count()));
            return 0;
        }
        store.reset();
        const std::string sql = seedSql(isPostgresAddress(database), std::stol(argv[2]));
        if (isPostgresAddress(database)) {
            PGconn *connection = PQconnectdb(database.c_str());
            PGresult *result = PQexec(connection, sql.c_str());
            const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
            if (!ok)
                std::fprintf(stderr, "%s", PQerrorMessage(connection));
            PQclear(result);
            PQexec(connection, "ANALYZE scores");
            PQfinish(connection);
            return ok ? 0 : 1;
        }
        sqlite3 *db = nullptr;
        sqlite3_open(database.c_str(), &db);
        const bool ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK
                        && sqlite3_exec(db, "ANALYZE", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!ok)
            std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        sqlite3_close(db);
        return ok ? 0 : 1;
    } catch (const StoreError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
