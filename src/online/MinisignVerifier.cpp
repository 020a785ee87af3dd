#include "MinisignVerifier.h"

#include "Blanks.h"
#include "DurableFile.h"

#include <sodium.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace minisign {
namespace {

constexpr std::size_t keyIdBytes = 8;
constexpr std::string_view untrustedPrefix = "untrusted comment:";
constexpr std::string_view trustedPrefix = "trusted comment: ";

struct PublicKey {
    std::array<unsigned char, keyIdBytes> id{};
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> key{};
};

struct Signature {
    bool prehashed = false;
    std::array<unsigned char, keyIdBytes> id{};
    std::array<unsigned char, crypto_sign_BYTES> bytes{};
    std::string trustedComment;
    std::array<unsigned char, crypto_sign_BYTES> global{};
};

// The lines without their ends; the trusted comment is signed as it
// stands, so nothing else is cut off here.
std::vector<std::string_view> lines(std::string_view text)
{
    std::vector<std::string_view> result;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        result.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return result;
}

// Decodes standard base64 into exactly `size` bytes.
std::optional<std::vector<unsigned char>> decode(std::string_view text, std::size_t size)
{
    std::vector<unsigned char> bytes(size + 3);
    std::size_t length = 0;
    const char *end = nullptr;
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, &end,
                          sodium_base64_VARIANT_ORIGINAL)
            != 0
        || end != text.data() + text.size() || length != size)
        return std::nullopt;
    bytes.resize(size);
    return bytes;
}

std::optional<PublicKey> readPublicKey(std::string_view text)
{
    for (std::string_view line : lines(text)) {
        line = blanks::trimmed(line, blanks::spacesTabsAndCr);
        if (line.empty() || line.starts_with(untrustedPrefix))
            continue;
        const auto bytes = decode(line, 2 + keyIdBytes + crypto_sign_PUBLICKEYBYTES);
        if (!bytes || (*bytes)[0] != 'E' || (*bytes)[1] != 'd')
            return std::nullopt;
        PublicKey key;
        std::memcpy(key.id.data(), bytes->data() + 2, keyIdBytes);
        std::memcpy(key.key.data(), bytes->data() + 2 + keyIdBytes, key.key.size());
        return key;
    }
    return std::nullopt;
}

std::optional<Signature> readSignature(std::string_view text)
{
    const std::vector<std::string_view> all = lines(text);
    if (all.size() < 4 || !all[0].starts_with(untrustedPrefix) || !all[2].starts_with(trustedPrefix))
        return std::nullopt;
    const auto bytes = decode(blanks::trimmed(all[1], blanks::spacesTabsAndCr), 2 + keyIdBytes + crypto_sign_BYTES);
    const auto global = decode(blanks::trimmed(all[3], blanks::spacesTabsAndCr), crypto_sign_BYTES);
    if (!bytes || !global || (*bytes)[0] != 'E')
        return std::nullopt;
    Signature signature;
    if ((*bytes)[1] == 'D')
        signature.prehashed = true;
    else if ((*bytes)[1] != 'd')
        return std::nullopt;
    std::memcpy(signature.id.data(), bytes->data() + 2, keyIdBytes);
    std::memcpy(signature.bytes.data(), bytes->data() + 2 + keyIdBytes, crypto_sign_BYTES);
    signature.trustedComment = std::string(all[2].substr(trustedPrefix.size()));
    std::memcpy(signature.global.data(), global->data(), crypto_sign_BYTES);
    return signature;
}

// The signed message: the file's BLAKE2b-512 digest, read in chunks.
std::optional<std::array<unsigned char, crypto_generichash_BYTES_MAX>> fileDigest(int fd, std::size_t maxBytes)
{
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, crypto_generichash_BYTES_MAX);
    const bool read = durable::readChunks(fd, maxBytes, [&state](std::span<const unsigned char> chunk) {
        crypto_generichash_update(&state, chunk.data(), chunk.size());
    });
    if (!read)
        return std::nullopt;
    std::array<unsigned char, crypto_generichash_BYTES_MAX> digest{};
    crypto_generichash_final(&state, digest.data(), digest.size());
    return digest;
}

} // namespace

TrustedSignature checkSignature(std::string_view publicKey, std::string_view signatureText)
{
    TrustedSignature checked;
    const auto refuse = [&checked](const char *reason) {
        checked.verdict = {false, reason};
        return checked;
    };
    if (sodium_init() < 0)
        return refuse("the signature library could not start");
    const std::optional<PublicKey> key = readPublicKey(publicKey);
    if (!key)
        return refuse("no usable public key");
    const std::optional<Signature> signature = readSignature(signatureText);
    if (!signature) {
        checked.unreadable = true;
        return refuse("not a minisign signature");
    }
    if (!signature->prehashed)
        return refuse("a legacy signature (not prehashed)");
    if (signature->id != key->id)
        return refuse("signed with another key");
    // The trusted comment is bound to the signature by a second one.
    std::vector<unsigned char> global(signature->bytes.begin(), signature->bytes.end());
    global.insert(global.end(), signature->trustedComment.begin(), signature->trustedComment.end());
    if (crypto_sign_verify_detached(signature->global.data(), global.data(), global.size(), key->key.data()) != 0)
        return refuse("the trusted comment's signature does not match");
    static_assert(sizeof checked.bytes == crypto_sign_BYTES && sizeof checked.key == crypto_sign_PUBLICKEYBYTES);
    checked.verdict = {true, {}};
    checked.comment = signature->trustedComment;
    checked.bytes = signature->bytes;
    checked.key = key->key;
    return checked;
}

Verdict verifyFile(const TrustedSignature &signature, int fd, std::size_t maxBytes)
{
    if (!signature.valid())
        return signature.verdict;
    const auto digest = fileDigest(fd, maxBytes);
    if (!digest)
        return {false, "the file cannot be read or is too large"};
    if (crypto_sign_verify_detached(signature.bytes.data(), digest->data(), digest->size(), signature.key.data()) != 0)
        return {false, "the signature does not match the file"};
    return {true, {}};
}

Verdict verifyFile(std::string_view publicKey, std::string_view signatureText, const std::filesystem::path &file,
                   std::size_t maxBytes)
{
    const TrustedSignature signature = checkSignature(publicKey, signatureText);
    if (!signature.valid())
        return {false, signature.reason()};
    try {
        const durable::UniqueFd in = durable::openRegularFile(file);
        return verifyFile(signature, in.get(), maxBytes);
    } catch (const durable::FileError &) {
        return {false, "the file cannot be read or is too large"};
    }
}

} // namespace minisign
