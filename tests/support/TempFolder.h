#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace testsupport {

// A fresh, empty folder that is removed with everything in it when the
// object goes out of scope. Each test gets its own, so tests never see
// each other's files.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    const std::filesystem::path &path() const { return root; }
    std::filesystem::path operator/(std::string_view name) const { return root / name; }

    // Writes bytes to a file in the folder and returns its path.
    std::filesystem::path write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path root;
};

std::string readFile(const std::filesystem::path &file);

} // namespace testsupport
