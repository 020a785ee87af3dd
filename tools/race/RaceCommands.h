#pragma once
// The racer's commands over a WebTransport: what main runs, and what the
// tests run with their own streams.

#include "WebTransport.h"

#include <ostream>
#include <string>
#include <vector>

// Runs one command line (without the program's name); the exit status:
// 0 done, 1 the server refused or could not be reached, 2 a bad command line
// or a bad file.
int runRaceCommand(const std::vector<std::string> &args, WebTransport &transport, std::ostream &out, std::ostream &err);
