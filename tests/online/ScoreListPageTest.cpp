// The list page read as data: the server's own page comes back as the rows
// it was made from; anything else is no list, however it is built; texts are
// plain, bounded and decoded; and what a list reply means for the window.
#include "HostilePages.h"
#include "ListPage.h"
#include "ScoreClient.h"
#include "ScoreListPage.h"

#include <gtest/gtest.h>

namespace {

using scorelist::readListPage;
using scorelist::Row;

const std::string header = "<h2>Quarnel Solo High Scores</h2><table>"
                           "<tr><th>Place</th><th>Name</th><th>Date</th><th>Score</th><th>Best Word</th>"
                           "<th>Word Score</th></tr>";

std::string pageWithCells(const std::string &cells)
{
    return header + "<tr>" + cells + "</tr></table>";
}

std::string firstName(const std::string &nameCell)
{
    const auto list =
        readListPage(pageWithCells("<td>1</td><td>" + nameCell + "</td><td>d</td><td>1</td><td>W</td><td>1</td>"));
    return list && list->rows.size() == 1 ? list->rows[0][1] : "<no list>";
}

// What our server sends today, names that look like markup included.
TEST(ScoreListPage, ServersOwnPageGivesBackItsRows)
{
    const std::vector<ScoreEntry> best{
        {"Zed", "12/14/26", 512, "QUARTZ", 88},
        {"<b>A & B</b>", "1.5.27", 300, "ZAX", 40},
        {"J\xC3\xBCrgen \"J\"", "3/7/09", 30, "CAT", 5},
    };
    const auto list = readListPage(listpage::render(best));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->heading, "Quarnel Solo High Scores");
    EXPECT_EQ(list->notes, std::vector<std::string>{"The best 3 results."});
    ASSERT_EQ(list->rows.size(), best.size());
    for (std::size_t i = 0; i < best.size(); ++i)
        EXPECT_EQ(list->rows[i], (Row{std::to_string(i + 1), best[i].name, best[i].date, std::to_string(best[i].score),
                                      best[i].word, std::to_string(best[i].wordscore)}));
    EXPECT_FALSE(list->cut);
    ASSERT_EQ(list->links.size(), 1u) << "the page leads to today's board";
    EXPECT_EQ(list->links[0].text, "Today's board");
    EXPECT_EQ(list->links[0].target, "../daily");

    const auto empty = readListPage(listpage::render({}));
    ASSERT_TRUE(empty) << "the server's page for no scores is a list too";
    EXPECT_TRUE(empty->rows.empty());
    ASSERT_EQ(empty->notes.size(), 1u);
    EXPECT_EQ(empty->notes[0].rfind("No scores yet.", 0), 0u);
}

// Proved results link to their boards from their score cells. The window
// shows the cells as they read, and only the page's own links as links:
// today's board and the proved results only, never one per row.
TEST(ScoreListPage, ServersPageWithProvedResultsKeepsRowsAndPageLinks)
{
    // In the store's order: proved first, then the unproved under their heading row.
    std::vector<ScoreEntry> best{{"Zed", "12/14/26", 512, "QUARTZ", 88}, {"Amy", "1/5/27", 300, "ZAX", 40}};
    for (const std::uint32_t board : {4242u, 7u}) {
        ScoreEntry proved{"Bo", "1/5/27", 200, "CAT", 30};
        proved.board = board;
        best.insert(best.begin(), proved);
    }
    const auto list = readListPage(listpage::render(best));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->rows.size(), 5u);
    EXPECT_EQ(list->rows[1], (Row{"2", "Bo", "1/5/27", "200 " + std::string(listpage::provedMark), "CAT", "30"}));
    EXPECT_EQ(list->rows[2], (Row{"", std::string(listpage::unprovedHeading), "", "", "", ""}));
    EXPECT_EQ(list->rows[3], (Row{"3", "Zed", "12/14/26", "512", "QUARTZ", "88"})) << "places go on below it";
    EXPECT_EQ(list->rows[4][3], "300");
    ASSERT_EQ(list->links.size(), 2u);
    EXPECT_EQ(list->links[0].text, "Today's board");
    EXPECT_EQ(list->links[0].target, "../daily");
    EXPECT_EQ(list->links[1].text, "Proved results only");
    EXPECT_EQ(list->links[1].target, "?verified=1");
    EXPECT_EQ(list->notes.size(), 2u) << "the count and the legend";

    const auto linkedCell = readListPage(
        pageWithCells("<td>1</td><td><a href=\"../board/1\">Ann</a></td><td>d</td><td>1</td><td>W</td><td>1</td>"));
    ASSERT_TRUE(linkedCell);
    EXPECT_EQ(linkedCell->rows.at(0)[1], "Ann");
    EXPECT_TRUE(linkedCell->links.empty());
}

