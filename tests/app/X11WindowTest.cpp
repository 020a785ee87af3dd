// The main window on a real X server, with and without a window manager:
// where its frame stands, what it saves, and that it cannot be made smaller
// than the board. The frame is read from the X server itself, not from Qt.
#include "GameWindows.h"
#include "GameTestOptions.h"
#include "WindowPlacement.h"
#include "X11Session.h"
#include "mainform.h"
#include "TempFolder.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <chrono>
#include <climits>
#include <map>
#include <sstream>

// Readable failures: gtest prints Qt's rectangles and points through these.
void PrintTo(const QRect &rect, std::ostream *out)
{
    *out << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
}
void PrintTo(const QPoint &point, std::ostream *out)
{
    *out << point.x() << "," << point.y();
}

namespace {

// Asks the X server where windows are, on a connection of its own.
class XServer {
public:
    XServer() : connection(xcb_connect(nullptr, nullptr))
    {
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    }
    ~XServer() { xcb_disconnect(connection); }

    // The window's own rectangle on the screen.
    QRect windowRect(xcb_window_t window)
    {
        xcb_get_geometry_reply_t *geometry =
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
        xcb_translate_coordinates_reply_t *origin = xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr);
        QRect rect;
        if (geometry && origin)
            rect = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
        free(geometry);
        free(origin);
        return rect;
    }

    // The outermost window holding `window` below the root: the window
    // manager's frame, or the window itself when nothing frames it.
    QRect outerFrame(xcb_window_t window)
    {
        for (;;) {
            xcb_query_tree_reply_t *tree =
                xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
            if (!tree)
                return QRect();
            const xcb_window_t parent = tree->parent;
            free(tree);
            if (parent == root || parent == XCB_WINDOW_NONE)
                return windowRect(window);
            window = parent;
        }
    }

    // Resizes the window as another program could; without a window manager
    // nothing stands between the request and the window.
    void resize(xcb_window_t window, int width, int height)
    {
        const uint32_t size[] = {uint32_t(width), uint32_t(height)};
        xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
        xcb_flush(connection);
    }

private:
    xcb_connection_t *connection;
    xcb_window_t root = 0;
};

std::map<std::string, std::string> iniValues(const std::string &text)
{
    std::map<std::string, std::string> values;
    std::istringstream lines(text);
    std::string line;
    auto trim = [](std::string s) {
        s.erase(0, s.find_first_not_of(" \t\r"));
        s.erase(s.find_last_not_of(" \t\r") + 1);
        return s;
    };
    while (std::getline(lines, line))
        if (const auto equals = line.find('='); equals != std::string::npos)
            values[trim(line.substr(0, equals))] = trim(line.substr(equals + 1));
    return values;
}

class X11WindowTest : public ::testing::Test {
protected:
    std::unique_ptr<Tmain> open()
    {
        auto window = openMainWindow(gameTestOptions(folder, dialogs));
        window->show();
        return window;
    }

    // Waits until the window is on screen, framed when a window manager
    // runs, and its frame has stood still for a moment; returns the frame.
    QRect settle(QWidget &window)
    {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, 5000));
        const auto id = xcb_window_t(window.winId());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        QRect last;
        int still = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            QTest::qWait(40);
            const QRect frame = x.outerFrame(id);
            const bool framed = !x11session::managed() || frame != x.windowRect(id);
            still = (framed && frame == last) ? still + 1 : 0;
            last = frame;
            if (still >= 5)
                break;
        }
        return last;
    }

    void store(const std::string &top, const std::string &left, const std::string &width, const std::string &height)
    {
        folder.write("quarnelsolo.ini",
                     "[quarnelsolo]\nTop=" + top + "\nLeft=" + left + "\nWidth=" + width + "\nHeight=" + height + "\n");
    }
    std::string ini() { return testsupport::readFile(folder / "quarnelsolo.ini"); }
    WindowBounds saved()
    {
        auto values = iniValues(ini());
        return {std::stoi(values["Left"]), std::stoi(values["Top"]), std::stoi(values["Width"]),
                std::stoi(values["Height"])};
    }
    static QRect screenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    static QSize client(Tmain &window) { return window.centralWidget()->size(); }

    testsupport::TempFolder folder;
    RecordingDialogs dialogs;
    XServer x;
};

// A first start puts the whole frame at 3,3, title bar included; closing an
// untouched window saves that place, and two restarts neither move the
// window nor change the file.
TEST_F(X11WindowTest, FirstStartFrameIsOnScreenAndStaysPutAcrossRestarts)
{
    std::string firstSave;
    for (int run = 0; run < 3; ++run) {
        auto window = open();
        const QRect frame = settle(*window);
        EXPECT_EQ(frame.topLeft(), QPoint(3, 3)) << "run " << run;
        EXPECT_TRUE(screenArea().contains(frame)) << "run " << run;
        EXPECT_GE(client(*window).width(), 756);
        EXPECT_GE(client(*window).height(), 533);
        window->Exit1Click();
        if (run == 0) {
            firstSave = ini();
            const WindowBounds bounds = saved();
            EXPECT_EQ(bounds.left, 3);
            EXPECT_EQ(bounds.top, 3);
            EXPECT_EQ(bounds.width, window->width());
            EXPECT_EQ(bounds.height, window->height());
        } else {
            EXPECT_EQ(ini(), firstSave) << "run " << run;
        }
    }
}

