#pragma once
// The forms of the requests that change a room, read by the server from a
// decoded body and written by a racer's program (docs/formats/race.md).

#include "FormBody.h"
#include "GameRecord.h"
#include "RaceError.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace race {

// POST /race: the creator's name and, when chosen, the board.
struct OpenForm {
    std::string name;
    std::optional<std::uint32_t> board;
    friend bool operator==(const OpenForm &, const OpenForm &) = default;
};

// POST /race/NAME/join.
struct JoinForm {
    std::string name;
    friend bool operator==(const JoinForm &, const JoinForm &) = default;
};

// POST /race/NAME/turn: the racer, the word's number in its game and the
// word in the game record's terms.
struct TurnForm {
    int racer = 0;
    int seq = 0;
    RecordedTurn turn;
    friend bool operator==(const TurnForm &, const TurnForm &) = default;
};

std::variant<OpenForm, RaceError> readOpenForm(const FormFields &fields);
std::variant<JoinForm, RaceError> readJoinForm(const FormFields &fields);
std::variant<TurnForm, RaceError> readTurnForm(const FormFields &fields);

std::string writeForm(const OpenForm &form);
std::string writeForm(const JoinForm &form);
std::string writeForm(const TurnForm &form);

// Why a player name cannot race, or nothing: the post's name rules.
std::optional<RaceError> nameRefusal(const std::string &name);

} // namespace race
