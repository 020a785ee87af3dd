#pragma once
// Key pairs and signatures made by Debian's minisign tool, for the tests of
// the update's signature check.

#include "tempfolder.h"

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
// A `trustedComment` replaces minisign's own (a time stamp and the file name).
void signWithMinisign(const MinisignKey &key, const std::filesystem::path &file, bool legacy = false,
                      const std::string &trustedComment = {});

// The maker's key and a stranger's, made once for a suite in a folder of their own.
struct MakerAndStrangerKeys {
    TempFolder folder;
    MinisignKey maker = makeMinisignKey(folder.path(), "maker");
    MinisignKey stranger = makeMinisignKey(folder.path(), "stranger");
};

} // namespace testsupport
