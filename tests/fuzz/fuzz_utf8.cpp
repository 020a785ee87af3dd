// The strict UTF-8 decoder on arbitrary bytes: it either refuses the text or
// returns code points that are all valid scalar values and that encode back
// to exactly the bytes it was given (so nothing overlong or cut off passes).
#include "Utf8Decode.h"
#include "Utf8Encode.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const auto decoded = utf8::decode(text);
    if (!decoded)
        return 0;
    std::string again;
    for (const char32_t c : *decoded) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            std::abort();
        (void)utf8::isControl(c);
        utf8::append(again, c);
    }
    if (again != text)
        std::abort();
    return 0;
}
