#pragma once
// quarnelsolo-server admin: moderation from the shell, on the database the
// server uses (--db or QUARNELSOLO_SERVER_DB), while the server runs or not.
//   admin recent [N]          the N results received last, with their numbers
//   admin remove ID           removes one result
//   admin refuse-name NAME    refuses posts under NAME, folded (NameFolding.h)
//   admin allow-name NAME     takes NAME off the refused list
//   admin refused-names       the refused list
//   admin log [N]             the last N moderation actions
// Every change goes into the database's moderation log and to standard error.

#include "ServerOptions.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

struct AdminContext {
    Environment environment;
    std::ostream &out;
    std::ostream &err;
    std::function<std::int64_t()> clock; // Unix time in seconds
    std::string version;                 // what --version names
};

// Runs the arguments that follow "admin"; returns the exit status:
// 0 done, 1 the database refused or the thing asked for is not there,
// 2 the arguments are wrong.
int runAdmin(const std::vector<std::string> &arguments, const AdminContext &context);

std::string adminUsage();
