// Any bytes read as a list page end as a list within every bound, or as no
// list; never a crash, never more rows, notes, links or text than allowed.
#include "ScoreListPage.h"

#include <cstdint>
#include <cstdlib>

namespace {
void expect(bool held)
{
    if (!held)
        std::abort();
}

void expectShort(const std::string &text)
{
    expect(text.size() <= scorelist::longestText);
    expect(text.empty() || (text.front() != ' ' && text.back() != ' '));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto list = scorelist::readListPage({reinterpret_cast<const char *>(data), size});
    if (!list)
        return 0;
    expect(list->rows.size() <= scorelist::mostRows);
    expect(list->notes.size() <= scorelist::mostNotes);
    expect(list->links.size() <= scorelist::mostLinks);
    expectShort(list->heading);
    for (const std::string &note : list->notes)
        expectShort(note);
    for (const scorelist::Row &row : list->rows)
        for (const std::string &cell : row)
            expectShort(cell);
    for (const scorelist::Link &link : list->links) {
        expectShort(link.text);
        expect(!link.target.empty() && link.target.size() <= 4 * scorelist::longestTarget);
    }
    return 0;
}
