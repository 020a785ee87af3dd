#pragma once
// List pages a hostile server could send, shared by the tests and the
// benchmark of the list reader. The first five are the pages that froze or
// crashed the old HTML viewer.

#include <string>
#include <vector>

namespace testsupport {

struct HostilePage {
    std::string name;
    std::string html;
    bool isList; // whether it still holds a list the game should show
};

// "<table><tr><td>" `depth` times around one word, each closed again.
std::string nestedTables(int depth);
// A list page with `count` rows of results, cells and rows left unclosed.
std::string listPageWithRows(int count);

// Nested tables of depths 20, 50 and 3000, 200,000 unclosed <div>, 24,000 rows.
std::vector<HostilePage> hostilePages();

} // namespace testsupport
