#pragma once
// Key pairs and signatures made by Debian's minisign tool, for the tests of
// the update's signature check.

#include <filesystem>
#include <string>

namespace testsupport {

struct MinisignKey {
    std::filesystem::path secretFile;
    std::string publicLine; // the base64 line of the .pub file
};

// A new key pair without a password (minisign -G -W) in `folder`.
MinisignKey makeMinisignKey(const std::filesystem::path &folder, const std::string &name);

// Signs `file` into `file`.minisig; `legacy` uses the older, unhashed form.
void signWithMinisign(const MinisignKey &key, const std::filesystem::path &file, bool legacy = false);

} // namespace testsupport
