#pragma once
// Checks a detached minisign signature (Ed25519) over a file, in both forms
// the minisign tool writes: the prehashed one ("ED", BLAKE2b-512 of the file
// is signed) and the legacy one ("Ed", the file itself is signed). The
// trusted comment's global signature is checked too. No toolkit.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace minisign {

struct Verdict {
    bool valid = false;
    std::string reason; // why not, for logs and tests; empty when valid
};

// `publicKey`: the base64 key line of a minisign public key file (the whole
// file is taken too). `signature`: the text of the .minisig file. Files
// larger than `maxBytes` are refused unread.
Verdict verifyFile(std::string_view publicKey, std::string_view signature, const std::filesystem::path &file,
                   std::size_t maxBytes);

} // namespace minisign
