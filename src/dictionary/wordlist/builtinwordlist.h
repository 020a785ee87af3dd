#pragma once
// The English word list that travels inside the program, as word records
// (see wordrecords.h), with the digest the build computed for it.

#include "wordrecords.h"

RecordList builtInWordList();

// Whether `capitalWord` (capitals A to Z) is in the built-in list: the check
// every word from the network is put to, a post's or a racer's.
bool builtInListHolds(std::string_view capitalWord);
