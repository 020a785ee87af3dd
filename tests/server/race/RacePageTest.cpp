// The spectator page on a loopback port: the room as a spectator sees it,
// every text escaped, a policy that allows nothing but the page's own
// script, style and stream, and a page that still works without script.
#include "RaceServerFixture.h"

#include "RacePage.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using namespace racewingtest;

// One room is taken from lobby to finish and its page is fetched without a token at each stage.
// The first fetch checks headers, escaping and markup, the second that a running race hides its
// words, and the third that the finish shows them. The order matters, since the words can only be
// hidden or shown once turns have been played.
TEST(RacePage, ShowsTheRoomEscapedUnderAStrictPolicy)
{
    RaceServer server;
    // The name holds all five characters that must be escaped, both kinds of quote among them, so
    // a name placed in an attribute is covered as well as one in the text.
    const race::Ticket ann = server.open("<i>&'\"");
    const race::Ticket bo = server.join(ann.room, "Bo");
    const auto page = server.get("/race/" + ann.room);
    ASSERT_EQ(page->status, 200) << page->body;
    EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
    EXPECT_EQ(page->get_header_value("Cache-Control"), "no-store");
    // The policy is compared as a whole string, so one more allowed source or a dropped directive
    // fails here.
    EXPECT_EQ(page->get_header_value("Content-Security-Policy"),
              "default-src 'none'; script-src 'self'; style-src 'self'; connect-src 'self'; img-src 'self'; "
              "base-uri 'none'; form-action 'none'; frame-ancestors 'none'");
    const std::string &html = page->body;
    EXPECT_NE(html.find("&lt;i&gt;&amp;&#39;&quot;"), std::string::npos) << html;
    EXPECT_EQ(html.find("<i>"), std::string::npos);
    EXPECT_NE(html.find("<noscript><meta http-equiv=\"refresh\" content=\"10\"></noscript>"), std::string::npos);

    // Nothing inline and nothing from elsewhere: the one script is ours.
    const std::regex script("<script[^>]*>");
    std::vector<std::string> scripts;
    // Every opening script tag is collected and the whole list compared, so a second script, an
    // inline one or a changed attribute all fail.
    for (auto it = std::sregex_iterator(html.begin(), html.end(), script); it != std::sregex_iterator(); ++it)
        scripts.push_back(it->str());
    EXPECT_EQ(scripts, (std::vector<std::string>{"<script src=\"/race/page.js\" defer>"}));
    EXPECT_FALSE(std::regex_search(html, std::regex(R"(\son[a-z]+\s*=)"))) << "no handler attribute";
    EXPECT_FALSE(std::regex_search(html, std::regex(R"(\sstyle\s*=|<style)"))) << "no inline style";
    EXPECT_FALSE(std::regex_search(html, std::regex(R"((src|href)="(?!/|quarnelsolo:))"))) << "no other origin";

    // While the race runs, the page is a spectator's: no rival's word shows.
    ASSERT_EQ(server.post("/race/" + ann.room + "/start", "", ann.token)->status, 200);
    // One second past the countdown, so that the two turns below are accepted; the clock moves
    // only when the test sets it.
    server.now = t0 + race::countdownMillis + 1000;
    const std::vector<std::string> words = honestWords();
    ASSERT_EQ(server.turn(ann, 1, words[0])->status, 200);
    ASSERT_EQ(server.turn(ann, 2, words[1])->status, 200);
    const std::string racing = server.get("/race/" + ann.room)->body;
    EXPECT_EQ(racing.find("JEOPARDIED"), std::string::npos) << racing;
    // Both racers must be out for the race to end here, as neither has played ten words; the end
    // is what lifts the hiding.
    ASSERT_EQ(server.post("/race/" + ann.room + "/leave", "", ann.token)->status, 200);
    ASSERT_EQ(server.post("/race/" + ann.room + "/leave", "", bo.token)->status, 200);
    const std::string finished = server.get("/race/" + ann.room)->body;
    EXPECT_NE(finished.find("IRREALISABLE"), std::string::npos) << "everything shows once it is over";

    EXPECT_EQ(server.get("/race/amber-otter-100000")->status, 404);
}

// What keeps a racer from racing stands after their name, the strongest
// reason alone: one who left is out, whatever their line did.
TEST(RacePage, SaysWhoLeftIsAwayIsDoneOrIsReady)
{
    // The expected text is the whole table cell with its closing tag, so a second reason written
    // after the first would not match.
    struct Case {
        const char *what;
        race::RoomState state;
        bool ready, left, away, done;
        const char *shown;
    };
    // Bo is ready in every row, yet "(ready)" is expected only in the open room. The third row
    // sets both left and away and expects "(left)" alone.
    const Case cases[] = {
        {"racing", race::RoomState::running, true, false, false, false, "<td>Bo</td>"},
        {"away", race::RoomState::running, true, false, true, false, "<td>Bo (away)</td>"},
        {"left while away", race::RoomState::running, true, true, true, false, "<td>Bo (left)</td>"},
        {"done", race::RoomState::running, true, false, false, true, "<td>Bo (done)</td>"},
        {"ready in the lobby", race::RoomState::open, true, false, false, false, "<td>Bo (ready)</td>"},
    };
    for (const Case &each : cases) {
        race::RoomSnapshot room;
        room.room = "amber-otter-482913";
        room.state = each.state;
        race::RacerShown bo;
        bo.racer = 1;
        bo.name = "Bo";
        bo.ready = each.ready;
        bo.left = each.left;
        bo.away = each.away;
        bo.done = each.done;
        room.racers.push_back(bo);
        // The page is rendered straight from a snapshot filled in by hand, so combinations such as
        // left while away need no server or clock to bring them about.
        const std::string html = racepage::render(room);
        EXPECT_NE(html.find(each.shown), std::string::npos) << each.what << "\n" << html;
    }
}

// The page's policy takes script and style from its own origin only, so both have to be served as
// routes of their own with the right content type.
TEST(RacePage, ServesItsOwnScriptAndStyle)
{
    RaceServer server;
    const auto script = server.get("/race/page.js");
    ASSERT_EQ(script->status, 200);
    EXPECT_EQ(script->get_header_value("Content-Type"), "text/javascript; charset=utf-8");
    EXPECT_EQ(script->body, racepage::script);
    EXPECT_NE(script->body.find("new EventSource("), std::string::npos);
    EXPECT_EQ(script->body.find("innerHTML"), std::string::npos) << "texts go in as text, never as markup";
    const auto style = server.get("/race/page.css");
    ASSERT_EQ(style->status, 200);
    EXPECT_EQ(style->get_header_value("Content-Type"), "text/css; charset=utf-8");
    EXPECT_NE(style->body.find("max-width"), std::string::npos);
}

} // namespace