TEST(ScoreListPage, PagesThatAreNoListAreRefused)
{
    const std::string row = "<tr><td>1</td><td>A</td><td>d</td><td>1</td><td>W</td><td>1</td></tr>";
    const struct {
        const char *what;
        std::string page;
    } cases[] = {
        {"nothing", ""},
        {"an error page", "<html><body><h1>Server Error</h1></body></html>"},
        {"plain text", "Quarnel Solo High Scores"},
        {"another heading, no table", "<h2>Our High Scores</h2><p>none</p>"},
        {"a table in a cell", header + "<tr><td><table><tr><td>x</td></tr></table></td></tr></table>"},
        {"a second table", header + row + "</table><table>" + row + "</table>"},
        {"a header of other names",
         "<table><tr><th>A</th><th>B</th><th>C</th><th>D</th><th>E</th><th>F</th></tr>" + row + "</table>"},
        {"a header of five", "<table><tr><th>Place</th><th>Name</th><th>Date</th><th>Score</th><th>Best Word</th></tr>"
                             "</table>"},
        {"a row of five", header + "<tr><td>1</td><td>A</td><td>d</td><td>1</td><td>W</td></tr></table>"},
        {"a row of seven", header + "<tr><td>1</td><td>A</td><td>d</td><td>1</td><td>W</td><td>1</td><td>x</td></tr>"},
        {"a table without rows", "<h2>Quarnel Solo High Scores</h2><table></table>"},
        {"one byte past the bound", header + "</table><!--" + std::string(scorelist::largestPage, 'x') + "-->"},
        {"nested tables, depth 2", testsupport::nestedTables(2)},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(readListPage(c.page)) << c.what;
}

// The pages that froze or crashed the old viewer: read at once, and only the
// one that still is a list gives rows.
TEST(ScoreListPage, HostilePagesAreReadOrRefusedWhole)
{
    for (const testsupport::HostilePage &page : testsupport::hostilePages()) {
        ASSERT_LE(page.html.size(), scorelist::largestPage) << page.name;
        const auto list = readListPage(page.html);
        EXPECT_EQ(list.has_value(), page.isList) << page.name;
        if (list) {
            EXPECT_EQ(list->rows.size(), scorelist::mostRows) << page.name;
            EXPECT_TRUE(list->cut) << page.name;
            EXPECT_EQ(list->rows.back()[0], std::to_string(scorelist::mostRows));
        }
    }
}

TEST(ScoreListPage, CellTextIsPlainDecodedAndBounded)
{
    const std::string longName(150, 'a');
    std::string twoByteRun;
    for (int i = 0; i < 150; ++i)
        twoByteRun += "\xC3\xBC"; // 300 bytes of two-byte characters
    const struct {
        std::string cell;
        std::string kept;
    } cases[] = {
        {"A &amp; B &lt;i&gt; &quot;q&quot; &apos;s&#39;", "A & B <i> \"q\" 's'"},
        {"J&#252;rgen J&#xFC;rgen J&#XFC;rgen", "J\xC3\xBCrgen J\xC3\xBCrgen J\xC3\xBCrgen"},
        {"&#128512;", "\xF0\x9F\x98\x80"},
        {"a&nbsp;b&#160;c", "a b c"},
        {"bad &#0; &#xD800; &#x110000; &#7;", "bad \xEF\xBF\xBD \xEF\xBF\xBD \xEF\xBF\xBD \xEF\xBF\xBD"},
        {"&unknown; & alone &amp", "&unknown; & alone &amp"},
        {"  <b>bold</b>\n\t <i>italic</i>  ", "bold italic"},
        {"line<br>break", "line break"},
        {"a<script>x</td><td>y</script>b", "ab"},
        {"a<style>td{}</style>b<!-- </td> -->c", "abc"},
        {"1 < 2", "1 < 2"},
        {"<img src=\"x.png\" alt=\"pic\">named", "named"},
        {longName + longName, longName + std::string(50, 'a')},
        {"x" + twoByteRun, "x" + twoByteRun.substr(0, 198)}, // cut before a half character
    };
    for (const auto &c : cases)
        EXPECT_EQ(firstName(c.cell), c.kept) << c.cell;
}

TEST(ScoreListPage, RowsCellsAndAttributesMayBeWrittenLoosely)
{
    const std::string page = "<!DOCTYPE html><H2 ALIGN=center>Quarnel Solo High Scores</H2><TABLE BORDER=1>"
                             "<TR><TH>place<TH>NAME<TH>Date<TH>Score<TH>Best  Word<TH>Word Score"
                             "<TR><TD align='right'>1<TD>Ann<TD>1/1/26<TD>90<TD>ZAX<TD>40"
                             "<TR><TD>2<TD>Bo<TD>1/2/26<TD>80<TD>CAT<TD>5</TABLE>";
    const auto list = readListPage(page);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->rows.size(), 2u);
    EXPECT_EQ(list->rows[1], (Row{"2", "Bo", "1/2/26", "80", "CAT", "5"}));
}

