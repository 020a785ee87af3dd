// The log sync of the SQLite store: a sync that cannot reach the store's own
// log says so, since a sync of another file would let a post be
// acknowledged that a power cut then loses.
#include "ScoreStore.h"
#include "SqliteLogSync.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(SqliteLogSyncTest, SyncsTheLogItOpenedAndRefusesAnother)
{
    testsupport::TempFolder folder;
    const std::string database = (folder / "scores.sqlite").string();
    EXPECT_THROW(SqliteLogSync{database}, StoreError) << "there is no log to sync yet";

    folder.write("scores.sqlite-wal", "frames");
    SqliteLogSync log(database);
    EXPECT_NO_THROW(log.sync());

    // Replaced under the store: the old file, still open, is no longer the log.
    folder.write("other", "frames");
    std::filesystem::rename(folder / "other", database + "-wal");
    try {
        log.sync();
        ADD_FAILURE() << "a sync of the replaced log passed";
    } catch (const StoreError &error) {
        EXPECT_NE(std::string(error.what()).find(database + "-wal"), std::string::npos) << error.what();
    }
    std::filesystem::remove(database + "-wal");
    EXPECT_THROW(log.sync(), StoreError) << "the log is gone";
}

} // namespace
