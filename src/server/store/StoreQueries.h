#pragma once
// The statements both engines run on the results, the refused names, the
// moderation log and the pars, each in its two dialects side by side:
// SQLite numbers its parameters ?1, ?2; PostgreSQL $1, $2, and casts the text
// it is sent. The column lists are written once, each beside the reader of
// its rows, so that a list and the order it is read in cannot drift apart.
// The schema is in SchemaSteps.h; what sets up a connection or a session
// stays with its engine.

#include "ScoreStore.h"

#include <cstdint>

namespace storequeries {

// One statement in each dialect.
struct Dialects {
    const char *sqlite;
    const char *postgres;
};

// A result on the list: the five posted values and the proof.
#define QS_LISTED_COLUMNS "name, date_text, score, word, wordscore, verified, board"
// A stored result, as moderation and the board and day pages see it.
#define QS_RESULT_COLUMNS                                                                                              \
    "id, name, date_text, score, word, wordscore, received_at, verified, board, record, daily, race, race_racer"

// A row is what an engine reads a column of the current row through:
// text(column) and number(column), a whole number as std::int64_t.
template <typename Row>
ScoreEntry listedEntry(const Row &row)
{
    ScoreEntry entry{row.text(0), row.text(1), static_cast<int>(row.number(2)), row.text(3),
                     static_cast<int>(row.number(4))};
    if (row.number(5) == 1)
        entry.board = static_cast<std::uint32_t>(row.number(6));
    return entry;
}

template <typename Row>
StoredResult storedResult(const Row &row)
{
    StoredResult read{
        row.number(0),
        {row.text(1), row.text(2), static_cast<int>(row.number(3)), row.text(4), static_cast<int>(row.number(5))},
        row.number(6)};
    if (row.number(7) == 1)
        read.entry.board = static_cast<std::uint32_t>(row.number(8));
    read.entry.record = row.text(9);
    read.entry.daily = row.text(10);
    read.entry.race = row.text(11);
    read.entry.racer = static_cast<int>(row.number(12));
    return read;
}

// Posts. A post is stored unless its name is refused, or the same five
// values were posted within the repeat window (a race game is no post). SQLite, whose one writer holds the
// write lock, looks and then inserts; PostgreSQL does both in one statement
// under a lock on the name, which serialises two identical posts arriving
// together through different connections or servers.
inline constexpr Dialects isRefused = {
    "SELECT 1 FROM refused_names WHERE folded = ?1",
    "SELECT 1 FROM refused_names WHERE folded = $1",
};
inline constexpr const char *sqliteFindRepeat = "SELECT 1 FROM scores WHERE name = ?1 AND received_at >= ?2"
                                                " AND date_text = ?3 AND score = ?4 AND word = ?5 AND wordscore = ?6"
                                                " AND race = '' LIMIT 1";
// A proved post's game that its board holds already (the unique index
// scores_game, whatever the name or date) inserts nothing; the index, not a
// look beforehand, decides between two copies arriving together. A post
// that inserts nothing and is no repeat is such a copy.
inline constexpr const char *sqliteInsert =
    "INSERT INTO scores (name, date_text, score, word, wordscore, received_at, verified, board, record, daily,"
    " game_key) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11) ON CONFLICT DO NOTHING";
inline constexpr const char *postgresLockName = "SELECT pg_advisory_xact_lock(hashtext($1))";
inline constexpr const char *postgresInsertNew =
    "INSERT INTO scores (name, date_text, score, word, wordscore, received_at, verified, board, record, daily,"
    " game_key)"
    " SELECT $1, $2, $3::integer, $4, $5::integer, $6::bigint, $8::integer, $9::bigint, $10, $11, $12"
    " WHERE NOT EXISTS ("
    "  SELECT 1 FROM scores WHERE name = $1 AND received_at >= $6::bigint - $7::bigint AND date_text = $2"
    "  AND score = $3::integer AND word = $4 AND wordscore = $5::integer AND race = '')"
    " ON CONFLICT DO NOTHING";
// Whether a post that inserted nothing was a repeat: its first seven values
// as for postgresInsertNew.
inline constexpr const char *postgresFindRepeat =
    "SELECT 1 FROM scores WHERE name = $1 AND received_at >= $6::bigint - $7::bigint AND date_text = $2"
    " AND score = $3::integer AND word = $4 AND wordscore = $5::integer AND race = '' LIMIT 1";

// A race game: proved, of no day, once per room and racer (the unique index
// scores_race); the refused names are looked up first, as for a post.
// It has no game key: the server refereed it as it was played, on the clock,
// and racers of one room play one board, so two of them may well play the
// same game.
inline constexpr Dialects insertRaceGame = {
    "INSERT INTO scores (name, date_text, score, word, wordscore, received_at, verified, board, record, daily, race,"
    " race_racer) VALUES (?1, ?2, ?3, ?4, ?5, ?6, 1, ?7, ?8, '', ?9, ?10) ON CONFLICT DO NOTHING",
    "INSERT INTO scores (name, date_text, score, word, wordscore, received_at, verified, board, record, daily, race,"
    " race_racer) VALUES ($1, $2, $3::integer, $4, $5::integer, $6::bigint, 1, $7::bigint, $8, '', $9, $10::integer)"
    " ON CONFLICT DO NOTHING",
};

// The list, posts only; read with listedEntry. Proved results first, best
// first, then the unproved ones, best first: each part is read from an index
// (on SQLite one of its own, scores_proved and scores_plain, so that a post
// writes one ranking entry, not two; on PostgreSQL scores_verified), and only
// what the two give is sorted. The columns
// are numbered in the outer ORDER BY: 6 verified, 3 score, 8 id.
#define QS_LISTED_PART(verified, limit)                                                                                \
    "SELECT * FROM (SELECT " QS_LISTED_COLUMNS ", id FROM scores WHERE verified = " verified " AND race = ''"          \
    " ORDER BY score DESC, id LIMIT " limit ")"
inline constexpr Dialects best = {
    QS_LISTED_PART("1", "?1") " AS proved UNION ALL " QS_LISTED_PART("0", "?1") " AS unproved"
                                                                                " ORDER BY 6 DESC, 3 DESC, 8 LIMIT ?1",
    QS_LISTED_PART("1", "$1::integer") " AS proved UNION ALL " QS_LISTED_PART(
        "0", "$1::integer") " AS unproved"
                            " ORDER BY 6 DESC, 3 DESC, 8 LIMIT $1::integer",
};
#undef QS_LISTED_PART
inline constexpr Dialects bestVerified = {
    "SELECT " QS_LISTED_COLUMNS " FROM scores WHERE verified = 1 AND race = '' ORDER BY score DESC, id LIMIT ?1",
    "SELECT " QS_LISTED_COLUMNS " FROM scores WHERE verified = 1 AND race = '' ORDER BY score DESC, id"
    " LIMIT $1::integer",
};

// The same in both dialects.
inline constexpr const char *countAll = "SELECT count(*) FROM scores";
inline constexpr const char *schemaVersion = "SELECT version FROM schema_version";

// Boards and days, proved results only; read with storedResult.
inline constexpr Dialects boardResults = {
    "SELECT " QS_RESULT_COLUMNS " FROM scores WHERE board = ?1 AND verified = 1 ORDER BY score DESC, id LIMIT ?2",
    "SELECT " QS_RESULT_COLUMNS " FROM scores WHERE board = $1::bigint AND verified = 1"
    " ORDER BY score DESC, id LIMIT $2::integer",
};
// A day's table holds the first proved result of every name on that day,
// names folded (NameFolding.h), which SQL cannot do: the statement gives the
// first result of every name as written, a set that holds the first of
// every folded name, all of it, and firstOfEachName (DayTable.h) keeps those.
// The day is never the empty text, said in so many words so that SQLite
// takes the day's index, which holds only results of a day.
inline constexpr Dialects dailyResults = {
    "SELECT " QS_RESULT_COLUMNS
    " FROM scores AS s WHERE daily = ?1 AND daily <> '' AND verified = 1 AND race = '' AND id = (SELECT min(id)"
    " FROM scores AS t WHERE t.daily = s.daily AND t.daily <> '' AND t.name = s.name AND t.verified = 1)"
    " ORDER BY score DESC, id",
    "SELECT " QS_RESULT_COLUMNS
    " FROM scores AS s WHERE daily = $1 AND daily <> '' AND verified = 1 AND race = '' AND id = (SELECT min(id)"
    " FROM scores AS t WHERE t.daily = s.daily AND t.daily <> '' AND t.name = s.name AND t.verified = 1)"
    " ORDER BY score DESC, id",
};
// The results above a score on its board, and all of them.
inline constexpr Dialects standing = {
    "SELECT count(*) FILTER (WHERE score > ?2), count(*) FROM scores WHERE board = ?1 AND verified = 1",
    "SELECT count(*) FILTER (WHERE score > $2::integer), count(*) FROM scores"
    " WHERE board = $1::bigint AND verified = 1",
};
// A board's proved results stored up to a given one.
inline constexpr Dialects numberOnBoard = {
    "SELECT count(*) FROM scores WHERE board = ?1 AND verified = 1 AND id <= ?2",
    "SELECT count(*) FROM scores WHERE board = $1::bigint AND verified = 1 AND id <= $2::bigint",
};
inline constexpr Dialects resultById = {
    "SELECT " QS_RESULT_COLUMNS " FROM scores WHERE id = ?1",
    "SELECT " QS_RESULT_COLUMNS " FROM scores WHERE id = $1::bigint",
};
inline constexpr Dialects keptPar = {
    "SELECT par FROM board_pars WHERE board = ?1",
    "SELECT par FROM board_pars WHERE board = $1::bigint",
};
// The first par kept for a board stays.
inline constexpr Dialects keepPar = {
    "INSERT OR IGNORE INTO board_pars (board, par) VALUES (?1, ?2)",
    "INSERT INTO board_pars (board, par) VALUES ($1::bigint, $2::integer) ON CONFLICT DO NOTHING",
};

// Moderation.
inline constexpr Dialects recent = {
    "SELECT " QS_RESULT_COLUMNS " FROM scores ORDER BY id DESC LIMIT ?1",
    "SELECT " QS_RESULT_COLUMNS " FROM scores ORDER BY id DESC LIMIT $1::integer",
};
// SQLite reads the result (resultById) before it deletes it; PostgreSQL
// returns what it deleted.
inline constexpr Dialects removeResult = {
    "DELETE FROM scores WHERE id = ?1",
    "DELETE FROM scores WHERE id = $1::bigint RETURNING " QS_RESULT_COLUMNS,
};
// A name refused already is left as it was given first.
inline constexpr Dialects refuseName = {
    "INSERT OR IGNORE INTO refused_names (folded, name, added_at) VALUES (?1, ?2, ?3)",
    "INSERT INTO refused_names (folded, name, added_at) VALUES ($1, $2, $3::bigint) ON CONFLICT (folded) DO NOTHING",
};
inline constexpr Dialects allowName = {
    "DELETE FROM refused_names WHERE folded = ?1",
    "DELETE FROM refused_names WHERE folded = $1",
};
// COLLATE "C": PostgreSQL orders by the same bytes as SQLite, whatever the
// database's locale.
inline constexpr Dialects refusedNames = {
    "SELECT name FROM refused_names ORDER BY folded",
    "SELECT name FROM refused_names ORDER BY folded COLLATE \"C\"",
};
inline constexpr Dialects logModeration = {
    "INSERT INTO moderation_log (at, action, detail) VALUES (?1, ?2, ?3)",
    "INSERT INTO moderation_log (at, action, detail) VALUES ($1::bigint, $2, $3)",
};
inline constexpr Dialects moderationLog = {
    "SELECT at, action, detail FROM moderation_log ORDER BY id DESC LIMIT ?1",
    "SELECT at, action, detail FROM moderation_log ORDER BY id DESC LIMIT $1::integer",
};

#undef QS_LISTED_COLUMNS
#undef QS_RESULT_COLUMNS

} // namespace storequeries
