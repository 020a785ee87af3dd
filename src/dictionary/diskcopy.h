#pragma once
// The disk copy of the built-in word list that the lookup reads from.
//
// The copy lives in a folder the program owns, under a name that carries the
// list's digest, so builds with different lists never share one. It is
// written under a temporary name and renamed into place, so a copy at its
// path is always whole. Every user holds a shared flock on it; whoever ends
// as its only user deletes it, so no copy outlives the last running program.
// A copy found at the path is used only when its size and digest match the
// list; anything else there is replaced, never read. Nothing outside the
// folder is read, replaced or deleted.

#include "DurableFile.h"
#include "wordrecords.h"

#include <filesystem>

// $XDG_RUNTIME_DIR/quarnelsolo when that folder is the user's own (owned by
// the user, mode 0700) and writable, otherwise
// $XDG_CACHE_HOME/quarnelsolo, otherwise ~/.cache/quarnelsolo. Empty when
// none of them can be named (no HOME), which makes the copy fail.
std::filesystem::path defaultWordCopyFolder();

// Where the copy of list lives in folder.
std::filesystem::path wordCopyPath(const std::filesystem::path &folder, const RecordList &list);

using durable::UniqueFd;

// Opens a good copy of list at copyFile, writing one first when there is
// none (creating the folder as needed), and takes a shared lock on it. The
// result is open for reading. Partial copies that killed runs left in the
// folder are removed first. Throws durable::FileError, naming the file and
// the reason, when the copy can be neither found nor written.
UniqueFd openWordCopy(const RecordList &list, const std::filesystem::path &copyFile);

// Closes a descriptor from openWordCopy and deletes copyFile when no other
// user holds it and it is still the file that the descriptor refers to.
void closeWordCopy(UniqueFd copy, const std::filesystem::path &copyFile);
