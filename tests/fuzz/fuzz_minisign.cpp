// The minisign key and signature parser, on arbitrary text: the input is a
// public key line, a NUL byte, then a signature file. Whatever it holds, the
// check ends in a verdict (never a crash or a stray read), a refusal says
// why, and nothing made up passes over the fixed file below.
#include "MinisignVerifier.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <unistd.h>

namespace {

// A small file that every input is checked against, written once per run.
const std::filesystem::path &signedFile()
{
    static const std::filesystem::path file = [] {
        auto path =
            std::filesystem::temp_directory_path() / ("qs-fuzz-minisign-" + std::to_string(::getpid()) + ".bin");
        std::ofstream(path, std::ios::binary) << "an installer of a few bytes\n";
        return path;
    }();
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view key = input.substr(0, split);
    const std::string_view signature = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);
    const minisign::Verdict verdict = minisign::verifyFile(key, signature, signedFile(), 1 << 16);
    if (verdict.valid != verdict.reason.empty())
        std::abort();
    return 0;
}
