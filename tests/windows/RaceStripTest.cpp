// The race strip beside the board and the countdown over it, fed plain
// snapshots and seconds as the race's session would feed them.
#include "PoliteAnnouncer.h"
#include "RaceCountdown.h"
#include "RaceRooms.h"
#include "RaceStrip.h"
#include "WholeTextLabel.h"

#include <QAccessible>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using race::RoomState;
using raceroom::Racer;

struct Heard {
    explicit Heard(PoliteAnnouncer &announcer)
    {
        QObject::connect(&announcer, &PoliteAnnouncer::announced, [this](const QString &text) { said << text; });
    }
    QStringList said;
};

QStringList names(const RaceStrip &strip)
{
    QStringList shown;
    for (int i = 0; i < strip.rowsShown(); ++i)
        shown << strip.row(i).name->text();
    return shown;
}

race::RoomSnapshot running(std::initializer_list<Racer> racers)
{
    return raceroom::room(RoomState::running, racers);
}

// The player's own row comes first, then the rivals by place; each row has
// the total, the words done and what keeps a racer from racing.
TEST(RaceStrip, OwnRowFirstThenRivalsByPlace)
{
    RaceStrip strip;
    strip.showRoom(running({{1, "Ann", true, false, 3, 60},
                            {2, "Bo", true, false, 4, 90},
                            {3, "Cy", true, true, 2, 20},
                            {4, "Di", true, false, 10, 200}}),
                   3);
    EXPECT_EQ(names(strip), QStringList({"Cy (you)", "Di", "Bo", "Ann"}));
    const struct {
        const char *total, *words, *tag;
    } rows[] = {{"20", "2/10", "out"}, {"200", "10/10", "done"}, {"90", "4/10", ""}, {"60", "3/10", ""}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(strip.row(i).total->text(), QString::fromLatin1(rows[i].total)) << i;
        EXPECT_EQ(strip.row(i).words->text(), QString::fromLatin1(rows[i].words)) << i;
        EXPECT_EQ(strip.row(i).tag->text(), QString::fromLatin1(rows[i].tag)) << i;
    }
    EXPECT_EQ(strip.row(0).frame->accessibleName(), QStringLiteral("Cy (you), 20 points, 2 of 10 words, out"));

    strip.setAway(2, true);
    EXPECT_EQ(strip.row(2).tag->text(), QStringLiteral("away"));
    strip.setAway(2, false);
    EXPECT_EQ(strip.row(2).tag->text(), QString());

    // An onlooker has no row of their own: places only.
    strip.showRoom(running({{1, "Ann", true, false, 3, 60}, {2, "Bo", true, false, 4, 90}}), std::nullopt);
    EXPECT_EQ(names(strip), QStringList({"Bo", "Ann"}));
}

// A rival whose line is down is marked away from the room's snapshot, not
// out, and a screen reader hears it once as it stands, and when they are back.
TEST(RaceStrip, ARivalsLineDownIsShownAwayAndSaidOnce)
{
    RaceStrip strip(nullptr, 2500, 0);
    Heard heard(strip.announcer());
    const auto room = [](bool boAway, bool annAway) {
        return running(
            {{1, "Ann", true, false, 3, 60, false, 0, annAway}, {2, "Bo", true, false, 4, 90, false, 0, boAway}});
    };
    strip.showRoom(room(false, false), 1);
    strip.showRoom(room(true, true), 1);
    strip.announcer().flush();
    EXPECT_EQ(strip.row(1).tag->text(), QStringLiteral("away"));
    EXPECT_EQ(strip.row(1).frame->accessibleName(), QStringLiteral("Bo, 90 points, 4 of 10 words, away"));
    EXPECT_EQ(strip.row(0).tag->text(), QStringLiteral("away")) << "the player's own mark as the room has it";
    EXPECT_EQ(heard.said, QStringList({"Bo is away, their line is down."})) << "rivals only";

    strip.showRoom(room(true, false), 1); // another event, Bo still away: no news
    strip.showRoom(room(false, false), 1);
    strip.announcer().flush();
    EXPECT_EQ(strip.row(1).tag->text(), QString());
    EXPECT_EQ(heard.said.last(), QStringLiteral("Bo is back."));
    EXPECT_EQ(heard.said.size(), 2);

    // Leaving outranks being away: the race no longer waits for them.
    strip.showRoom(running({{1, "Ann", true, false, 3, 60}, {2, "Bo", true, true, 4, 90, false, 0, true}}), 1);
    EXPECT_EQ(strip.row(1).tag->text(), QStringLiteral("out"));
}

