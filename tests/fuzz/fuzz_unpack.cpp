// Unpacking arbitrary bytes, as a container and as a single block, must end in
// a result or an ELzrw1Exception: never a crash, a stray read or write, or
// undefined behaviour.
#include "LZRW1.h"
#include "LittleEndian.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // As the tally reads: the declared length capped, so a success can never
    // be larger than the cap.
    static Tlzrw1 codec = [] {
        Tlzrw1 capped;
        capped.LengthLimit = 1 << 20;
        return capped;
    }();
    try {
        const std::string restored = codec.DecompressMemory({reinterpret_cast<const char *>(data), size});
        // Success means the header's length was met exactly.
        if (size < Tlzrw1::HeaderSize || restored.size() != littleendian::read32(data + 4)
            || restored.size() > static_cast<std::size_t>(codec.LengthLimit))
            std::abort();
    } catch (const ELzrw1Exception &) {
    }

    // The block alone, in allocations of exactly the sizes the contract
    // names, so that one byte beyond either is caught.
    const std::vector<std::uint8_t> block(data, data + size);
    const auto out = std::make_unique<unsigned char[]>(TLZR::BufferSize);
    const auto n = TLZR::DecompressBlock(block.data(), block.size(), out.get());
    if (n && *n > TLZR::ChunkSize)
        std::abort();
    return 0;
}
