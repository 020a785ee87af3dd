#include "UpdateRules.h"

#include "Ascii.h"

#include <algorithm>

namespace updateservice {

std::string versionPath(std::string_view gamename)
{
    std::string path(gamename);
    path += '/';
    path += gamename;
    path += "version.txt";
    return path;
}

std::string installerPath(std::string_view gamename, std::string_view installerName)
{
    std::string path(gamename);
    path += '/';
    path += installerName;
    return path;
}

std::optional<std::string> offeredVersion(int status, bool wholeReply, std::string_view body,
                                          std::string_view runningVersion)
{
    // An error page or a cut-off reply is no version text, whatever it says.
    if (!wholeReply || status != 200)
        return std::nullopt;
    if (body.ends_with("\r\n"))
        body.remove_suffix(2);
    else if (body.ends_with('\n'))
        body.remove_suffix(1);
    if (!versionNumbers(body) || body == runningVersion)
        return std::nullopt;
    return std::string(body);
}

std::optional<std::vector<unsigned long>> versionNumbers(std::string_view text)
{
    constexpr std::size_t longestNumber = 9;
    std::vector<unsigned long> numbers;
    while (true) {
        std::size_t digits = 0;
        unsigned long number = 0;
        while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
            number = number * 10 + static_cast<unsigned long>(text[digits] - '0');
            ++digits;
        }
        if (digits == 0 || digits > longestNumber)
            return std::nullopt;
        numbers.push_back(number);
        text.remove_prefix(digits);
        if (text.empty())
            return numbers;
        if (text.front() != '.')
            return std::nullopt;
        text.remove_prefix(1);
    }
}

bool laterVersion(std::string_view candidate, std::string_view running)
{
    const auto later = versionNumbers(candidate);
    const auto now = versionNumbers(running);
    if (!later || !now)
        return false;
    const std::size_t length = std::max(later->size(), now->size());
    for (std::size_t at = 0; at < length; ++at) {
        const unsigned long a = at < later->size() ? (*later)[at] : 0;
        const unsigned long b = at < now->size() ? (*now)[at] : 0;
        if (a != b)
            return a > b;
    }
    return false;
}

namespace {

constexpr std::string_view gameField = "game=";
constexpr std::string_view versionField = "version=";
constexpr std::string_view fileField = "file=";

// Takes "<name><value>" up to the next blank (or the end when `last`).
std::optional<std::string> takeField(std::string_view &comment, std::string_view name, bool last)
{
    if (!comment.starts_with(name))
        return std::nullopt;
    comment.remove_prefix(name.size());
    const std::size_t blank = comment.find(' ');
    if (last != (blank == std::string_view::npos))
        return std::nullopt;
    const std::string_view value = comment.substr(0, blank);
    if (value.empty())
        return std::nullopt;
    for (const char c : value) {
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f)
            return std::nullopt;
    }
    comment.remove_prefix(last ? comment.size() : blank + 1);
    return std::string(value);
}

} // namespace

std::string trustedComment(const SignedRelease &release)
{
    return std::string(gameField) + release.game + ' ' + std::string(versionField) + release.version + ' '
           + std::string(fileField) + release.file;
}

std::optional<SignedRelease> readTrustedComment(std::string_view comment)
{
    auto game = takeField(comment, gameField, false);
    auto version = game ? takeField(comment, versionField, false) : std::nullopt;
    auto file = version ? takeField(comment, fileField, true) : std::nullopt;
    if (!file)
        return std::nullopt;
    return SignedRelease{std::move(*game), std::move(*version), std::move(*file)};
}

std::string refusalReason(const SignedRelease &release, std::string_view gamename, std::string_view installerName,
                          std::string_view offeredVersion, std::string_view runningVersion)
{
    if (release.game != gamename)
        return "the installer is signed for another game";
    if (release.file != installerName)
        return "the installer is signed under another file name";
    if (release.version != offeredVersion)
        return "the installer is signed for " + release.version + ", not the offered version";
    if (!laterVersion(release.version, runningVersion)) {
        if (laterVersion(runningVersion, release.version))
            return "the offered installer is older than this game";
        return "the offered installer is no later version than this game";
    }
    return {};
}

std::filesystem::path backupPath(const std::filesystem::path &executable)
{
    std::filesystem::path backup = executable;
    backup.replace_extension(".BAK");
    return backup;
}

std::string lastSegment(std::string_view url)
{
    const std::size_t slash = url.rfind('/');
    return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

std::string notUpdatedText(std::string_view reason)
{
    return "Not updated: " + std::string(reason);
}

std::string updatedText(std::string_view version)
{
    return "Updated to " + std::string(version);
}

std::string cannotCreateText(const std::filesystem::path &file)
{
    return "Cannot create file " + file.string();
}

std::string failureMessage(std::string_view gamename, std::string_view serviceBase)
{
    const std::string upper = ascii::upper(gamename);
    std::string_view site = serviceBase;
    if (!site.empty() && site.back() == '/')
        site.remove_suffix(1);
    return "There was an error in the update process. Please download" + upper + " manually from " + std::string(site)
           + ".";
}

} // namespace updateservice
