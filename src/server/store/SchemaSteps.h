#pragma once
// The database schema, as numbered steps. A database records the number of
// the last step it has taken in schema_version; opening a store takes the
// steps after it, each in its own transaction. Steps are never edited once
// released: a change is a new step at the end.

#include <array>

namespace schemasteps {

inline constexpr std::array sqlite = {
    // 1: the results, ranked by score, with a look-up for repeated posts.
    "CREATE TABLE scores ("
    " id INTEGER PRIMARY KEY,"
    " name TEXT NOT NULL,"
    " date_text TEXT NOT NULL,"
    " score INTEGER NOT NULL,"
    " word TEXT NOT NULL,"
    " wordscore INTEGER NOT NULL,"
    " received_at INTEGER NOT NULL);"
    "CREATE INDEX scores_rank ON scores (score DESC, id);"
    "CREATE INDEX scores_recent ON scores (name, received_at);",
    // 2: moderation: names refused at post time, by their case-folded form,
    // and the log of what operators did.
    "CREATE TABLE refused_names ("
    " folded TEXT PRIMARY KEY,"
    " name TEXT NOT NULL,"
    " added_at INTEGER NOT NULL);"
    "CREATE TABLE moderation_log ("
    " id INTEGER PRIMARY KEY,"
    " at INTEGER NOT NULL,"
    " action TEXT NOT NULL,"
    " detail TEXT NOT NULL);",
    // 3: proved results: the board and record of a replayed game, the day
    // whose table it stands on, and the par of every board shown so far.
    "ALTER TABLE scores ADD COLUMN verified INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE scores ADD COLUMN board INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE scores ADD COLUMN record TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE scores ADD COLUMN daily TEXT NOT NULL DEFAULT '';"
    "CREATE INDEX scores_verified ON scores (verified, score DESC, id);"
    "CREATE INDEX scores_board ON scores (board, verified, score DESC, id);"
    "CREATE INDEX scores_daily ON scores (daily, name, id);"
    "CREATE TABLE board_pars ("
    " board INTEGER PRIMARY KEY,"
    " par INTEGER NOT NULL);",
    // 4: race games: the room a proved game was raced in and the racer's
    // number there, empty and 0 for a post, so that rows from before stay
    // posts. A room's racer has one game.
    "ALTER TABLE scores ADD COLUMN race TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE scores ADD COLUMN race_racer INTEGER NOT NULL DEFAULT 0;"
    "CREATE UNIQUE INDEX scores_race ON scores (race, race_racer) WHERE race <> '';",
    // 5: one game, one result: the key of a proved result's game
    // (GameKey.h), which a board takes once. Rows from before get theirs
    // from quarnel_game_key, the store's SQL function of the same name; of
    // results already stored twice the first keeps its key and the others
    // none, so they stay where they are and new copies are refused. Rows
    // without a record, and race games, have no key.
    "ALTER TABLE scores ADD COLUMN game_key TEXT;"
    "UPDATE scores SET game_key = quarnel_game_key(record) WHERE verified = 1 AND race = '' AND record <> '';"
    "UPDATE scores SET game_key = NULL WHERE game_key IS NOT NULL AND id NOT IN"
    " (SELECT min(id) FROM scores WHERE game_key IS NOT NULL GROUP BY board, game_key);"
    "CREATE UNIQUE INDEX scores_game ON scores (board, game_key) WHERE game_key IS NOT NULL;",
    // 6: fewer pages a post. An index entry lands on a page of its own in
    // the write-ahead log (scores come in any order), so each index a post
    // goes into costs it about a page. The ranking is split in two, proved
    // and plain, which the list merges, and the boards' and the days'
    // indexes hold proved results only, the days' only results of a day: a
    // plain post goes into the table, its ranking and the repeat check and
    // nothing else, a proved one into its ranking, its board and its day
    // besides. The constant `verified` stays in the board's and the day's
    // keys so that a board's standing and the first of each name are read
    // from the index alone.
    "DROP INDEX scores_rank;"
    "DROP INDEX scores_verified;"
    "DROP INDEX scores_board;"
    "DROP INDEX scores_daily;"
    "CREATE INDEX scores_proved ON scores (score DESC, id) WHERE verified = 1;"
    "CREATE INDEX scores_plain ON scores (score DESC, id) WHERE verified = 0;"
    "CREATE INDEX scores_proved_board ON scores (board, verified, score DESC, id) WHERE verified = 1;"
    "CREATE INDEX scores_proved_daily ON scores (daily, name, verified, id) WHERE verified = 1 AND daily <> '';",
};

inline constexpr std::array postgres = {
    // 1: as for SQLite.
    "CREATE TABLE scores ("
    " id BIGSERIAL PRIMARY KEY,"
    " name TEXT NOT NULL,"
    " date_text TEXT NOT NULL,"
    " score INTEGER NOT NULL,"
    " word TEXT NOT NULL,"
    " wordscore INTEGER NOT NULL,"
    " received_at BIGINT NOT NULL);"
    "CREATE INDEX scores_rank ON scores (score DESC, id);"
    "CREATE INDEX scores_recent ON scores (name, received_at);",
    // 2: as for SQLite.
    "CREATE TABLE refused_names ("
    " folded TEXT PRIMARY KEY,"
    " name TEXT NOT NULL,"
    " added_at BIGINT NOT NULL);"
    "CREATE TABLE moderation_log ("
    " id BIGSERIAL PRIMARY KEY,"
    " at BIGINT NOT NULL,"
    " action TEXT NOT NULL,"
    " detail TEXT NOT NULL);",
    // 3: as for SQLite.
    "ALTER TABLE scores ADD COLUMN verified INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE scores ADD COLUMN board BIGINT NOT NULL DEFAULT 0;"
    "ALTER TABLE scores ADD COLUMN record TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE scores ADD COLUMN daily TEXT NOT NULL DEFAULT '';"
    "CREATE INDEX scores_verified ON scores (verified, score DESC, id);"
    "CREATE INDEX scores_board ON scores (board, verified, score DESC, id);"
    "CREATE INDEX scores_daily ON scores (daily, name, id);"
    "CREATE TABLE board_pars ("
    " board BIGINT PRIMARY KEY,"
    " par INTEGER NOT NULL);",
    // 4: as for SQLite.
    "ALTER TABLE scores ADD COLUMN race TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE scores ADD COLUMN race_racer INTEGER NOT NULL DEFAULT 0;"
    "CREATE UNIQUE INDEX scores_race ON scores (race, race_racer) WHERE race <> '';",
    // 5: live races shared by the servers of one database (SQLite has no
    // such step: one server on SQLite keeps its rooms in memory). A room's
    // row is its record and the id of its latest event, which every change
    // moves on only from the id it read; its events are rows of their own.
    // forget_at is when the row may go, a week after the room closed or
    // would have closed by the clock.
    "CREATE TABLE race_rooms ("
    " name TEXT PRIMARY KEY,"
    " version BIGINT NOT NULL,"
    " forget_at BIGINT NOT NULL,"
    " record TEXT NOT NULL);"
    "CREATE INDEX race_rooms_forget ON race_rooms (forget_at);"
    "CREATE TABLE race_events ("
    " room TEXT NOT NULL REFERENCES race_rooms (name) ON DELETE CASCADE,"
    " id BIGINT NOT NULL,"
    " record TEXT NOT NULL,"
    " PRIMARY KEY (room, id));",
    // 6: SQLite's step 5, the key worked out in SQL: the same digest of the
    // record without its seconds that GameKey.h takes.
    "ALTER TABLE scores ADD COLUMN game_key TEXT;"
    "UPDATE scores SET game_key ="
    " left(encode(sha256(convert_to(regexp_replace(record, '-[0-9]*', '', 'g'), 'UTF8')), 'hex'), 32)"
    " WHERE verified = 1 AND race = '' AND record <> '';"
    "UPDATE scores SET game_key = NULL WHERE game_key IS NOT NULL AND id NOT IN"
    " (SELECT min(id) FROM scores WHERE game_key IS NOT NULL GROUP BY board, game_key);"
    "CREATE UNIQUE INDEX scores_game ON scores (board, game_key) WHERE game_key IS NOT NULL;",
};

} // namespace schemasteps
