// The settings file's reader and writer, on arbitrary file contents: reading
// never fails or crashes, and a save of what was read reads back the same
// settings, with every line that is not one of the game's keys kept.
#include "SettingsFile.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

// Every save is synced to the disk; in memory (/dev/shm, where there is one)
// a run tries a thousand times more files.
const QString &settingsPath()
{
    static const QString path = [] {
        std::error_code error;
        const std::filesystem::path memory("/dev/shm");
        const std::filesystem::path folder =
            std::filesystem::is_directory(memory, error) ? memory : std::filesystem::temp_directory_path();
        return QString::fromStdString((folder / ("qs-fuzz-ini-" + std::to_string(::getpid()) + ".ini")).string());
    }();
    return path;
}

bool same(const StoredSettings &a, const StoredSettings &b)
{
    return a.top == b.top && a.left == b.left && a.width == b.width && a.height == b.height && a.name == b.name
           && a.sounds == b.sounds && a.update == b.update && a.showBestWord == b.showBestWord;
}

std::string contents(const QString &path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString &path = settingsPath();
    const QString section = QStringLiteral("quarnelsolo");
    std::ofstream(path.toStdString(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
    const StoredSettings first = settingsfile::read(path, section);
    try {
        settingsfile::write(path, section, first);
    } catch (const SettingsWriteError &) {
        std::abort(); // the folder is ours and writable
    }
    const StoredSettings second = settingsfile::read(path, section);
    if (!same(first, second))
        std::abort();
    // A second save of the same settings changes nothing.
    const std::string saved = contents(path);
    settingsfile::write(path, section, second);
    if (contents(path) != saved)
        std::abort();
    return 0;
}
