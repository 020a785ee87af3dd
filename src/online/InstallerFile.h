#pragma once
// The downloaded installer while it is on its way: a private file (mode 0600)
// written through the durable saves beside its final name, which it takes,
// with the right to run, only once it has been verified. A file that is
// neither installed nor kept is deleted; one a killed run left behind is
// swept by the next `create` or `sweep`.

#include "DurableFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

class InstallerFile {
public:
    InstallerFile() = default;
    InstallerFile(const InstallerFile &) = delete;
    InstallerFile &operator=(const InstallerFile &) = delete;

    // Starts a new file that will become `target`; an old installer of that
    // name and the leftovers of earlier runs are removed first. False with
    // `error()` set when it cannot be made.
    bool create(const std::filesystem::path &target);
    // Appends bytes; false with `error()` set on a failed write (disk full).
    bool write(const char *data, std::size_t size);
    // The file being written, open for reading too (to verify it before it
    // gets its name); -1 when none.
    int descriptor() const { return pending ? pending->descriptor() : -1; }
    // Syncs the file, gives it its final name and makes it executable by its
    // owner.
    bool install();
    // Deletes the file being written, if any.
    void discard();

    // Removes what a killed download left beside `target`.
    static void sweep(const std::filesystem::path &target);

    std::uintmax_t size() const { return written; }
    const std::string &error() const { return lastError; }

private:
    bool fail(const std::exception &error);

    std::optional<durable::PendingFile> pending;
    std::uintmax_t written = 0;
    std::string lastError;
};
