// The SQLite store's statements find their rows through the indexes meant
// for them. The proved results' indexes are partial, and an engine takes a
// partial index only for a statement whose conditions imply the index's own;
// a statement that stops saying so falls back to reading the whole table,
// which no result would show but every page and post would pay for.
#include "SqliteScoreStore.h"
#include "StoreQueries.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The plan's steps, one a line.
std::string planOf(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *explain = nullptr;
    const std::string text = std::string("EXPLAIN QUERY PLAN ") + sql;
    if (sqlite3_prepare_v2(db, text.c_str(), -1, &explain, nullptr) != SQLITE_OK)
        return std::string("cannot prepare: ") + sqlite3_errmsg(db);
    std::string plan;
    while (sqlite3_step(explain) == SQLITE_ROW)
        plan += std::string(reinterpret_cast<const char *>(sqlite3_column_text(explain, 3))) + "\n";
    sqlite3_finalize(explain);
    return plan;
}

TEST(SqliteStoreIndexTest, EveryStatementOnTheResultsUsesItsIndex)
{
    testsupport::TempFolder folder;
    const std::string file = (folder / "scores.sqlite").string();
    SqliteScoreStore store(file); // makes the schema
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);

    const struct {
        const char *statement;
        const char *sql;
        std::vector<std::string> uses; // every step that reads the results takes one of these, and each is taken
    } cases[] = {
        {"repeat check", storequeries::sqliteFindRepeat, {"INDEX scores_recent"}},
        {"list", storequeries::best.sqlite, {"INDEX scores_proved ", "INDEX scores_plain "}},
        {"proved list", storequeries::bestVerified.sqlite, {"INDEX scores_proved "}},
        {"board page", storequeries::boardResults.sqlite, {"INDEX scores_proved_board"}},
        {"standing", storequeries::standing.sqlite, {"COVERING INDEX scores_proved_board"}},
        {"number on the board", storequeries::numberOnBoard.sqlite, {"COVERING INDEX scores_proved_board"}},
        {"day page", storequeries::dailyResults.sqlite, {"INDEX scores_proved_daily"}},
    };
    for (const auto &c : cases) {
        const std::string plan = planOf(db, c.sql);
        std::set<std::string> taken;
        std::size_t start = 0;
        for (std::size_t end = plan.find('\n'); end != std::string::npos; end = plan.find('\n', start = end + 1)) {
            const std::string step = plan.substr(start, end - start) + " ";
            // A step reads the results when it names their table or one of
            // the statements' names for it; other steps read a subquery's
            // rows, sort or merge.
            std::istringstream words(step);
            std::string verb;
            std::string table;
            words >> verb >> table;
            if ((verb != "SCAN" && verb != "SEARCH") || (table != "scores" && table != "s" && table != "t"))
                continue;
            const auto use = std::find_if(c.uses.begin(), c.uses.end(), [&](const std::string &index) {
                return step.find(index) != std::string::npos;
            });
            if (use == c.uses.end())
                ADD_FAILURE() << c.statement << " reads without its index:\n" << plan;
            else
                taken.insert(*use);
        }
        EXPECT_EQ(taken.size(), c.uses.size()) << c.statement << ":\n" << plan;
    }
    sqlite3_close(db);
}

} // namespace
