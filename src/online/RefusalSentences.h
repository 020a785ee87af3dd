#pragma once
// The game's own sentences for the reasons a server gives by code: the score
// service's (docs/formats/score-service.md, "Reason codes") and the live
// races' (docs/formats/race.md, "Errors"). They are the game's words, so a
// translated game says why in its player's language; a code the game does
// not know leaves the server's own line to be shown.

#include "ScoreClient.h"

#include <QString>
#include <optional>

// The sentence for a score service's reason code; nothing for a code the
// game does not know.
std::optional<QString> scoreRefusalSentence(const QString &code);

// What the game-over panel says of a failed post: the game's sentence for
// its code, or the server's line (an unknown code, an older server, no
// answer at all).
QString shownPostRefusal(const PostRefusal &refusal);

// One of the game's own lines of a failed exchange with the score service
// (ScoreClient.h: no answer, an answer too long, an error status, a page
// that is no list) in the player's language; any other text, a server's
// line among them, as it came.
QString shownClientText(const std::string &text);

// The sentence for a live race's `error` code; nothing for a code the game
// does not know, when the race window shows the server's message instead.
std::optional<QString> raceRefusalSentence(const QString &code);