// A rival's new word puts a mark of its points on their row, which fades
// and gives the row back its tag; the player's own words are no news.
TEST(RaceStrip, MarksARivalsNewWordAndLetsItFade)
{
    RaceStrip strip(nullptr, 50);
    strip.show();
    strip.showRoom(running({{1, "Ann", true, false, 3, 60}, {2, "Bo", true, false, 3, 70}}), 1);
    EXPECT_FALSE(strip.row(1).mark->isVisible()) << "the first snapshot is where the race stands, not news";

    strip.showRoom(running({{1, "Ann", true, false, 4, 95}, {2, "Bo", true, false, 4, 109}}), 1);
    EXPECT_FALSE(strip.row(0).mark->isVisible()) << "own word";
    ASSERT_TRUE(strip.row(1).mark->isVisible());
    EXPECT_EQ(strip.row(1).mark->text(), QStringLiteral("+39"));

    // When the places change, the rows move and each mark goes with its racer.
    strip.showRoom(
        running({{1, "Ann", true, false, 4, 95}, {2, "Bo", true, false, 4, 109}, {3, "Cy", true, false, 1, 120}}), 1);
    EXPECT_EQ(names(strip), QStringList({"Ann (you)", "Cy", "Bo"}));
    EXPECT_FALSE(strip.row(1).mark->isVisible()) << "Cy's first word came with Cy's first snapshot";
    ASSERT_TRUE(strip.row(2).mark->isVisible());
    EXPECT_EQ(strip.row(2).mark->text(), QStringLiteral("+39"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !strip.row(2).mark->isVisible(); }, 5000));
    EXPECT_TRUE(strip.row(2).tag->isVisible());

    // A rematch is another room: its first snapshot marks nobody.
    race::RoomSnapshot next = running({{1, "Ann", true, false, 1, 10}, {2, "Bo", true, false, 2, 30}});
    next.room = "amber-otter-482914";
    strip.showRoom(next, 1);
    EXPECT_FALSE(strip.row(0).mark->isVisible());
    EXPECT_FALSE(strip.row(1).mark->isVisible());
}

// Rivals' new totals reach the screen reader gathered: words that come
// close together are said once, each rival with their latest total, and the
// player's own words not at all.
TEST(RaceStrip, RivalsNewsIsGatheredIntoOneAnnouncement)
{
    RaceStrip strip(nullptr, 2500, 20);
    Heard heard(strip.announcer());
    strip.showRoom(running({{1, "Ann"}, {2, "Bo"}, {3, "Cy"}}), 1);
    strip.showRoom(running({{1, "Ann", true, false, 1, 20}, {2, "Bo", true, false, 1, 30}, {3, "Cy"}}), 1);
    strip.showRoom(
        running({{1, "Ann", true, false, 1, 20}, {2, "Bo", true, false, 1, 30}, {3, "Cy", true, false, 1, 5}}), 1);
    strip.showRoom(
        running({{1, "Ann", true, false, 1, 20}, {2, "Bo", true, false, 2, 70}, {3, "Cy", true, false, 1, 5}}), 1);
    EXPECT_TRUE(heard.said.isEmpty()) << "said only once the gathering time is up";
    EXPECT_TRUE(strip.announcer().waiting());
    strip.announcer().flush();
    EXPECT_EQ(heard.said, QStringList{"Bo 70 points, 2 of 10 words. Cy 5 points, 1 of 10 words."});
    EXPECT_EQ(QAccessible::queryAccessibleInterface(strip.findChild<QWidget *>(QStringLiteral("race_news")))
                  ->text(QAccessible::Name),
              heard.said.last());

    // Left alone, the gathered news is said when its time is up.
    strip.showRoom(
        running({{1, "Ann", true, false, 1, 20}, {2, "Bo", true, false, 2, 70}, {3, "Cy", true, false, 2, 9}}), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return heard.said.size() == 2; }, 5000));
    EXPECT_EQ(heard.said.last(), QStringLiteral("Cy 9 points, 2 of 10 words."));
}

