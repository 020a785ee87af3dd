#pragma once
// The English word list that travels inside the program, as word records
// (see wordrecords.h), with the digest the build computed for it.

#include "wordrecords.h"

RecordList builtInWordList();
