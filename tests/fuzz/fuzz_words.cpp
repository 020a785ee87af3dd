// The word list for fuzz targets that check words: the game's words.txt,
// read once, so that the targets need none of the main build's generated files.
#include "PostRules.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

namespace postrules {

bool inWordList(const std::string &capitalWord)
{
    static const std::set<std::string> words = [] {
        std::set<std::string> read;
        std::ifstream list(QS_WORDS_TXT);
        for (std::string line; std::getline(list, line);) {
            std::transform(line.begin(), line.end(), line.begin(),
                           [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
            while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
                line.pop_back();
            read.insert(line);
        }
        return read;
    }();
    return words.contains(capitalWord);
}

} // namespace postrules
