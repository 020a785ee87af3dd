#include "FirstPicture.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class PaintCounter : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

} // namespace

// Work asked for while a window is being built and shown runs after that
// window's first picture, never inside the call; with no window on its way
// it runs at the loop's next turn.
TEST(FirstPicture, WorkWaitsForTheWindowsFirstPaint)
{
    for (const bool showWindow : {true, false}) {
        PaintCounter window;
        window.resize(200, 100);
        int paintsWhenRun = -1;
        firstpicture::whenShown([&] { paintsWhenRun = window.paints; });
        if (showWindow)
            window.show();
        EXPECT_EQ(paintsWhenRun, -1) << "run inside the call";
        ASSERT_TRUE(QTest::qWaitFor([&] { return paintsWhenRun != -1; }, 2000)) << showWindow;
        if (showWindow)
            EXPECT_GE(paintsWhenRun, 1) << "ran before the first paint";
        else
            EXPECT_EQ(paintsWhenRun, 0);
    }
}
