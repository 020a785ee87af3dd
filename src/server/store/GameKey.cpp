#include "GameKey.h"

#include <sodium.h>

#include <array>

namespace gamekey {

std::string withoutSeconds(std::string_view record)
{
    std::string kept;
    kept.reserve(record.size());
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (record[i] != '-') {
            kept += record[i];
            continue;
        }
        while (i + 1 < record.size() && record[i + 1] >= '0' && record[i + 1] <= '9')
            ++i;
    }
    return kept;
}

std::string of(std::string_view record)
{
    const std::string moves = withoutSeconds(record);
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char *>(moves.data()), moves.size());
    static constexpr char hex[] = "0123456789abcdef";
    std::string key;
    key.reserve(length);
    for (std::size_t i = 0; i < length / 2; ++i) {
        key += hex[digest[i] >> 4];
        key += hex[digest[i] & 0x0F];
    }
    return key;
}

} // namespace gamekey
