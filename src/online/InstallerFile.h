#pragma once
// The downloaded installer while it is on its way: a private file (mode 0600)
// under a temporary name in the target folder, which gets its real name and
// the right to run only once it has been verified. A file that is neither
// installed nor kept is deleted.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

class InstallerFile {
public:
    InstallerFile() = default;
    ~InstallerFile();
    InstallerFile(const InstallerFile &) = delete;
    InstallerFile &operator=(const InstallerFile &) = delete;

    // Creates the temporary file in `folder`; false with `error()` set when
    // it cannot be made.
    bool create(const std::filesystem::path &folder);
    // Appends bytes; false with `error()` set on a failed write (disk full).
    bool write(const char *data, std::size_t size);
    // Ends writing; false with `error()` set when the data cannot be flushed.
    bool close();
    // Makes the file executable by its owner and renames it to `finalPath`.
    bool install(const std::filesystem::path &finalPath);
    // Deletes the temporary file, if any.
    void discard();

    const std::filesystem::path &path() const { return temporary; }
    std::uintmax_t size() const { return written; }
    const std::string &error() const { return lastError; }

private:
    bool fail();

    std::filesystem::path temporary;
    int descriptor = -1;
    std::uintmax_t written = 0;
    std::string lastError;
};
