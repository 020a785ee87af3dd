/*
 * Gives a test its own scratch folder below the system's temporary directory, plus helpers to fill
 * it and read files back. The constructor either creates the folder and stores it as the root or
 * throws. The destructor first restores permissions, then deletes the tree, ignoring errors on the
 * way.
 */
#include "TempFolder.h"

#include <atomic>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace testsupport {

TempFolder::TempFolder()
{
    static std::atomic<unsigned> counter{0};
    std::random_device entropy;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The process id separates test processes running side by side, the counter separates
        // folders within one process, and the random number avoids leftovers of an earlier process
        // with the same id.
        auto candidate = std::filesystem::temp_directory_path()
                         / ("qs-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-"
                            + std::to_string(entropy()));
        // False means the name is already taken, which costs one attempt; other failures throw at
        // once.
        if (std::filesystem::create_directory(candidate)) {
            // Private, as a user's own runtime folder is.
            std::filesystem::permissions(candidate, std::filesystem::perms::owner_all);
            root = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary test folder");
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    // Tests may leave read-only folders behind; make them writable so removal works.
    for (auto it = std::filesystem::recursive_directory_iterator(root, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        // This has to come before the increment, which is what enters a subfolder, so that a
        // locked one can be opened.
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignored);
    }
    std::filesystem::permissions(root, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(root, ignored);
}

std::filesystem::path TempFolder::write(std::string_view name, std::string_view bytes) const
{
    auto file = root / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write test file " + file.string());
    return file;
}

std::string readFile(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read test file " + file.string());
    std::ostringstream bytes;
    // An empty file sets the failbit of `bytes` here, but the result is still the right empty
    // string.
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace testsupport
