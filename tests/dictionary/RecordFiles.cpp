/*
 * Makes word lists for the dictionary tests, either laid out by hand or run through the real
 * builder.
 */
#include "RecordFiles.h"

namespace dicttest {

std::string record(std::string_view text)
{
    std::string bytes(1, static_cast<char>(wordRecordLengthByte));
    bytes.append(text);
    // Pads or cuts to size: CAT gains 11 spaces, a 16-letter text loses its last two.
    bytes.resize(wordRecordSize, ' ');
    return bytes;
}

std::string records(std::initializer_list<std::string_view> texts)
{
    std::string bytes;
    for (auto text : texts)
        bytes += record(text);
    return bytes;
}

RecordList OwnedList::list() const
{
    // Spans this object's own bytes without copying them here.
    return RecordList::fromBytes(std::as_bytes(std::span(bytes.data(), bytes.size())));
}

OwnedList listOf(std::string_view wordList)
{
    return OwnedList{buildWordRecords(wordList)};
}

} // namespace dicttest
