#pragma once
// What the dynamic loader has brought into this process, seen from outside
// the code under test: tests of the modules the game loads on demand.

#include <fstream>
#include <iterator>
#include <string>

namespace testsupport {

// Whether this process has a file of that name mapped.
inline bool mapped(const std::string &fileName)
{
    std::ifstream maps("/proc/self/maps");
    const std::string text((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
    return text.find("/" + fileName) != std::string::npos;
}

} // namespace testsupport
