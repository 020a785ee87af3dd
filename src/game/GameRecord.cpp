#include "GameRecord.h"

#include "BoardCells.h"
#include "Decimal.h"

#include <algorithm>

namespace {

constexpr char versionMark = '1';
constexpr char fieldSeparator = '.';
constexpr char secondsSeparator = '-';
constexpr int largestWrittenSeconds = 99;
constexpr std::size_t longestSeconds = 2; // digits

// Columns 1..12 are the base-36 digits 1..9, a, b, c.
char columnDigit(int column)
{
    column = std::clamp(column, 1, BoardCells::columns);
    return column < 10 ? static_cast<char>('0' + column) : static_cast<char>('a' + column - 10);
}

std::optional<int> columnOfDigit(char digit)
{
    if (digit >= '1' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit < 'a' + BoardCells::columns - 9)
        return digit - 'a' + 10;
    return std::nullopt;
}

std::string turnName(std::size_t index)
{
    return "turn " + std::to_string(index + 1);
}

// One turn's text, "columns-seconds"; nothing and an error otherwise.
std::optional<RecordedTurn> readTurn(std::string_view text, std::size_t index, std::string &error)
{
    const std::string turn = turnName(index);
    const auto dash = text.find(secondsSeparator);
    if (dash == std::string_view::npos) {
        error = turn + " ends before its seconds";
        return std::nullopt;
    }
    const std::string_view columns = text.substr(0, dash);
    const std::string_view seconds = text.substr(dash + 1);
    if (columns.empty()) {
        error = turn + " has no columns";
        return std::nullopt;
    }
    if (columns.size() > static_cast<std::size_t>(BoardCells::columns)) {
        error = turn + " has more than 12 columns";
        return std::nullopt;
    }
    RecordedTurn read;
    for (const char digit : columns) {
        const auto column = columnOfDigit(digit);
        if (!column) {
            error = turn + " has a column mark that is not 1 to 9 or a to c";
            return std::nullopt;
        }
        read.columns.push_back(*column);
    }
    const auto secondsLeft = decimal::parseCanonical<int>(seconds, longestSeconds);
    if (!secondsLeft) {
        error = seconds.empty() ? turn + " ends before its seconds"
                                : turn + "'s seconds are not a number of one or two digits";
        return std::nullopt;
    }
    read.secondsLeft = *secondsLeft;
    return read;
}

GameRecordReading refused(std::string error)
{
    return GameRecordReading{std::nullopt, std::move(error)};
}

} // namespace

std::string writeRecordedTurn(const RecordedTurn &turn)
{
    std::string text;
    for (const int column : turn.columns)
        text += columnDigit(column);
    text += secondsSeparator;
    text += std::to_string(std::clamp(turn.secondsLeft, 0, largestWrittenSeconds));
    return text;
}

RecordedTurnReading readRecordedTurn(std::string_view text, std::size_t number)
{
    RecordedTurnReading reading;
    reading.turn = readTurn(text, number == 0 ? 0 : number - 1, reading.error);
    return reading;
}

std::string writeGameRecord(const GameRecord &record)
{
    std::string text{versionMark};
    text += fieldSeparator;
    text += std::to_string(record.board);
    for (const RecordedTurn &turn : record.turns) {
        text += fieldSeparator;
        text += writeRecordedTurn(turn);
    }
    return text;
}

GameRecordReading readGameRecord(std::string_view text)
{
    if (text.empty())
        return refused("the record is empty");
    if (text.size() > gameRecordMaxBytes)
        return refused("the record is longer than " + std::to_string(gameRecordMaxBytes) + " bytes");
    if (text.front() != versionMark || text.size() < 2 || text[1] != fieldSeparator)
        return refused("the record does not start with the version mark \"1.\"");
    text.remove_prefix(2);

    const auto boardEnd = std::min(text.find(fieldSeparator), text.size());
    const auto board = decimal::parseCanonical<std::uint32_t>(text.substr(0, boardEnd));
    if (!board)
        return refused("the record's board number is not a number from 0 to 4294967295");
    GameRecord record;
    record.board = *board;
    text.remove_prefix(boardEnd);

    while (!text.empty()) {
        text.remove_prefix(1); // the separator in front of every turn
        const auto turnEnd = std::min(text.find(fieldSeparator), text.size());
        std::string error;
        auto turn = readTurn(text.substr(0, turnEnd), record.turns.size(), error);
        if (!turn)
            return refused(std::move(error));
        record.turns.push_back(std::move(*turn));
        text.remove_prefix(turnEnd);
    }
    return GameRecordReading{std::move(record), {}};
}
