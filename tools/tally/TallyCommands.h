#pragma once

#include <ostream>
#include <string>
#include <vector>

// The subcommands of quarnelsolo-tally. args are the words after the program
// name; results go to out, failures (one message line each) to err. Returns
// the process exit status: 0 on success.
int runTallyCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);
