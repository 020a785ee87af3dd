#include "RaceForms.h"

#include "Decimal.h"
#include "PlayerName.h"

namespace race {

namespace {

// The single value of `key`, nothing when it is absent; a repeated key is
// `problem`.
std::optional<std::string> single(const FormFields &fields, const char *key, std::optional<RaceError> &problem)
{
    const auto [first, last] = fields.equal_range(key);
    if (first == last)
        return std::nullopt;
    if (std::next(first) != last) {
        problem = RaceError{ErrorCode::badForm, std::string(key) + " given more than once"};
        return std::nullopt;
    }
    return first->second;
}

// Digits without sign or leading zero, at most six of them.
std::optional<int> smallNumber(const std::optional<std::string> &text)
{
    if (!text)
        return std::nullopt;
    return decimal::parseCanonical<int>(*text, 6);
}

std::variant<std::string, RaceError> readName(const FormFields &fields)
{
    std::optional<RaceError> problem;
    const auto name = single(fields, "name", problem);
    if (problem)
        return *problem;
    if (!name)
        return RaceError{ErrorCode::badName, "missing name"};
    if (auto refusal = nameRefusal(*name))
        return *refusal;
    return *name;
}

} // namespace

std::optional<RaceError> nameRefusal(const std::string &name)
{
    if (auto problem = playername::problem(name))
        return RaceError{ErrorCode::badName, *problem};
    return std::nullopt;
}

std::variant<OpenForm, RaceError> readOpenForm(const FormFields &fields)
{
    auto name = readName(fields);
    if (auto *refusal = std::get_if<RaceError>(&name))
        return *refusal;
    std::optional<RaceError> problem;
    const auto boardText = single(fields, "board", problem);
    if (problem)
        return *problem;
    OpenForm form{std::get<std::string>(std::move(name)), std::nullopt};
    if (boardText) {
        form.board = decimal::parseCanonical<std::uint32_t>(*boardText);
        if (!form.board)
            return RaceError{ErrorCode::badBoard, "board must be a number from 0 to 4294967295"};
    }
    return form;
}

std::variant<JoinForm, RaceError> readJoinForm(const FormFields &fields)
{
    auto name = readName(fields);
    if (auto *refusal = std::get_if<RaceError>(&name))
        return *refusal;
    return JoinForm{std::get<std::string>(std::move(name))};
}

std::variant<TurnForm, RaceError> readTurnForm(const FormFields &fields)
{
    std::optional<RaceError> problem;
    const auto racerText = single(fields, "racer", problem);
    const auto seqText = single(fields, "seq", problem);
    const auto turnText = single(fields, "turn", problem);
    if (problem)
        return *problem;
    const auto racer = smallNumber(racerText);
    if (!racer || *racer < 1)
        return RaceError{ErrorCode::badTurn, racerText ? "racer must be a racer's number" : "missing racer"};
    const auto seq = smallNumber(seqText);
    if (!seq || *seq < 1)
        return RaceError{ErrorCode::badTurn, seqText ? "seq must be the word's number, from 1" : "missing seq"};
    if (!turnText)
        return RaceError{ErrorCode::badTurn, "missing turn"};
    RecordedTurnReading reading = readRecordedTurn(*turnText, static_cast<std::size_t>(*seq));
    if (!reading.turn)
        return RaceError{ErrorCode::badTurn, reading.error};
    return TurnForm{*racer, *seq, std::move(*reading.turn)};
}

std::string writeForm(const OpenForm &form)
{
    if (!form.board)
        return writeFormBody({{"name", form.name}});
    return writeFormBody({{"name", form.name}, {"board", std::to_string(*form.board)}});
}

std::string writeForm(const JoinForm &form)
{
    return writeFormBody({{"name", form.name}});
}

std::string writeForm(const TurnForm &form)
{
    return writeFormBody({{"racer", std::to_string(form.racer)},
                          {"seq", std::to_string(form.seq)},
                          {"turn", writeRecordedTurn(form.turn)}});
}

} // namespace race
