#include "UpdateRules.h"

#include <algorithm>
#include <cctype>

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

bool offersUpdate(int status, bool wholeReply, std::string_view body, std::string_view runningVersion)
{
    // An error page or a cut-off reply is no version text, whatever it says.
    return wholeReply && status == 200 && !body.empty() && body != runningVersion;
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

std::string receivedText(std::uintmax_t bytes)
{
    return "Received " + std::to_string(bytes) + " bytes";
}

std::string cannotCreateText(const std::filesystem::path &file)
{
    return "Cannot create file " + file.string();
}

std::string failureMessage(std::string_view gamename, std::string_view serviceBase)
{
    std::string upper(gamename);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    std::string_view site = serviceBase;
    if (!site.empty() && site.back() == '/')
        site.remove_suffix(1);
    return "There was an error in the update process. Please download" + upper + " manually from "
           + std::string(site) + ".";
}

} // namespace updateservice
