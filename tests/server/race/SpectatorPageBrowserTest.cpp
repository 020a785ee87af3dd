// The spectator page in a real browser: Debian's chromium, headless and
// driven through its DevTools pipe, opens /race/NAME of a running room on
// the wing over loopback while two racers post their words. The page's
// script keeps the table up to date from the event stream, each racer's
// latest word held back, without reloading and without a single refusal of
// the page's Content-Security-Policy; the finished room shows the standings
// whole.
#include "DevToolsPipe.h"
#include "RaceServerFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace racewingtest;
using namespace std::chrono_literals;
using Json = DevToolsPipe::Json;

// Long enough for a stream's event to reach a busy machine's browser.
constexpr auto inTime = 20s;

// The standings table as the browser shows it: one row of cells a racer.
constexpr const char *standings = "Array.from(document.querySelectorAll('#standings tr'))"
                                  ".map(function (tr) { return Array.from(tr.cells).map(function (td) {"
                                  " return td.textContent; }); })";

// The row the page shows for the racer named `name`: place, name, words,
// total, latest word.
std::string rowShowing(int place, const std::string &name, int words, int total, const std::string &latest = {})
{
    return Json::array({std::to_string(place), name, std::to_string(words), std::to_string(total), latest}).dump();
}

// True in the page once its table holds `rows`, in order.
std::string tableIs(const std::vector<std::string> &rows)
{
    std::string expected = "[";
    for (const std::string &row : rows)
        expected += (expected.size() > 1 ? "," : "") + row;
    return "JSON.stringify(" + std::string(standings) + ") === " + Json(expected + "]").dump();
}

TEST(SpectatorPageBrowser, ShowsTheRaceLiveHeldBackAndTheStandingsAtTheFinish)
{
    RaceServer server;
    const race::Ticket ann = server.open("Ann");
    // A name that is markup stays text, whether the server or the script writes it.
    const std::string boName = "<b>Bo";
    const race::Ticket bo = server.join(ann.room, boName);
    ASSERT_EQ(server.post("/race/" + ann.room + "/start", "", ann.token)->status, 200);
    server.now += race::countdownMillis + 1;

    DevToolsPipe browser;
    ASSERT_TRUE(browser.started()) << "chromium did not start";
    const std::string page = "http://127.0.0.1:" + std::to_string(server.daemon.port()) + "/race/" + ann.room;
    ASSERT_TRUE(browser.call("Page.navigate", {{"url", page}}));
    ASSERT_TRUE(browser.waitFor("document.readyState === 'complete' && document.getElementById('state') !== null"
                                " && document.getElementById('state').textContent === 'racing'",
                                inTime))
        << "the page did not load";
    // Gone on a reload: what changes from here on came through the stream.
    ASSERT_TRUE(browser.evaluate("window.__sameDocument = true"));
    ASSERT_TRUE(browser.waitFor(tableIs({rowShowing(1, "Ann", 0, 0), rowShowing(1, boName, 0, 0)}), inTime));

    // Each racer's word shows once their next one is in: Ann's first with
    // her second, Bo's not yet.
    const std::vector<std::string> words = honestWords();
    std::vector<race::TurnReply> annReplies;
    std::vector<race::TurnReply> boReplies;
    const auto send = [&](const race::Ticket &racer, int seq, std::vector<race::TurnReply> &replies) {
        const auto reply = server.turn(racer, seq, words[static_cast<std::size_t>(seq - 1)]);
        ASSERT_TRUE(reply && reply->status == 200) << (reply ? reply->body : "no reply");
        replies.push_back(*race::turnReplyFromJson(reply->body));
    };
    send(ann, 1, annReplies);
    send(ann, 2, annReplies);
    send(bo, 1, boReplies);
    const int annShown = annReplies[0].total;
    EXPECT_TRUE(browser.waitFor(tableIs({rowShowing(1, "Ann", 1, annShown), rowShowing(2, boName, 0, 0)}), inTime))
        << browser.evaluate(standings).value_or("no table").dump();
    EXPECT_EQ(browser.evaluate("window.__sameDocument === true"), Json(true)) << "the page reloaded";

    // The racers send their words with no stream open: the wait after
    // their words out, both are away; their next words bring them back.
    server.now += race::awayAfterMillis;
    server.wing.sweep();
    EXPECT_TRUE(browser.waitFor(
        tableIs({rowShowing(1, "Ann (away)", 1, annShown), rowShowing(2, boName + " (away)", 0, 0)}), inTime))
        << browser.evaluate(standings).value_or("no table").dump();

    // Both play on to the tenth word: the room finishes and every word shows.
    for (int seq = 3; seq <= race::wordsPerRacer; ++seq)
        send(ann, seq, annReplies);
    for (int seq = 2; seq <= race::wordsPerRacer; ++seq)
        send(bo, seq, boReplies);
    const race::TurnReply &annLast = annReplies.back();
    const race::TurnReply &boLast = boReplies.back();
    ASSERT_EQ(annLast.total, boLast.total) << "both played the same words";
    EXPECT_TRUE(browser.waitFor("document.getElementById('state').textContent === 'finished'", inTime));
    const std::string latest = annLast.word + " " + std::to_string(annLast.score);
    EXPECT_TRUE(browser.waitFor(tableIs({rowShowing(1, "Ann (done)", 10, annLast.total, latest),
                                         rowShowing(1, boName + " (done)", 10, boLast.total, latest)}),
                                inTime))
        << browser.evaluate(standings).value_or("no table").dump();
    EXPECT_EQ(browser.evaluate("window.__sameDocument === true"), Json(true)) << "the page reloaded";
    EXPECT_EQ(browser.evaluate("document.querySelectorAll('#standings b').length"), Json(0));

    const char *refusals = "window.__refused.length";
    EXPECT_EQ(browser.evaluate(refusals), Json(0)) << browser.evaluate("window.__refused").value_or("none").dump();

    // Opened afresh, the finished room shows the same standings.
    ASSERT_TRUE(browser.call("Page.navigate", {{"url", page}}));
    EXPECT_TRUE(browser.waitFor("window.__sameDocument === undefined && document.readyState === 'complete' && "
                                    + tableIs({rowShowing(1, "Ann (done)", 10, annLast.total, latest),
                                               rowShowing(1, boName + " (done)", 10, boLast.total, latest)}),
                                inTime))
        << browser.evaluate(standings).value_or("no table").dump();
    EXPECT_EQ(browser.evaluate("document.getElementById('state').textContent"), Json("finished"));
    EXPECT_EQ(browser.evaluate("document.querySelectorAll('#standings b').length"), Json(0));

    EXPECT_EQ(browser.evaluate(refusals), Json(0)) << browser.evaluate("window.__refused").value_or("none").dump();
    // The browser asks for /favicon.ico by itself; the page names no icon.
    std::vector<std::string> errors = browser.errors();
    std::erase_if(errors, [](const std::string &error) {
        return error.starts_with("network: ") && error.ends_with("/favicon.ico");
    });
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);

    // The watch is real: an inline script, which the policy refuses, is seen.
    const Json refusedBefore = browser.evaluate("window.__refused.length").value_or(Json(0));
    ASSERT_TRUE(
        browser.evaluate("(function () { const s = document.createElement('script');"
                         " s.textContent = 'window.__ran = true;'; document.body.append(s); return true; })()"));
    EXPECT_TRUE(browser.waitFor("window.__refused.length === " + std::to_string(refusedBefore.get<int>() + 1)
                                    + " && window.__ran === undefined",
                                inTime))
        << "an inline script ran, or its refusal went unseen";
}

} // namespace
