// Room names, race links and racer tokens: what a player says and types,
// and the secret that must not be guessed or leak through timing.
#include "RaceFixture.h"
#include "RacerToken.h"
#include "RoomName.h"
#include "RoomWords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using namespace race;

TEST(RoomWords, ListsAreSortedDisjointAndSpeakable)
{
    for (const auto *list : {&roomAdjectives, &roomNouns}) {
        EXPECT_TRUE(std::is_sorted(list->begin(), list->end()));
        EXPECT_EQ(std::adjacent_find(list->begin(), list->end()), list->end()) << "a word twice";
        for (const std::string_view word : *list) {
            EXPECT_GE(word.size(), 3u) << word;
            EXPECT_LE(word.size(), 8u) << word;
            EXPECT_TRUE(std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; })) << word;
        }
    }
    std::vector<std::string_view> both;
    std::set_intersection(roomAdjectives.begin(), roomAdjectives.end(), roomNouns.begin(), roomNouns.end(),
                          std::back_inserter(both));
    EXPECT_TRUE(both.empty()) << both.front();
    EXPECT_EQ(roomNameCount, 58'982'400'000ULL);
}

TEST(RoomName, MadeNamesReadBackAndSpreadOverTheLists)
{
    const RandomSource random = racetest::repeatableRandom();
    std::set<std::string> names;
    std::set<std::string> adjectives;
    for (int n = 0; n < 2000; ++n) {
        const std::string name = makeRoomName(random);
        EXPECT_EQ(readRoomName(name), name);
        names.insert(name);
        adjectives.insert(name.substr(0, name.find('-')));
    }
    EXPECT_EQ(names.size(), 2000u) << "2000 draws of 59 billion names should not repeat";
    EXPECT_GT(adjectives.size(), 240u) << "every adjective is about as likely as any other";
}

TEST(RoomName, ReadsAnyCaseAndRefusesWhatIsNoName)
{
    EXPECT_EQ(readRoomName("Amber-OTTER-482913"), "amber-otter-482913");
    for (const char *text : {"", "amber-otter", "amber-otter-", "amber-otter-099999", "amber-otter-1000000",
                             "amber-otter-48291", "otter-amber-482913", "amber-amber-482913", "amber-otter-48291x",
                             "amber-otter-482913-1", "amber otter 482913", "amber--otter-482913", "amber-otter-+48291"})
        EXPECT_EQ(readRoomName(text), std::nullopt) << text;
}

TEST(RaceLink, WrittenAndReadAsBoardLinksAre)
{
    EXPECT_EQ(raceLink("amber-otter-482913"), "quarnelsolo:race/amber-otter-482913");
    EXPECT_EQ(racePage("https://www.example.com/", "amber-otter-482913"),
              "https://www.example.com/race/amber-otter-482913");
    for (const char *link : {"quarnelsolo:race/amber-otter-482913", "QuarnelSolo://RACE/amber-otter-482913/",
                             "quarnelsolo:race/Amber-Otter-482913"})
        EXPECT_EQ(readRaceLink(link), "amber-otter-482913") << link;
    for (const char *link :
         {"quarnelsolo:board/4242", "quarnelsolo:race/amber-otter-482913//", "quarnelsolo:race/amber-otter-482913?x=1",
          "quarnelsolo:race/", "http://race/amber-otter-482913", "quarnelsolo:race/amber-otter-482913#top"})
        EXPECT_EQ(readRaceLink(link), std::nullopt) << link;
}

TEST(RacerToken, IsThirtyTwoHexDigitsAndTravelsOnlyAsBearer)
{
    const RandomSource random = racetest::repeatableRandom();
    const std::string token = makeRacerToken(random);
    ASSERT_EQ(token.size(), 32u);
    EXPECT_EQ(bearerToken("Bearer " + token), token);
    EXPECT_EQ(bearerToken("bearer   " + token + " "), token);
    EXPECT_NE(makeRacerToken(random), token);
    for (const std::string &header : std::vector<std::string>{
             std::string(), "Bearer", "Bearer ", "Basic " + token, "Bearer" + token, "Bearer " + token.substr(1),
             "Bearer " + token + "0", "Bearer X" + token.substr(1), "Bearer " + token + " extra"})
        EXPECT_EQ(bearerToken(header), std::nullopt) << header;
}

TEST(RacerToken, SameTokenComparesWholeTokens)
{
    const std::string token = "0f3a9c21d4e8b7a65c1f0e2d3b4a5968";
    EXPECT_TRUE(sameToken(token, token));
    std::string last = token;
    last.back() = '9';
    std::string first = token;
    first.front() = '1';
    EXPECT_FALSE(sameToken(token, last));
    EXPECT_FALSE(sameToken(token, first));
    EXPECT_FALSE(sameToken(token, token.substr(0, 31)));
    EXPECT_FALSE(sameToken(token, ""));
}

TEST(UniformBelow, StaysBelowItsBoundAndSkipsTheBiasedTop)
{
    // 2^32 mod 3 = 1: the draw 0xFFFFFFFF alone would favour 0, so it is thrown away.
    std::vector<std::uint32_t> draws{0xFFFFFFFFu, 0xFFFFFFFEu, 5u};
    std::size_t next = 0;
    const RandomSource scripted = [&] { return draws[next++]; };
    EXPECT_EQ(uniformBelow(scripted, 3), 0xFFFFFFFEu % 3);
    EXPECT_EQ(next, 2u);
    EXPECT_EQ(uniformBelow(scripted, 3), 2u);
    EXPECT_THROW(uniformBelow(scripted, 0), std::invalid_argument);
}

} // namespace
