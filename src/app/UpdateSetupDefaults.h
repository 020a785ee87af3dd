#pragma once

#include "UpdateController.h"

class Ttallylist;

// The update's setup in the real game: this program file, the build's
// version and key, a detached start and an immediate end with the tally kept.
UpdateSetup realUpdateSetup(const QString &serviceBase, Ttallylist &tally);
