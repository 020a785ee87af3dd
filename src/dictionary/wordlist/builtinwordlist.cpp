#include "builtinwordlist.h"

#include "wordlistinfo.h"

extern "C" const std::byte qs_wordlist_begin[];
extern "C" const std::byte qs_wordlist_end[];

RecordList builtInWordList()
{
    return RecordList{std::span<const std::byte>(qs_wordlist_begin, qs_wordlist_end), wordListDigest};
}
