#pragma once
// The update check and the self-update, as rules without any toolkit: the
// addresses, when a version reply offers the update, the local file names,
// the bounds and the texts the player sees.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace updateservice {

// "<gamename>/<gamename>version.txt", after the service base address.
std::string versionPath(std::string_view gamename);
// "<gamename>/<installer>", after the service base address.
std::string installerPath(std::string_view gamename, std::string_view installerName);
// The installer's detached signature sits beside it under this suffix.
inline constexpr const char *signatureSuffix = ".minisig";

// Only a whole 200 reply carries a version text. The update is offered when
// that text is not empty and differs in any way from the running version:
// no parsing, so "1.0.3\n" offers it too.
bool offersUpdate(int status, bool wholeReply, std::string_view body, std::string_view runningVersion);

// The running executable's path with its extension replaced by ".BAK", or
// ".BAK" appended when it has none.
std::filesystem::path backupPath(const std::filesystem::path &executable);

// The installer's local name: the text after the address's last "/".
std::string lastSegment(std::string_view url);

// How the installer download presents itself (the version text and the
// signature go through the high-score fetcher and its headers).
inline constexpr const char *downloadAgent = "Mozilla/3.0 (compatible)";
inline constexpr const char *downloadAccept = "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*";

// The switches a downloaded installer is started with: silent, no menu entries.
inline constexpr const char *installerSwitches[] = {"/SP-", "/silent", "/noicons"};

// Bounds on what the update reads from the server.
inline constexpr std::size_t versionReplyLimit = 4 * 1024;
inline constexpr std::size_t signatureReplyLimit = 4 * 1024;
inline constexpr std::size_t installerLimit = 256u * 1024u * 1024u;
inline constexpr std::chrono::seconds versionTimeout{30};
inline constexpr std::chrono::seconds signatureTimeout{30};
inline constexpr std::chrono::minutes installerTimeout{10};

// The status line and message texts.
inline constexpr const char *updatingText = "Updating. Please Wait...";
inline constexpr const char *abortedText = "Download Aborted";
inline constexpr const char *installingText = "Installing";
std::string receivedText(std::uintmax_t bytes);
std::string cannotCreateText(const std::filesystem::path &file);
// "There was an error in the update process. Please download" + GAMENAME +
// " manually from " + the maker's address (the base without its final "/") + ".".
std::string failureMessage(std::string_view gamename, std::string_view serviceBase);

} // namespace updateservice
