#pragma once
// What the game must still do when it ends without returning from main: keep
// the tally and remove the word copy.

#include <functional>

// Runs `lastWords` once when the process ends through exit() without
// returning from main. A broken display connection is the usual case: Qt
// then ends the process with exit(). `lastWords` runs before that, as soon as
// Qt reports the break, while every part of the process is still intact, and
// the process then ends at once with status 1: the static destructors that
// exit() would run next can crash under threads still at work (a host lookup
// of the update check, for one). Cleared by passing an empty function once
// the normal end has done the same work.
void setLastWords(std::function<void()> lastWords);
