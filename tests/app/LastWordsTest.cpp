// The last words (tally kept, word copy removed) of a game that ends without
// returning from main, as it does when its display goes away.
#include "LastWords.h"

#include <QtGlobal>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt reports a broken display connection with this warning and then calls
// exit(). exit() tears down what threads still at work may use (once, a host
// lookup crashed in it); the abort registered here stands for that teardown.
TEST(LastWords, AreSaidWhenTheDisplayBreaksAndTheProcessEndsBeforeTheTeardown)
{
    EXPECT_EXIT(
        {
            setLastWords([] { std::fputs("words said\n", stderr); });
            std::atexit([] { std::abort(); });
            qWarning("The X11 connection broke (error 1). Did the X11 server die?");
            std::exit(1);
        },
        ::testing::ExitedWithCode(1), "words said");
}

TEST(LastWords, AreSaidOnceByAnExitWithoutThatWarning)
{
    EXPECT_EXIT(
        {
            setLastWords([] { std::fputs("words said\n", stderr); });
            qWarning("Some other warning");
            std::exit(3);
        },
        ::testing::ExitedWithCode(3), "^[^\n]*Some other warning\nwords said\n$");
}

TEST(LastWords, ClearedWordsAreNotSaid)
{
    EXPECT_EXIT(
        {
            setLastWords([] { std::fputs("words said\n", stderr); });
            setLastWords(nullptr);
            qWarning("The X11 connection broke (error 1). Did the X11 server die?");
            std::exit(4);
        },
        ::testing::ExitedWithCode(4), "^[^\n]*The X11 connection broke[^\n]*\n$");
}

} // namespace
