#pragma once
// Small POSIX file helpers shared by the disk copy and the tools.

#include <filesystem>
#include <string_view>

// Owns a file descriptor; closes it on destruction.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int owned) : fd(owned) {}
    ~UniqueFd() { reset(); }
    UniqueFd(UniqueFd &&other) noexcept : fd(other.release()) {}
    UniqueFd &operator=(UniqueFd &&other) noexcept;
    UniqueFd(const UniqueFd &) = delete;
    UniqueFd &operator=(const UniqueFd &) = delete;

    int get() const { return fd; }
    explicit operator bool() const { return fd >= 0; }
    int release();
    void reset(int newFd = -1);

private:
    int fd = -1;
};

// Writes every byte, going on after short writes and interrupts.
bool writeAll(int fd, std::string_view bytes);

// Replaces file by bytes in one step: writes a temporary file beside it and
// renames it over file, so readers see the old content or the new, never a
// part. Throws std::system_error naming the file when it cannot.
void writeFileAtomically(const std::filesystem::path &file, std::string_view bytes);
