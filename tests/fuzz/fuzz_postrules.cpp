// The server's rules for a posted result, on arbitrary queries: each line of
// the input is one "key=value" pair. A refusal always says why; an accepted
// result always keeps within the limits the list shows.
#include "PostRules.h"
#include "Utf8Decode.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::string_view rest(reinterpret_cast<const char *>(data), size);
    postrules::Query query;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            query.emplace(std::string(line), std::string());
        else
            query.emplace(std::string(line.substr(0, equals)), std::string(line.substr(equals + 1)));
    }
    const auto verdict = postrules::check(query);
    if (const auto *refusal = std::get_if<postrules::Refusal>(&verdict)) {
        if (refusal->reason.empty())
            std::abort();
        return 0;
    }
    const ScoreEntry &entry = std::get<ScoreEntry>(verdict);
    const auto name = utf8::decode(entry.name);
    if (!name || name->empty() || name->size() > static_cast<std::size_t>(postrules::maxNameCharacters))
        std::abort();
    const int letters = static_cast<int>(entry.word.size());
    if (letters < postrules::minWordLetters || letters > postrules::maxWordLetters)
        std::abort();
    if (entry.wordscore < postrules::leastWordScore(entry.word)
        || entry.wordscore > postrules::mostWordScore(entry.word))
        std::abort();
    if (entry.score < postrules::leastGameScore(entry.wordscore) || !postrules::inWordList(entry.word))
        std::abort();
    return 0;
}
