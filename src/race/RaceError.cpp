#include "RaceError.h"

#include <array>

namespace race {

namespace {

struct ErrorRow {
    ErrorCode code;
    std::string_view name;
    int status;
    int retryAfter; // 0: none
};

constexpr std::array<ErrorRow, 32> errorTable{{
    {ErrorCode::badForm, "bad_form", 400, 0},
    {ErrorCode::badName, "bad_name", 400, 0},
    {ErrorCode::badBoard, "bad_board", 400, 0},
    {ErrorCode::badTurn, "bad_turn", 400, 0},
    {ErrorCode::impossibleTurn, "impossible_turn", 400, 0},
    {ErrorCode::tokenMissing, "token_missing", 401, 0},
    {ErrorCode::tokenWrong, "token_wrong", 403, 0},
    {ErrorCode::notYourRacer, "not_your_racer", 403, 0},
    {ErrorCode::notCreator, "not_creator", 403, 0},
    {ErrorCode::noRoom, "no_room", 404, 0},
    {ErrorCode::notFound, "not_found", 404, 0},
    {ErrorCode::methodNotAllowed, "method_not_allowed", 405, 0},
    {ErrorCode::notOpen, "not_open", 409, 0},
    {ErrorCode::roomFull, "room_full", 409, 0},
    {ErrorCode::nameTaken, "name_taken", 409, 0},
    {ErrorCode::tooManyJoins, "too_many_joins", 409, 0},
    {ErrorCode::tooFewRacers, "too_few_racers", 409, 0},
    {ErrorCode::notStarted, "not_started", 409, 0},
    {ErrorCode::raceOver, "race_over", 409, 0},
    {ErrorCode::racerLeft, "racer_left", 409, 0},
    {ErrorCode::racerDone, "racer_done", 409, 0},
    {ErrorCode::outOfOrder, "out_of_order", 409, 0},
    {ErrorCode::turnConflict, "turn_conflict", 409, 0},
    {ErrorCode::notFinished, "not_finished", 409, 0},
    {ErrorCode::rematchClosed, "rematch_closed", 409, 0},
    {ErrorCode::logFull, "log_full", 409, 0},
    {ErrorCode::streamOpen, "stream_open", 409, 0},
    {ErrorCode::tooLarge, "too_large", 413, 0},
    {ErrorCode::rateLimited, "rate_limited", 429, 60},
    {ErrorCode::serverFull, "server_full", 503, 60},
    {ErrorCode::spectatorsFull, "spectators_full", 503, 10},
    {ErrorCode::unavailable, "unavailable", 503, 10},
}};

const ErrorRow &rowOf(ErrorCode code)
{
    for (const ErrorRow &row : errorTable)
        if (row.code == code)
            return row;
    return errorTable.front(); // every code has a row; the table test sees to it
}

} // namespace

RaceError wrongToken()
{
    return RaceError{ErrorCode::tokenWrong, "the token is no racer's of this room"};
}

std::string_view errorName(ErrorCode code)
{
    return rowOf(code).name;
}

std::optional<ErrorCode> errorFromName(std::string_view name)
{
    for (const ErrorRow &row : errorTable)
        if (row.name == name)
            return row.code;
    return std::nullopt;
}

int httpStatus(ErrorCode code)
{
    return rowOf(code).status;
}

std::optional<int> retryAfterSeconds(ErrorCode code)
{
    const int seconds = rowOf(code).retryAfter;
    return seconds > 0 ? std::optional<int>(seconds) : std::nullopt;
}

} // namespace race
