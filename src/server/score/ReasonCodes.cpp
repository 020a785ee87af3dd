/*
 * Maps each refusal code to its header name and HTTP status through one constant table. nameOf()
 * and statusOf() both read it through rowOf(), and refusal() builds a reply from the two, so a
 * code's name and status cannot drift apart between callers. The table never changes at run time
 * and needs no lock.
 */
#include "ReasonCodes.h"

#include <array>
#include <string>

namespace reasoncodes {

namespace {

// A new code needs its own row and a larger array size. Too many rows fail to compile, but a size
// beyond the rows given leaves an extra row with an empty name and status 0.
constexpr std::array<Row, 37> rows{{
    {Code::missingKey, "missing_key", 400},
    {Code::repeatedKey, "repeated_key", 400},
    {Code::badName, "bad_name", 400},
    {Code::badDate, "bad_date", 400},
    {Code::noSuchDay, "no_such_day", 400},
    {Code::badWord, "bad_word", 400},
    {Code::unknownWord, "unknown_word", 400},
    {Code::badWordscore, "bad_wordscore", 400},
    {Code::badScore, "bad_score", 400},
    {Code::impossibleWordscore, "impossible_wordscore", 400},
    {Code::impossibleScore, "impossible_score", 400},
    {Code::proofKeysApart, "proof_keys_apart", 400},
    {Code::dailyWithoutProof, "daily_without_proof", 400},
    {Code::badBoard, "bad_board", 400},
    {Code::badRecord, "bad_record", 400},
    {Code::recordOfOtherBoard, "record_of_other_board", 400},
    {Code::impossibleGame, "impossible_game", 400},
    {Code::bestWordDiffers, "best_word_differs", 400},
    {Code::wordscoreDiffers, "wordscore_differs", 400},
    {Code::totalDiffers, "total_differs", 400},
    {Code::badDaily, "bad_daily", 400},
    {Code::dailyNotRecent, "daily_not_recent", 400},
    {Code::dailyOfOtherBoard, "daily_of_other_board", 400},
    {Code::dateNotRecent, "date_not_recent", 400},
    {Code::gameRecorded, "game_recorded", 400},
    {Code::nameRefused, "name_refused", 400},
    {Code::rateLimited, "rate_limited", 429},
    {Code::unavailable, "unavailable", 503},
    {Code::notFound, "not_found", 404},
    {Code::methodNotAllowed, "method_not_allowed", 405},
    {Code::bodyNotAccepted, "body_not_accepted", 413},
    {Code::targetTooLong, "target_too_long", 414},
    {Code::tooManyHeaders, "too_many_headers", 431},
    {Code::metricsRefused, "metrics_refused", 403},
    {Code::rangeOutside, "range_outside", 416},
    {Code::oneRangeOnly, "one_range_only", 416},
    {Code::pathDisguised, "path_disguised", 400},
}};

// Compares codes rather than indexing by them, so the rows need not follow the order of the enum.
// The reference points into the static table and stays good for the whole run.
const Row &rowOf(Code code)
{
    for (const Row &row : rows)
        if (row.code == code)
            return row;
    // A code without a row would be sent as missing_key with status 400.
    return rows.front(); // every code has its row; the table test sees to it
}

} // namespace

std::span<const Row> table()
{
    return rows;
}

std::string_view nameOf(Code code)
{
    return rowOf(code).name;
}

int statusOf(Code code)
{
    return rowOf(code).status;
}

HttpReply refusal(Code code, std::string_view text)
{
    HttpReply reply = HttpReply::text(statusOf(code), text);
    reply.headers.emplace_back(header, std::string(nameOf(code)));
    return reply;
}

} // namespace reasoncodes
