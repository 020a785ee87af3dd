/*
 * Runs the command line through runTallyCommand, whose result becomes the exit status.
 */
#include "TallyCommands.h"

#include <iostream>

int main(int argc, char **argv)
{
    return runTallyCommand(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
