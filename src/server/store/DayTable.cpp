#include "DayTable.h"

#include "NameFolding.h"

#include <string>
#include <unordered_map>

namespace daytable {

std::vector<StoredResult> firstOfEachName(std::vector<StoredResult> rows, int limit)
{
    // The rows come best first, not in the order they were stored: the
    // first of a name is its lowest id, wherever it stands.
    std::unordered_map<std::string, std::int64_t> firstId;
    for (const StoredResult &row : rows) {
        const auto [at, fresh] = firstId.try_emplace(namefolding::fold(row.entry.name), row.id);
        if (!fresh && row.id < at->second)
            at->second = row.id;
    }
    std::vector<StoredResult> kept;
    for (StoredResult &row : rows) {
        if (static_cast<int>(kept.size()) >= limit)
            break;
        if (firstId.at(namefolding::fold(row.entry.name)) == row.id)
            kept.push_back(std::move(row));
    }
    return kept;
}

} // namespace daytable
