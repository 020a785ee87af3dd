#pragma once
// The update check and the self-update, as rules without any toolkit: the
// addresses, when a version reply offers the update, the local file names,
// the bounds and the texts the player sees.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace updateservice {

// "<gamename>/<gamename>version.txt", after the service base address.
std::string versionPath(std::string_view gamename);
// "<gamename>/<installer>", after the service base address.
std::string installerPath(std::string_view gamename, std::string_view installerName);
// The installer's detached signature sits beside it under this suffix.
inline constexpr const char *signatureSuffix = ".minisig";

// Only a whole 200 reply carries a version text: the body with one final
// line break ("\n" or "\r\n") cut off, as an editor leaves it. The update is
// offered when that text is a version (versionNumbers) and differs in any
// way from the running version; an HTML page served with 200, or a text
// with blanks, is no version and offers nothing. Returns the version offered.
std::optional<std::string> offeredVersion(int status, bool wholeReply, std::string_view body,
                                          std::string_view runningVersion);
inline bool offersUpdate(int status, bool wholeReply, std::string_view body, std::string_view runningVersion)
{
    return offeredVersion(status, wholeReply, body, runningVersion).has_value();
}

// A version text as numbers: "1.0.30" is {1, 0, 30}. Only digits and single
// dots between them count (at most nine digits a number); anything else,
// blanks and line breaks included, is no version.
std::optional<std::vector<unsigned long>> versionNumbers(std::string_view text);
// True when `candidate` is a later version than `running`, the numbers
// compared as numbers from the left, a missing one counting as 0 (1.0.30 is
// later than 1.0.4; 1.1 and 1.1.0 are the same). False when either is no
// version.
bool laterVersion(std::string_view candidate, std::string_view running);

// What a release's signature vouches for, in its trusted comment:
// "game=<gamename> version=<version text> file=<installer file name>".
struct SignedRelease {
    std::string game;
    std::string version;
    std::string file;
};
std::string trustedComment(const SignedRelease &release);
// The comment's fields, or nothing when it is not exactly of that form.
std::optional<SignedRelease> readTrustedComment(std::string_view comment);

// Why a release whose signature is good must still not be installed, or an
// empty text when it may: it must be for this game and this installer file,
// its version must be the one the server offered and later than the running one.
std::string refusalReason(const SignedRelease &release, std::string_view gamename, std::string_view installerName,
                          std::string_view offeredVersion, std::string_view runningVersion);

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
inline constexpr const char *systemInstallText =
    "This copy of Quarnel Solo is installed for the whole system and is not changed by the game. "
    "Please update it with the system's package tools.";
// "Not updated: <reason>", the main window's status line after a refusal.
std::string notUpdatedText(std::string_view reason);
// "Updated to <version>", the new version's status line on its first start.
std::string updatedText(std::string_view version);
inline constexpr const char *abortedText = "Download Aborted";
inline constexpr const char *installingText = "Installing";
std::string cannotCreateText(const std::filesystem::path &file);
// "There was an error in the update process. Please download" + GAMENAME +
// " manually from " + the maker's address (the base without its final "/") + ".".
std::string failureMessage(std::string_view gamename, std::string_view serviceBase);

} // namespace updateservice
