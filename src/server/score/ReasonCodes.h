#pragma once
// Every refusal the score service sends names its reason with a fixed code
// beside the English line, so a program (the game, in its own language) can
// say why without reading the words. The code travels in a header field of
// its own, which clients that predate it skip (docs/formats/score-service.md,
// "Reason codes").

#include "HttpExchange.h"

#include <span>
#include <string_view>

namespace reasoncodes {

// The header field that carries the code.
inline constexpr const char *header = "Quarnel-Reason";

enum class Code {
    missingKey,
    repeatedKey,
    badName,
    badDate,
    noSuchDay,
    badWord,
    unknownWord,
    badWordscore,
    badScore,
    impossibleWordscore,
    impossibleScore,
    proofKeysApart,
    dailyWithoutProof,
    badBoard,
    badRecord,
    recordOfOtherBoard,
    impossibleGame,
    bestWordDiffers,
    wordscoreDiffers,
    totalDiffers,
    badDaily,
    dailyNotRecent,
    dailyOfOtherBoard,
    dateNotRecent,
    gameRecorded,
    nameRefused,
    rateLimited,
    unavailable,
    notFound,
    methodNotAllowed,
    bodyNotAccepted,
    targetTooLong,
    tooManyHeaders,
    metricsRefused,
    rangeOutside,
    oneRangeOnly,
    pathDisguised,
};

struct Row {
    Code code;
    std::string_view name; // as the header writes it: "name_refused"
    int status;            // the HTTP status it is always sent with
};

// Every code, once, in the order the documentation lists them.
std::span<const Row> table();

std::string_view nameOf(Code code);
int statusOf(Code code);

// A text reply refusing with `code`: its status, the English `text` as the
// body's line and the code in its header field.
HttpReply refusal(Code code, std::string_view text);

} // namespace reasoncodes
