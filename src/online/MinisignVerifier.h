#pragma once
// Checks a detached minisign signature (Ed25519) over a file in the form
// `minisign -S` writes: prehashed ("ED", the file's BLAKE2b-512 digest is
// signed). The legacy form ("Ed", the file itself is signed, made only with
// `minisign -S -l`) is refused, as `minisign -V -H` refuses it: no release is
// signed so, and checking it would need the whole file in memory. The
// trusted comment's global signature is checked too. No toolkit.

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace minisign {

struct Verdict {
    bool valid = false;
    std::string reason; // why not, for logs and tests; empty when valid
};

// A signature checked as far as it can be without the signed file: it was
// made with the given key and its trusted comment is the one the key's owner
// signed. What it says can be acted on before the file is fetched.
class TrustedSignature {
public:
    bool valid() const { return verdict.valid; }
    const std::string &reason() const { return verdict.reason; }
    // Not valid because the text does not read as a minisign signature at
    // all (cut off, garbled), rather than being one made with another key.
    bool damaged() const { return unreadable; }
    // The signed comment; empty unless valid.
    const std::string &trustedComment() const { return comment; }

private:
    friend TrustedSignature checkSignature(std::string_view publicKey, std::string_view signature);
    friend Verdict verifyFile(const TrustedSignature &signature, int fd, std::size_t maxBytes);

    Verdict verdict;
    bool unreadable = false;
    std::string comment;
    std::array<unsigned char, 64> bytes{};
    std::array<unsigned char, 32> key{};
};

// `publicKey`: the base64 key line of a minisign public key file (the whole
// file is taken too). `signature`: the text of the .minisig file.
TrustedSignature checkSignature(std::string_view publicKey, std::string_view signature);

// Checks a trusted signature over the file open at `fd`, read from its start;
// a file larger than `maxBytes` is refused.
Verdict verifyFile(const TrustedSignature &signature, int fd, std::size_t maxBytes);

// Both steps for a named file. `publicKey`: the base64 key line of a minisign public key file (the whole
// file is taken too). `signature`: the text of the .minisig file. Files
// larger than `maxBytes` are refused unread.
Verdict verifyFile(std::string_view publicKey, std::string_view signature, const std::filesystem::path &file,
                   std::size_t maxBytes);

} // namespace minisign
