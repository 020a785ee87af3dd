#include "HostilePages.h"

namespace testsupport {

std::string nestedTables(int depth)
{
    std::string page = "<html><body>";
    for (int level = 0; level < depth; ++level)
        page += "<table><tr><td>";
    page += "deep";
    for (int level = 0; level < depth; ++level)
        page += "</td></tr></table>";
    return page + "</body></html>";
}

// Cells and rows left unclosed, as HTML allows, so that 24,000 rows still fit
// under the game's 1 MiB bound on a reply.
std::string listPageWithRows(int count)
{
    std::string page = "<html><body><h2>Quarnel Solo High Scores</h2><table>"
                       "<tr><th>Place<th>Name<th>Date<th>Score<th>Best Word<th>Word Score\n";
    for (int place = 1; place <= count; ++place)
        page += "<tr><td>" + std::to_string(place) + "<td>A<td>D<td>9<td>AX<td>9\n";
    return page + "</table></body></html>";
}

std::vector<HostilePage> hostilePages()
{
    std::string divs;
    for (int i = 0; i < 200000; ++i)
        divs += "<div>";
    return {
        {"nested tables, depth 20", nestedTables(20), false},
        {"nested tables, depth 50", nestedTables(50), false},
        {"nested tables, depth 3000", nestedTables(3000), false},
        {"200,000 unclosed divs", "<html><body>" + divs + "x", false},
        {"24,000 rows", listPageWithRows(24000), true},
    };
}

} // namespace testsupport
