#include "builtinwordlist.h"

#include "wordlistinfo.h"

#include <cstdint>
#include <link.h>

extern "C" const std::byte qs_wordlist_begin[];
extern "C" const std::byte qs_wordlist_end[];

namespace {

struct Search {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
    std::optional<std::uint64_t> offset;
};

// The records are part of the program (not of a shared library), so the
// program's loaded segment that holds them tells where they begin in its
// file. Nothing else is looked at: a list in any other object has no place.
int findInProgram(dl_phdr_info *info, std::size_t, void *data)
{
    auto &search = *static_cast<Search *>(data);
    for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr) &segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD)
            continue;
        const std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
        if (search.begin >= start && search.end <= start + segment.p_filesz) {
            search.offset = segment.p_offset + (search.begin - start);
            break;
        }
    }
    return 1; // the first object is the program itself
}

std::optional<RecordFileRange> placeInProgramFile()
{
    Search search;
    search.begin = reinterpret_cast<std::uintptr_t>(qs_wordlist_begin);
    search.end = reinterpret_cast<std::uintptr_t>(qs_wordlist_end);
    dl_iterate_phdr(findInProgram, &search);
    if (!search.offset)
        return std::nullopt;
    // The running program's own file, even when it has been renamed or
    // replaced on disk since it started (as an update does).
    return RecordFileRange{"/proc/self/exe", *search.offset};
}

} // namespace

RecordList builtInWordList()
{
    static const std::optional<RecordFileRange> place = placeInProgramFile();
    return RecordList{std::span<const std::byte>(qs_wordlist_begin, qs_wordlist_end), wordListDigest, place};
}

bool builtInListHolds(std::string_view capitalWord)
{
    return recordsHoldWord(builtInWordList().bytes, capitalWord);
}
