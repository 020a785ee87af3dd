#pragma once

#include "TallyBook.h"

#include <filesystem>
#include <optional>
#include <string>

// A real tally is a few hundred bytes; a file that claims more than this is
// damaged and is refused before anything is unpacked.
inline constexpr std::int64_t MaxTallyTextLength = 1 << 20;

// Reads a tally file (a fast-method container holding the grid text) into a
// book. Throws ELzrw1Exception with the container's message, naming the file,
// also when it does not exist, is not a regular file (a FIFO is refused, not
// waited on) or claims more than MaxTallyTextLength bytes; or GridFileError
// for a grid text that cannot be read.
TallyBook readTally(const std::filesystem::path &file);

// The tally file of one player, as kept between runs. It never goes through
// a file it did not create itself: the grid text is packed in memory and
// written by the durable rule of DurableFile.h, so a failed save leaves the
// old file as it was. A tally path that is a symbolic link is written
// through to the file it names.
//
// Several copies of the game may keep one tally. Once a TallyFile has read
// the file (load) or written it (save), its next save does not simply
// overwrite: under a lock beside the file (durable::FileLock) it reads the
// file again and, if another copy saved meanwhile, writes this book's
// changes since then merged into the other's (TallyBook::merged), so a game
// finished in either copy is never lost.
class TallyFile {
public:
    explicit TallyFile(std::filesystem::path file) : file(std::move(file)) {}

    const std::filesystem::path &path() const { return file; }

    // Restores the book from the file; false, with the book untouched, when
    // there is no file. Temporary files of saves that were killed are
    // removed first. A file that cannot be read is put aside at once under a
    // free backup name (see backupName), so that later saves never cost the
    // player what it held, and the read error is thrown with the book
    // untouched; aside() then tells what became of the file.
    bool load(TallyBook &book);

    // Writes the book, merged with what another copy saved since this one
    // last read or wrote the file, and returns what was written. Throws
    // std::system_error naming the file on any failure; the old file is then
    // unchanged and no file of the save remains. While the unreadable file
    // could not be put aside, nothing is written and the reason is thrown
    // again. A file found unreadable here is put aside as load does.
    TallyBook save(const TallyBook &book);

    bool wasUnreadable() const { return unreadable; }
    // For a file that could not be read: where it was put, or empty when it
    // could not be moved; then recording() is false and notRecording() says
    // why, naming the path.
    const std::filesystem::path &keptAs() const { return backup; }
    bool recording() const { return notRecordingReason.empty(); }
    const std::string &notRecording() const { return notRecordingReason; }
    // The lines the player is shown below the read error.
    std::string asideNote() const;

    // The first of FILE.unreadable, FILE.unreadable.2, FILE.unreadable.3, ...
    // that does not exist yet.
    static std::filesystem::path backupName(const std::filesystem::path &file);

private:
    void putAside();
    // `book` with the changes of another copy's saves since lastRead.
    TallyBook withOthersSaves(const TallyBook &book);

    std::filesystem::path file;
    bool unreadable = false;
    std::filesystem::path backup;
    std::string notRecordingReason;
    // The tally as this copy last read or wrote it; none before either.
    std::optional<TallyBook> lastRead;
};
