#include "TallyFile.h"

#include "DurableFile.h"
#include "FileLock.h"
#include "LZRW1.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

Tlzrw1 fastCodec()
{
    Tlzrw1 codec;
    codec.CompressMode = TCompressMode::Fast;
    return codec;
}

bool regularFile(const fs::path &path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A backup that appeared since its name was chosen is never overwritten.
int renameWithoutReplacing(const fs::path &from, const fs::path &to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    // Some file systems cannot promise that; the name was free a moment ago.
    if (errno == EINVAL)
        return std::rename(from.c_str(), to.c_str());
    return -1;
}

} // namespace

TallyBook readTally(const fs::path &file)
{
    Tlzrw1 codec = fastCodec();
    codec.InputFile = file;
    codec.LengthLimit = MaxTallyTextLength;
    TallyBook book;
    book.loadText(codec.DecompressToMemory());
    return book;
}

bool TallyFile::load(TallyBook &book)
{
    durable::clearLeftovers(file);
    std::error_code error;
    if (!fs::exists(fs::symlink_status(file, error))) {
        lastRead = book;
        return false;
    }
    try {
        book = readTally(file);
    } catch (...) {
        unreadable = true;
        putAside();
        lastRead = book;
        throw;
    }
    lastRead = book;
    return true;
}

TallyBook TallyFile::save(const TallyBook &book)
{
    if (!recording())
        throw std::system_error(EPERM, std::generic_category(), notRecordingReason);
    Tlzrw1 codec = fastCodec();
    codec.OutputFile = file;
    const durable::FileLock lock(file);
    TallyBook kept = lastRead ? withOthersSaves(book) : book;
    if (!recording())
        throw std::system_error(EPERM, std::generic_category(), notRecordingReason);
    const std::string packed = codec.CompressMemory(kept.saveText());
    durable::replaceFile(file, packed, 0600);
    lastRead = kept;
    return kept;
}

// Without a file there is nothing of another copy's to keep; an unreadable
// one is put aside, as at start-up, and this book goes in its place.
TallyBook TallyFile::withOthersSaves(const TallyBook &book)
{
    std::error_code error;
    if (!fs::exists(fs::symlink_status(file, error)))
        return book;
    TallyBook onDisk;
    try {
        onDisk = readTally(file);
    } catch (const std::exception &) {
        unreadable = true;
        putAside();
        return book;
    }
    if (onDisk.saveText() == lastRead->saveText())
        return book;
    return TallyBook::merged(onDisk, *lastRead, book);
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

// Renamed, never copied: a copy can fail (no permission to read it, a FIFO,
// a link to a device), a rename of the name cannot lose anything. A link to a
// regular file keeps the link: the file it names is put aside, and the next
// save writes through the link again. Anything else (a folder, a device, a
// dangling link, a loop of links) is moved away under the tally's own name.
void TallyFile::putAside()
{
    fs::path target = file;
    try {
        target = durable::writeTarget(file);
    } catch (const durable::FileError &) {
        // A loop of links: the link at the path itself goes.
    }
    const fs::path moving = regularFile(target) ? target : file;
    // The name may be taken between the choice and the rename; choose again.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = backupName(moving);
        if (renameWithoutReplacing(moving, candidate) == 0) {
            backup = candidate;
            return;
        }
        if (errno == EEXIST)
            continue;
        notRecordingReason = "Games will not be recorded: " + file.string() + " cannot be put aside as "
                             + candidate.string() + " (" + std::generic_category().message(errno) + ")";
        return;
    }
    notRecordingReason = "Games will not be recorded: no free backup name for " + file.string();
}

std::string TallyFile::asideNote() const
{
    if (!recording())
        return notRecordingReason + ".";
    if (!backup.empty())
        return "The unreadable file was kept as " + backup.string() + "; a new tally starts.";
    return {};
}