// The line's state, in the strip's own words or the caller's; a change of
// it is news too.
TEST(RaceStrip, ShowsHowTheLineStands)
{
    RaceStrip strip;
    Heard heard(strip.announcer());
    const struct {
        RaceLine line;
        const char *shown;
    } cases[] = {
        {RaceLine::connecting, "connecting\u2026"},
        {RaceLine::live, ""},
        {RaceLine::reconnecting, "reconnecting\u2026"},
        {RaceLine::closed, "line closed"},
        {RaceLine::idle, ""},
    };
    for (const auto &c : cases) {
        strip.showLine(c.line);
        EXPECT_EQ(strip.lineLabel()->text(), QString::fromUtf8(c.shown));
    }
    strip.showLineText(QStringLiteral("server busy"));
    EXPECT_EQ(strip.lineLabel()->text(), QStringLiteral("server busy"));
    strip.announcer().flush();
    EXPECT_EQ(heard.said, QStringList{"Race line: server busy."}) << "the latest state, said once";
}

// Eight racers of 16 wide letters each stand whole in the strip's rows.
TEST(RaceStrip, LongNamesStandWhole)
{
    RaceStrip strip;
    strip.show();
    race::RoomSnapshot room = running({});
    for (int n = 1; n <= race::maxRacers; ++n)
        room.racers.push_back(raceroom::racer({n, raceroom::wideName, true, false, 9, 999}));
    strip.showRoom(room, 1);
    ASSERT_EQ(strip.rowsShown(), race::maxRacers);
    for (int i = 0; i < strip.rowsShown(); ++i) {
        const RaceStrip::Row &row = strip.row(i);
        for (const QLabel *label : std::initializer_list<const QLabel *>{row.name, row.total, row.words, row.tag}) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                << label->text().toStdString();
        }
        EXPECT_LE(row.frame->geometry().bottom(), strip.height());
    }
    EXPECT_EQ(strip.size(), RaceStrip::designedSize);
}

// The countdown covers the board whole, follows its size, keeps clicks off
// it, and says each second; hiding it says the race is on.
TEST(RaceCountdown, CoversTheBoardAndSaysEachSecond)
{
    struct Board : QWidget {
        int clicks = 0;
        void mousePressEvent(QMouseEvent *) override { ++clicks; }
    } board;
    board.resize(483, 403);
    board.show();
    RaceCountdown countdown(&board);
    Heard heard(countdown.announcer());
    EXPECT_FALSE(countdown.isVisible());

    for (int seconds : {3, 2, 2, 1, 0})
        countdown.showCountdown(seconds);
    EXPECT_TRUE(countdown.isVisible());
    EXPECT_EQ(countdown.secondsShown(), 1);
    EXPECT_EQ(heard.said, QStringList({"The race starts in 3.", "2", "1"}));
    EXPECT_EQ(countdown.geometry(), board.rect());
    board.resize(600, 450);
    EXPECT_EQ(countdown.geometry(), board.rect());

    QTest::mouseClick(&countdown, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(board.clicks, 0);

    countdown.hideCountdown();
    EXPECT_FALSE(countdown.isVisible());
    EXPECT_EQ(heard.said.last(), QStringLiteral("Go!"));
    QTest::mouseClick(&board, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(board.clicks, 1);
    countdown.showCountdown(3);
    EXPECT_EQ(heard.said.last(), QStringLiteral("The race starts in 3.")) << "a second race counts down afresh";
    countdown.hideCountdown();

    // The room's five seconds: the board dimmed, then only 3, 2, 1.
    heard.said.clear();
    for (int seconds : {5, 4}) {
        countdown.showCountdown(seconds);
        EXPECT_TRUE(countdown.isVisible());
        EXPECT_EQ(countdown.secondsShown(), 0) << seconds;
    }
    for (int seconds : {3, 2, 1}) {
        countdown.showCountdown(seconds);
        EXPECT_EQ(countdown.secondsShown(), seconds);
    }
    EXPECT_EQ(heard.said, QStringList({"The race starts in 5.", "3", "2", "1"}));
}

} // namespace
