#pragma once

#include "TallyBook.h"

#include <filesystem>

// Reads a tally file (a fast-method container holding the grid text) into a
// book. Throws ELzrw1Exception with the container's message, naming the file,
// also when it does not exist, or GridFileError for a grid text that cannot
// be read.
TallyBook readTally(const std::filesystem::path &file);

// The tally file of one player, as kept between runs. It never goes through
// a file it did not create itself: the grid text is packed in memory, and a
// save writes a private temporary file beside the tally file and renames it
// over the old one only once it is complete, so a failed save leaves the old
// file as it was.
class TallyFile {
public:
    explicit TallyFile(std::filesystem::path file) : file(std::move(file)) {}

    const std::filesystem::path &path() const { return file; }

    // Restores the book from the file; false, with the book untouched, when
    // there is no file. Throws as readTally does, leaving the book untouched
    // and remembering the file as unreadable.
    bool load(TallyBook &book);

    // Writes the book. A file that could not be read is first copied to a
    // free backup name beside it (see backupName), so that the save never
    // costs the player what it held. Throws std::exception on any failure;
    // the old file is then unchanged and no file of the save remains.
    void save(const TallyBook &book);

    bool wasUnreadable() const { return unreadable; }
    // The first of FILE.unreadable, FILE.unreadable.2, FILE.unreadable.3, ...
    // that does not exist yet.
    static std::filesystem::path backupName(const std::filesystem::path &file);

private:
    void keepUnreadable() const;

    std::filesystem::path file;
    bool unreadable = false;
};
