#pragma once
// Record files written by hand, byte by byte, so that the lookup is checked
// against the format itself and not only against our own builder.

#include "dictionarymessages.h"
#include "wordrecords.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace dicttest {

// One 15-byte record: the length byte, then text padded with spaces to 14.
std::string record(std::string_view text);

// The records of texts in the order given.
std::string records(std::initializer_list<std::string_view> texts);

// A list that keeps its bytes alive for tests that need a RecordList.
struct OwnedList {
    std::string bytes;
    RecordList list() const;
};

OwnedList listOf(std::string_view wordList);

// Keeps every message the dictionary shows.
class RecordingMessages : public DictionaryMessages {
public:
    void showMessage(const std::string &text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

} // namespace dicttest
