/*
 * Hands out two stored key pairs and signs files by running the minisign program through the
 * shell. Each pair is read from the test data folder once, at first use, and shared from then on.
 * Signing passes the pair's secret file and writes the signature beside the signed file.
 */
#include "MinisignKeys.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace testsupport {
namespace {

void run(const std::string &command)
{
    // With an empty standard input the tool cannot sit waiting for an answer.
    const int status = std::system((command + " </dev/null >/dev/null").c_str());
    ASSERT_EQ(status, 0) << command;
}

std::string shellQuoted(const std::filesystem::path &path)
{
    return "'" + path.string() + "'";
}

MinisignKey storedKey(const std::string &name)
{
    const std::filesystem::path folder = std::filesystem::path(QS_TEST_DATA_DIR) / "minisign";
    MinisignKey key{folder / (name + ".key"), folder / (name + ".pub"), {}};
    std::istringstream lines(readFile(key.publicFile));
    std::string line;
    // Keeps the key itself: the line that is neither blank nor the untrusted comment.
    while (std::getline(lines, line))
        if (!line.empty() && line.rfind("untrusted comment:", 0) != 0)
            key.publicLine = line;
    return key;
}

} // namespace

const MinisignKey &makerKey()
{
    static const MinisignKey key = storedKey("maker");
    return key;
}

const MinisignKey &strangerKey()
{
    static const MinisignKey key = storedKey("stranger");
    return key;
}

void signWithMinisign(const MinisignKey &key, const std::filesystem::path &file, bool legacy,
                      const std::string &trustedComment)
{
    run(std::string("minisign -S ") + (legacy ? "-l " : "") + "-s " + shellQuoted(key.secretFile) + " -m "
        + shellQuoted(file) + " -x " + shellQuoted(file.string() + ".minisig")
        + (trustedComment.empty() ? std::string() : " -t " + shellQuoted(trustedComment)));
}

} // namespace testsupport