TEST(ScoreListPage, LinksAreKeptWithTheirTargetsAsWritten)
{
    std::string page = "<h2>Quarnel Solo High Scores</h2><p>See <a href=\"rules.html?a=1&amp;b=2\">the rules</a>.</p>"
                       "<a href='http://example.com/'></a><a name=top>no target</a>"
                       "<a href=\""
                       + std::string(scorelist::longestTarget + 1, 'x') + "\">too long</a>";
    for (int i = 0; i < 10; ++i)
        page += "<a href=\"/l" + std::to_string(i) + "\">link " + std::to_string(i) + "</a>";
    const auto list = readListPage(page);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->links.size(), scorelist::mostLinks);
    EXPECT_EQ(list->links[0].text, "the rules");
    EXPECT_EQ(list->links[0].target, "rules.html?a=1&b=2");
    EXPECT_EQ(list->links[1].text, "http://example.com/") << "a link without text shows its target";
    EXPECT_EQ(list->links[2].target, "/l0");
    EXPECT_EQ(list->notes, std::vector<std::string>{"See the rules."});
}

TEST(ScoreListPage, NotesAndHeadingAreBounded)
{
    std::string page = "<h2>Quarnel Solo High Scores</h2><h1>second heading</h1>";
    for (int i = 0; i < 10; ++i)
        page += "<p>note " + std::to_string(i) + "</p><p></p>";
    const auto list = readListPage(page);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->heading, "Quarnel Solo High Scores");
    EXPECT_EQ(list->notes, (std::vector<std::string>{"note 0", "note 1", "note 2", "note 3"}));
}

// What a reply to the list request means for the window.
TEST(ScoreListPage, ListRepliesGiveAListANoticeOrNothing)
{
    const std::string listPage = listpage::render({{"Zed", "1/1/26", 500, "QUARTZ", 55}});
    using Outcome = FetchResult::Outcome;
    using Kind = ListOutcome::Kind;
    const struct {
        const char *what;
        FetchResult reply;
        Kind kind;
        std::string notice;
    } cases[] = {
        {"no connection", {Outcome::failed, 0, ""}, Kind::none, ""},
        {"cut off for size", {Outcome::tooLarge, 200, ""}, Kind::none, ""},
        {"an empty body", {Outcome::reply, 200, ""}, Kind::none, ""},
        {"a list", {Outcome::reply, 200, listPage}, Kind::list, ""},
        {"a list with an error status",
         {Outcome::reply, 500, listPage},
         Kind::notice,
         "The high-score server answered with an error (HTTP 500)."},
        {"an error page",
         {Outcome::reply, 404, "<h1>Not Found</h1>"},
         Kind::notice,
         "The high-score server answered with an error (HTTP 404)."},
        {"another page", {Outcome::reply, 200, testsupport::nestedTables(50)}, Kind::notice, notAListNotice},
    };
    for (const auto &c : cases) {
        const ListOutcome outcome = listOutcome(c.reply);
        EXPECT_EQ(outcome.kind, c.kind) << c.what;
        EXPECT_EQ(outcome.notice, c.notice) << c.what;
        if (c.kind == Kind::list) {
            ASSERT_EQ(outcome.list.rows.size(), 1u);
            EXPECT_EQ(outcome.list.rows[0][1], "Zed");
        }
    }
}

} // namespace
