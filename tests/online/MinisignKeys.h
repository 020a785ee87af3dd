#pragma once
// The update tests' minisign key pairs, kept in tests/data/minisign (see its
// README), and signatures made with them by Debian's minisign tool.

#include <filesystem>
#include <string>

namespace testsupport {

struct MinisignKey {
    std::filesystem::path secretFile;
    std::filesystem::path publicFile;
    std::string publicLine; // the base64 line of the .pub file
};

// The key a release is signed with, and anybody else's.
const MinisignKey &makerKey();
const MinisignKey &strangerKey();

// Signs `file` into `file`.minisig, prehashed as releases are signed;
// `legacy` uses the older, unhashed form (minisign -S -l). A
// `trustedComment` replaces minisign's own (a time stamp and the file name).
void signWithMinisign(const MinisignKey &key, const std::filesystem::path &file, bool legacy = false,
                      const std::string &trustedComment = {});

} // namespace testsupport