// Stored bounds that do not fit the screen open with the whole frame on it
// and at least the board's size; what is saved then reopens at the same place.
TEST_F(X11WindowTest, HostileStoredBoundsOpenOnScreenAndStayThere)
{
    const std::string most = std::to_string(INT_MAX);
    const std::string least = std::to_string(INT_MIN);
    struct Case {
        const char *what;
        std::string top, left, width, height;
    } cases[] = {
        {"largest int everywhere", most, most, most, most},
        {"65536 wide and high", "0", "0", "65536", "65536"},
        {"place past the far corner", most, most, "800", "600"},
        {"place before the near corner", least, least, "800", "600"},
        {"smaller than the board", "50", "100", "300", "200"},
        {"hanging off the right and bottom", "300", "600", "756", "575"},
        {"negative size", "20", "20", "-5", "-5"},
    };
    for (const Case &c : cases) {
        store(c.top, c.left, c.width, c.height);
        QRect firstFrame;
        {
            auto window = open();
            firstFrame = settle(*window);
            EXPECT_TRUE(screenArea().contains(firstFrame))
                << c.what << ": frame " << testing::PrintToString(firstFrame);
            EXPECT_GE(client(*window).width(), 756) << c.what;
            EXPECT_GE(client(*window).height(), 533) << c.what;
            window->Exit1Click();
        }
        const WindowBounds bounds = saved();
        EXPECT_TRUE(screenArea().contains(QRect(bounds.left, bounds.top, bounds.width, bounds.height))) << c.what;
        const std::string firstSave = ini();
        auto again = open();
        EXPECT_EQ(settle(*again), firstFrame) << c.what << ": a restart moved the window";
        again->Exit1Click();
        EXPECT_EQ(ini(), firstSave) << c.what;
    }
}

// A window stored below the minimum opens exactly at its stored place.
TEST_F(X11WindowTest, SmallStoredWindowKeepsItsPlace)
{
    store("50", "100", "300", "200");
    auto window = open();
    EXPECT_EQ(settle(*window).topLeft(), QPoint(100, 50));
}

// Reset Screen Location puts the frame back where a first start puts it.
TEST_F(X11WindowTest, ResetScreenLocationAgreesWithFirstStart)
{
    QRect firstStart;
    {
        auto fresh = open();
        firstStart = settle(*fresh);
        fresh->hide();
    }
    store("60", "150", "800", "600");
    auto window = open();
    EXPECT_EQ(settle(*window).topLeft(), QPoint(150, 60));
    window->ResetScreenLocation1Click();
    EXPECT_EQ(settle(*window), firstStart);
    window->Exit1Click();
    const WindowBounds bounds = saved();
    EXPECT_EQ(QPoint(bounds.left, bounds.top), QPoint(3, 3));
}

// Made smaller from outside, the window grows back so the whole board shows.
TEST_F(X11WindowTest, ClientAreaNeverSmallerThanTheBoard)
{
    auto window = open();
    settle(*window);
    const auto id = xcb_window_t(window->winId());
    x.resize(id, 300, 200);
    settle(*window);
    EXPECT_GE(client(*window).width(), 756);
    EXPECT_GE(client(*window).height(), 533);
    const QRect onScreen = x.windowRect(id);
    EXPECT_GE(onScreen.width(), 756);
    EXPECT_GE(onScreen.height(), 533 + window->menuBar()->height());
}

// A message at start-up (here: the word list's copy cannot be written)
// waits until the main window is on screen and then stands over it, not in
// a corner of the screen.
TEST_F(X11WindowTest, StartupMessageBoxStandsOverTheMainWindow)
{
    folder.write("blocker", "x");
    TmainOptions options = gameTestOptions(folder, dialogs);
    options.dialogs = nullptr; // the real boxes
    options.wordCopyFolder = folder / "blocker" / "words";
    store("200", "240", "800", "600");
    // The box is modal: it is read and answered from a timer inside its loop,
    // started first so that a box shown too early is caught as well.
    QRect boxFrame;
    QString boxText;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        boxFrame = settle(*box); // framed and placed by the window manager
        boxText = box->text();
        box->accept();
    });
    poll.start(20);
    const std::unique_ptr<Tmain> window = openMainWindow(options);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no box before the window shows";
    window->show();
    const QRect mainFrame = settle(*window);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (boxText.isEmpty() && std::chrono::steady_clock::now() < deadline)
        QTest::qWait(20);
    // The designed first line; the copy's path and the reason follow it.
    EXPECT_TRUE(boxText.startsWith(QStringLiteral("English.dic dictionary not found!\n"))) << boxText.toStdString();
    EXPECT_TRUE(mainFrame.contains(boxFrame.center()))
        << "box " << testing::PrintToString(boxFrame) << " main " << testing::PrintToString(mainFrame);
}

} // namespace
