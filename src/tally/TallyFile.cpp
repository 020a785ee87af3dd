#include "TallyFile.h"

#include "LZRW1.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>
#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

Tlzrw1 fastCodec()
{
    Tlzrw1 codec;
    codec.CompressMode = TCompressMode::Fast;
    return codec;
}

[[noreturn]] void failSaving(const fs::path &file, int error)
{
    throw std::system_error(error, std::generic_category(), "Failed to save the tally file " + file.string());
}

// A temporary file created for the save alone, removed again unless it was
// put in place.
class SaveFile {
public:
    explicit SaveFile(const fs::path &file) : target(file)
    {
        std::string pattern = (file.parent_path() / (file.filename().string() + ".XXXXXX")).string();
        descriptor = ::mkstemp(pattern.data());
        if (descriptor < 0)
            failSaving(target, errno);
        name = pattern;
    }
    SaveFile(const SaveFile &) = delete;
    SaveFile &operator=(const SaveFile &) = delete;
    ~SaveFile()
    {
        if (descriptor >= 0)
            ::close(descriptor);
        if (!placed)
            ::unlink(name.c_str());
    }

    void write(std::string_view bytes)
    {
        while (!bytes.empty()) {
            const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                failSaving(target, written < 0 ? errno : EIO);
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    // Flushes the bytes to the disk and renames the file over the target.
    void place()
    {
        if (::fsync(descriptor) != 0)
            failSaving(target, errno);
        const int closing = ::close(descriptor);
        descriptor = -1;
        if (closing != 0)
            failSaving(target, errno);
        if (std::rename(name.c_str(), target.c_str()) != 0)
            failSaving(target, errno);
        placed = true;
    }

private:
    fs::path target;
    std::string name;
    int descriptor = -1;
    bool placed = false;
};

} // namespace

TallyBook readTally(const fs::path &file)
{
    Tlzrw1 codec = fastCodec();
    codec.InputFile = file;
    TallyBook book;
    book.loadText(codec.DecompressToMemory());
    return book;
}

bool TallyFile::load(TallyBook &book)
{
    std::error_code error;
    if (!fs::exists(fs::symlink_status(file, error)))
        return false;
    try {
        book = readTally(file);
    } catch (...) {
        unreadable = true;
        throw;
    }
    return true;
}

void TallyFile::save(const TallyBook &book)
{
    Tlzrw1 codec = fastCodec();
    codec.OutputFile = file;
    const std::string packed = codec.CompressMemory(book.saveText());
    SaveFile next(file);
    next.write(packed);
    if (unreadable)
        keepUnreadable();
    next.place();
    unreadable = false;
}

fs::path TallyFile::backupName(const fs::path &file)
{
    const std::string stem = file.string() + ".unreadable";
    fs::path candidate = stem;
    std::error_code error;
    for (int number = 2; fs::exists(fs::symlink_status(candidate, error)); ++number)
        candidate = stem + "." + std::to_string(number);
    return candidate;
}

// Copied, not renamed: until the new file is in place the old one stays
// where the player left it.
void TallyFile::keepUnreadable() const
{
    std::error_code error;
    if (!fs::exists(fs::symlink_status(file, error)))
        return;
    // copy_file refuses an existing target, so a backup that appears between
    // the name's choice and the copy is never overwritten; choose again.
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (fs::copy_file(file, backupName(file), fs::copy_options::none, error))
            return;
        if (error != std::errc::file_exists)
            break;
    }
    throw fs::filesystem_error("Failed to keep the unreadable tally file", file, error);
}
