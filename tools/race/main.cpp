// quarnelsolo-race: the reference racer, from the command line.

#include "CurlTransport.h"
#include "RaceCommands.h"

#include <csignal>
#include <iostream>

int main(int argc, char **argv)
{
    // A stream cut by the server must fail a write, not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    if (!startCurl()) {
        std::cerr << "quarnelsolo-race: libcurl could not start\n";
        return 1;
    }
    const auto transport = makeCurlTransport();
    return runRaceCommand(std::vector<std::string>(argv + 1, argv + argc), *transport, std::cout, std::cerr);
}
