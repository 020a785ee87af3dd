#pragma once
// The digest that tells a disk copy of the word list from any other file:
// XXH3, 64 bits. Not a guard against tampering, only against stale, cut or
// foreign files.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

std::uint64_t recordDigest(std::span<const std::byte> bytes);

// Digest of the whole content of an open file, read with positioned reads so
// the file offset is left alone. Empty when a read fails.
std::optional<std::uint64_t> fileDigest(int fd);
