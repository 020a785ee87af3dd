// Build step: turns the word list into the record file that is built into
// the program, and a header with the file's digest.
//   qs_wordlist_gen WORDS.txt OUT.rec OUT.h

#include "DurableFile.h"
#include "recorddigest.h"
#include "wordrecords.h"

#include <cinttypes>
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s WORDS.txt OUT.rec OUT.h\n", argv[0]);
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
            return 1;
        }
        std::ostringstream text;
        text << in.rdbuf();
        auto records = buildWordRecords(text.str());
        auto digest = recordDigest(std::as_bytes(std::span(records.data(), records.size())));

        char header[256];
        std::snprintf(header, sizeof header,
                      "// Generated from words.txt by qs_wordlist_gen; do not edit.\n"
                      "#pragma once\n#include <cstdint>\n"
                      "inline constexpr std::uint64_t wordListDigest = 0x%016" PRIx64 "u;\n"
                      "inline constexpr std::uint64_t wordListSize = %zuu;\n",
                      digest, records.size());
        durable::replaceFile(argv[2], records, 0644);
        durable::replaceFile(argv[3], header, 0644);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
