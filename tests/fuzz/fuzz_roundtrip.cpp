// Whatever is packed unpacks to the same bytes.
#include "LZRW1.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static Tlzrw1 codec = [] {
        Tlzrw1 fast;
        fast.CompressMode = TCompressMode::Fast;
        return fast;
    }();
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::string packed = codec.CompressMemory(input);
    if (codec.DecompressMemory(packed) != input)
        std::abort();
    return 0;
}
