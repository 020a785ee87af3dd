// Test programs link this in place of loading the network module: the same
// parts, offered before main() runs, so that the code under test makes its
// requests as the game does without a module beside the test program.
#include "LoadedNetwork.h"
#include "QtNetworkParts.h"

namespace {

[[maybe_unused]] const bool offered = [] {
    static racing::QtNetworkParts parts;
    offerLinkedNetwork(parts);
    return true;
}();

} // namespace
