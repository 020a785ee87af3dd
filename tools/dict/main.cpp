// quarnelsolo-dict: the game's dictionary from the command line.
//   quarnelsolo-dict lookup [--dict FILE] WORD...
//   quarnelsolo-dict build WORDLIST OUTPUT
//   quarnelsolo-dict --help

#include "Mydict.h"
#include "builtinwordlist.h"
#include "diskcopy.h"
#include "DurableFile.h"
#include "wordrecords.h"

#include <cstdio>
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
                              "       quarnelsolo-dict --help\n";

class StandardErrorMessages : public DictionaryMessages {
public:
    void showMessage(const std::string &text) override { std::cerr << text << '\n'; }
};

int lookup(const std::vector<std::string> &args)
{
    std::optional<std::string> dictFile;
    std::vector<std::string> words;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--dict" && i + 1 < args.size() && !dictFile)
            dictFile = args[++i];
        else
            words.push_back(args[i]);
    }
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
    for (const auto &arg : args) {
        if (arg == "--help" || arg == "-h") {
            std::cout << "quarnelsolo-dict: looks words up in the Quarnel Solo word list and builds record files.\n"
                      << usage
                      << "lookup answers yes or no for each WORD, from the built-in list or the record FILE;\n"
                         "build turns a word list (one word a line) into a record file.\n";
            return 0;
        }
    }
    if (args.empty()) {
        std::cerr << usage;
        return 2;
    }
    auto command = args.front();
    args.erase(args.begin());
    try {
        if (command == "lookup")
            return lookup(args);
        if (command == "build")
            return build(args);
    } catch (const std::exception &error) {
        std::cerr << "quarnelsolo-dict: " << error.what() << '\n';
        return 1;
    }
    std::cerr << usage;
    return 2;
}
