// The game record reader on arbitrary bytes: it either refuses the text with
// a reason, or reads a record that writes back to exactly the same text (so
// every record has one written form) within the bound, with columns 1..12.
#include "GameRecord.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const GameRecordReading reading = readGameRecord(text);
    if (!reading.record) {
        if (reading.error.empty())
            std::abort();
        return 0;
    }
    if (!reading.error.empty() || text.size() > gameRecordMaxBytes)
        std::abort();
    for (const RecordedTurn &turn : reading.record->turns) {
        if (turn.columns.empty() || turn.columns.size() > 12 || turn.secondsLeft < 0 || turn.secondsLeft > 99)
            std::abort();
        for (const int column : turn.columns)
            if (column < 1 || column > 12)
                std::abort();
    }
    if (writeGameRecord(*reading.record) != text)
        std::abort();
    return 0;
}
