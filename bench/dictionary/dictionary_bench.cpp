// Lookup speed of the game's dictionary on the built-in list, beside a plain
// binary search over the same records in memory, and what creating the
// component costs at start-up. Figures go to docs/PERFORMANCE.md.

#include "Mydict.h"
#include "builtinwordlist.h"
#include "diskcopy.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

class NoMessages : public DictionaryMessages {
public:
    void showMessage(const std::string &text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
};

std::string_view textAt(const RecordList &list, std::size_t index)
{
    return {reinterpret_cast<const char *>(list.bytes.data()) + index * wordRecordSize + 1, wordRecordLetters};
}

std::size_t recordCount(const RecordList &list)
{
    return list.bytes.size() / wordRecordSize;
}

// Words as the game passes them: lower case. Found words are spread over the
// whole list; missing ones are found words with letters added.
struct Words {
    std::vector<std::string> found;
    std::vector<std::string> missing;
};

const Words &words()
{
    static const Words sample = [] {
        Words w;
        auto list = builtInWordList();
        for (std::size_t i = 0; i < recordCount(list); i += 97) {
            auto text = textAt(list, i);
            std::string word(text.substr(0, text.find(' ')));
            std::transform(word.begin(), word.end(), word.begin(), [](char c) { return static_cast<char>(c + 32); });
            w.found.push_back(word);
            if (word.size() <= 11)
                w.missing.push_back(word + "qx");
        }
        return w;
    }();
    return sample;
}

// The reference: the same question answered from the records in memory.
bool inMemoryIsWord(const RecordList &list, std::string_view word)
{
    std::string key(word);
    std::transform(key.begin(), key.end(), key.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
    if (key.size() > wordRecordLetters)
        return false;
    key.resize(wordRecordLetters, ' ');
    std::size_t lo = 0, hi = recordCount(list);
    while (lo < hi) {
        auto mid = lo + (hi - lo) / 2;
        if (textAt(list, mid) < key)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo < recordCount(list) && textAt(list, lo) == key;
}

void lookUp(benchmark::State &state, const std::vector<std::string> &sample, bool expected)
{
    NoMessages messages;
    TDictn dictionary(builtInWordList(), defaultWordCopyFolder(), messages);
    std::size_t i = 0;
    for (auto _ : state) {
        bool answer = dictionary.IsWord(sample[i]);
        if (answer != expected)
            state.SkipWithError(("wrong answer for " + sample[i]).c_str());
        i = (i + 1) % sample.size();
    }
    state.SetItemsProcessed(state.iterations());
}

void inMemory(benchmark::State &state, const std::vector<std::string> &sample, bool expected)
{
    auto list = builtInWordList();
    std::size_t i = 0;
    for (auto _ : state) {
        bool answer = inMemoryIsWord(list, sample[i]);
        if (answer != expected)
            state.SkipWithError(("wrong answer for " + sample[i]).c_str());
        i = (i + 1) % sample.size();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_IsWordFound(benchmark::State &state)
{
    lookUp(state, words().found, true);
}
void BM_IsWordMissing(benchmark::State &state)
{
    lookUp(state, words().missing, false);
}
void BM_InMemoryFound(benchmark::State &state)
{
    inMemory(state, words().found, true);
}
void BM_InMemoryMissing(benchmark::State &state)
{
    inMemory(state, words().missing, false);
}

// Start-up with no copy on disk: write, lock and open it; the ending
// component deletes it again, so every round starts from nothing.
void BM_CreateWritingCopy(benchmark::State &state)
{
    NoMessages messages;
    auto list = builtInWordList();
    auto folder = defaultWordCopyFolder();
    for (auto _ : state) {
        TDictn dictionary(list, folder, messages);
        benchmark::DoNotOptimize(dictionary.isOpen());
    }
}

// Start-up while another copy of the program runs: check its copy's size
// and digest and open it.
void BM_CreateReusingCopy(benchmark::State &state)
{
    NoMessages messages;
    auto list = builtInWordList();
    auto folder = defaultWordCopyFolder();
    TDictn running(list, folder, messages);
    for (auto _ : state) {
        TDictn dictionary(list, folder, messages);
        benchmark::DoNotOptimize(dictionary.isOpen());
    }
}

} // namespace

BENCHMARK(BM_IsWordFound);
BENCHMARK(BM_IsWordMissing);
BENCHMARK(BM_InMemoryFound);
BENCHMARK(BM_InMemoryMissing);
BENCHMARK(BM_CreateWritingCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateReusingCopy)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
