// quarnelsolo-dict: the game's dictionary from the command line.
//   quarnelsolo-dict lookup [--dict FILE] WORD...
//   quarnelsolo-dict build WORDLIST OUTPUT
//   quarnelsolo-dict best [--dict FILE] COLUMN...
//   quarnelsolo-dict --help

#include "BestWord.h"
#include "BoardText.h"
#include "DurableFile.h"
#include "Mydict.h"
#include "builtinwordlist.h"
#include "diskcopy.h"
#include "wordrecords.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char *usage = "usage: quarnelsolo-dict lookup [--dict FILE] WORD...\n"
                              "       quarnelsolo-dict build WORDLIST OUTPUT\n"
                              "       quarnelsolo-dict best [--dict FILE] COLUMN...\n"
                              "       quarnelsolo-dict --help\n";

constexpr const char *help = "lookup  answers yes or no for each WORD, from the built-in word list or a record file.\n"
                             "build   turns a word list (one word a line) into a record file.\n"
                             "best    prints the best word a board allows, its score (letter values and length\n"
                             "        bonus, no clock seconds) and the columns to take its tiles from, in order.\n"
                             "        Each COLUMN is one board column from its top tile down, - when empty;\n"
                             "        up to 12 columns of up to 10 letters.\n";

// A record file read whole for the finder, which needs the records in memory.
// The built-in list is 4 MB; anything far larger is not a word list.
constexpr std::size_t largestRecordFile = 64u << 20;

class StandardErrorMessages : public DictionaryMessages {
public:
    void showMessage(const std::string &text) override { std::cerr << text << '\n'; }
};

struct DictArguments {
    std::optional<std::string> dictFile;
    std::vector<std::string> operands;
};

// --dict FILE may stand anywhere among the operands.
DictArguments splitDictOption(const std::vector<std::string> &args)
{
    DictArguments split;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--dict" && i + 1 < args.size() && !split.dictFile)
            split.dictFile = args[++i];
        else
            split.operands.push_back(args[i]);
    }
    return split;
}

int lookup(const std::vector<std::string> &args)
{
    const auto [dictFile, words] = splitDictOption(args);
    if (words.empty()) {
        std::cerr << usage;
        return 2;
    }

    StandardErrorMessages messages;
    std::optional<TDictn> dictionary;
    if (dictFile) {
        dictionary.emplace(TDictn::openRecordFile(*dictFile));
        if (!dictionary->isOpen()) {
            std::cerr << "quarnelsolo-dict: cannot open record file " << *dictFile << '\n';
            return 1;
        }
    } else {
        dictionary.emplace(builtInWordList(), defaultWordCopyFolder(), messages);
        if (!dictionary->isOpen())
            return 1;
    }
    for (const auto &word : words)
        std::cout << word << (dictionary->IsWord(word) ? " yes\n" : " no\n");
    return std::cout.flush() ? 0 : 1;
}

std::string readRecordFile(const std::string &path)
{
    std::string bytes = durable::readRegularFile(path, largestRecordFile);
    bytes.resize(bytes.size() - bytes.size() % wordRecordSize);
    // The finder halves ranges of the list, which only works on sorted records.
    for (std::size_t at = wordRecordSize; at < bytes.size(); at += wordRecordSize) {
        if (std::memcmp(bytes.data() + at - wordRecordSize + 1, bytes.data() + at + 1, wordRecordLetters) > 0)
            throw std::runtime_error("record file " + path + " is not sorted (record "
                                     + std::to_string(at / wordRecordSize + 1) + ")");
    }
    return bytes;
}

int best(const std::vector<std::string> &args)
{
    const auto [dictFile, columns] = splitDictOption(args);
    if (columns.empty()) {
        std::cerr << usage;
        return 2;
    }
    const BoardCells board = boardFromColumns(columns);
    std::string fileRecords;
    std::span<const std::byte> records = builtInWordList().bytes;
    if (dictFile) {
        fileRecords = readRecordFile(*dictFile);
        records = std::as_bytes(std::span(fileRecords));
    }
    const auto found = BestWordFinder(records).find(board);
    if (!found) {
        std::cout << "no word\n";
    } else {
        std::cout << found->word << ' ' << found->score << " columns";
        for (int column : found->columns)
            std::cout << ' ' << column;
        std::cout << '\n';
    }
    return std::cout.flush() ? 0 : 1;
}

int build(const std::vector<std::string> &args)
{
    if (args.size() != 2) {
        std::cerr << usage;
        return 2;
    }
    std::ifstream in(args[0], std::ios::binary);
    if (!in) {
        std::cerr << "quarnelsolo-dict: cannot read " << args[0] << '\n';
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Everything is checked before OUTPUT is touched, and OUTPUT is replaced
    // in one step, so a bad list or a failed write leaves it as it was.
    auto records = buildWordRecords(text.str());
    durable::replaceFile(args[1], records, 0644);
    std::cout << records.size() / wordRecordSize << " records written to " << args[1] << '\n';
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::cerr << usage;
        return 2;
    }
    if (std::find_if(args.begin(), args.end(), [](const std::string &arg) { return arg == "--help" || arg == "-h"; })
        != args.end()) {
        std::cout << usage << help;
        return std::cout.flush() ? 0 : 1;
    }
    auto command = args.front();
    args.erase(args.begin());
    try {
        if (command == "lookup")
            return lookup(args);
        if (command == "build")
            return build(args);
        if (command == "best")
            return best(args);
    } catch (const std::exception &error) {
        std::cerr << "quarnelsolo-dict: " << error.what() << '\n';
        return 1;
    }
    std::cerr << usage;
    return 2;
}
