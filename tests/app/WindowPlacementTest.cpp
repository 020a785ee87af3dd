#include "WindowPlacement.h"

#include <climits>
#include <gtest/gtest.h>

// gtest finds this beside WindowBounds and prints failures readably.
void PrintTo(const WindowBounds &b, std::ostream *out)
{
    *out << b.left << "," << b.top << " " << b.width << "x" << b.height;
}

namespace {

// Stored bounds are brought onto the available area: raised to the minimum,
// shrunk to the area, then moved the least distance that shows the whole
// frame, without overflow for any stored value.
TEST(WindowPlacementTest, FitsStoredBoundsOntoTheScreen)
{
    const QRect screen(0, 0, 1024, 700);
    const QRect rightScreen(1920, 0, 1280, 1024);
    const QSize minimum(756, 551);
    const QMargins noFrame;
    const QMargins openboxFrame(1, 20, 1, 5);
    struct Case {
        const char *what;
        WindowBounds stored;
        QRect area;
        QMargins frame;
        WindowBounds expected;
    } cases[] = {
        {"fits: unchanged", {3, 3, 800, 600}, screen, noFrame, {3, 3, 800, 600}},
        {"fits with its frame: unchanged", {3, 3, 800, 600}, screen, openboxFrame, {3, 3, 800, 600}},
        {"below the minimum: raised in place", {100, 50, 300, 200}, screen, noFrame, {100, 50, 756, 551}},
        {"hanging off the right: moved left", {600, 10, 756, 600}, screen, noFrame, {268, 10, 756, 600}},
        {"frame off the bottom: moved up by the frame", {3, 100, 800, 600}, screen, openboxFrame, {3, 75, 800, 600}},
        {"frame off the right edge by its border", {222, 3, 800, 600}, screen, openboxFrame, {222, 3, 800, 600}},
        {"frame off the right edge by one", {223, 3, 800, 600}, screen, openboxFrame, {222, 3, 800, 600}},
        {"wider and taller than the screen: shrunk to it", {0, 0, 2000, 1500}, screen, openboxFrame, {0, 0, 1022, 675}},
        {"largest ints", {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, screen, noFrame, {0, 0, 1024, 700}},
        {"smallest ints", {INT_MIN, INT_MIN, INT_MIN, INT_MIN}, screen, noFrame, {0, 0, 756, 551}},
        {"place past the corner", {INT_MAX, INT_MAX, 800, 600}, screen, noFrame, {224, 100, 800, 600}},
        {"second screen to the right", {5000, 2000, 800, 600}, rightScreen, noFrame, {2400, 424, 800, 600}},
        {"before the second screen", {0, 0, 800, 600}, rightScreen, noFrame, {1920, 0, 800, 600}},
        {"minimum larger than the screen: top-left kept on it",
         {50, 50, 756, 551},
         QRect(0, 0, 640, 480),
         noFrame,
         {0, 0, 756, 551}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fitOnScreen(c.stored, c.area, minimum, c.frame), c.expected) << c.what;
}

// Without a known screen there is nothing to fit to; the bounds stand.
TEST(WindowPlacementTest, NoScreenLeavesBoundsAsTheyAre)
{
    const WindowBounds stored{-40, 9000, 10, 10};
    EXPECT_EQ(fitOnScreen(stored, QRect(), QSize(756, 551)), stored);
}

} // namespace
