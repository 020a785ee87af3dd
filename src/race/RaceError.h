#pragma once
// Why a race request is refused: a fixed code a program reads, the HTTP
// status it travels with, and a message for people
// (docs/formats/race.md, "Errors").

#include <optional>
#include <string>
#include <string_view>

namespace race {

enum class ErrorCode {
    badForm,
    badName,
    badBoard,
    badTurn,
    impossibleTurn,
    tokenMissing,
    tokenWrong,
    notYourRacer,
    notCreator,
    noRoom,
    notFound,
    methodNotAllowed,
    notOpen,
    roomFull,
    nameTaken,
    tooManyJoins,
    tooFewRacers,
    notStarted,
    raceOver,
    racerLeft,
    racerDone,
    outOfOrder,
    turnConflict,
    notFinished,
    rematchClosed,
    logFull,
    streamOpen,
    tooLarge,
    rateLimited,
    serverFull,
    spectatorsFull,
    unavailable,
};

struct RaceError {
    ErrorCode code = ErrorCode::badForm;
    std::string message;
    friend bool operator==(const RaceError &, const RaceError &) = default;
};

// The refusal of a well-formed token that is no racer's of the room, which
// every request acting for a racer may meet.
RaceError wrongToken();

// The code as the `error` field writes it: "name_taken".
std::string_view errorName(ErrorCode code);
// The code an `error` field names, for a client; nothing for a code it does not know.
std::optional<ErrorCode> errorFromName(std::string_view name);
// The status the code is sent with: 400, 401, 403, 404, 405, 409, 413, 429 or 503.
int httpStatus(ErrorCode code);
// Seconds for Retry-After, for the codes that ask a client to come back.
std::optional<int> retryAfterSeconds(ErrorCode code);

} // namespace race
