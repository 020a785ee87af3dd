// What the player waits for in the main window: a tile click, the ENTER of
// words 1 to 9, and the ENTER of word 10 until the board and the game-over
// panel are painted. Each game is played in a fresh set of windows, as the
// first game of a run, by clicking the best word's tiles and pressing ENTER;
// each step is timed from the event to the window painted (a whole repaint,
// which is never less than the frame a desktop would draw), as wall-clock
// time and as the window thread's own processor time. The games' files go
// where TMPDIR says: on a disk the tally's syncs at game over are counted,
// on tmpfs only the code. The goal is one frame at 60 Hz for every step.
// Figures go to docs/PERFORMANCE.md.

#include "BestWord.h"
#include "BoardPaintBox.h"
#include "FlatPanel.h"
#include "GameCore.h"
#include "GameTestOptions.h"
#include "GameWindows.h"
#include "MainWindowProbe.h"
#include "builtinwordlist.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QTest>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr double frameMs = 16.0;
constexpr int gamesPerRun = 20;

double threadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Times {
    std::vector<double> wall, cpu;
};

// Runs `step` and paints the window, as the event loop would before the next frame.
template <class Step>
void timed(Times &into, QWidget &window, Step step)
{
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = threadMs();
    step();
    QCoreApplication::sendPostedEvents();
    window.repaint();
    into.wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    into.cpu.push_back(threadMs() - cpuStart);
}

double percentile(std::vector<double> times, double share)
{
    if (times.empty())
        return 0;
    std::sort(times.begin(), times.end());
    const auto at = static_cast<std::size_t>(std::lround(share * static_cast<double>(times.size() - 1)));
    return times[at];
}

struct GameTimes {
    Times click, enter, lastEnter;
};

// One game in new windows on board `seed`, every tile clicked and every word
// sent timed; false when the board ran out of words before the tenth.
bool playOneGame(unsigned seed, bool showBestWord, const BestWordFinder &finder, GameTimes &times)
{
    testsupport::TempFolder folder;
    if (showBestWord)
        folder.write("quarnelsolo.ini", "[quarnelsolo]\nShowBestWord=yes\n");
    RecordingDialogs dialogs;
    TmainOptions options = gameTestOptions(folder, dialogs);
    options.seed = seed;
    GameWindows windows(options);
    Tmain &window = windows.main();
    window.show();
    QApplication::setActiveWindow(&window);
    QCoreApplication::processEvents();
    QTest::keyClick(&window, Qt::Key_F2);
    QWidget *board = controlsOf(window).paintbox_board;
    for (int word = 1; word <= 10; ++word) {
        const auto best = finder.find(window.game().board().cells());
        if (!best)
            return false;
        for (int column : best->columns) {
            const auto top = window.game().board().cells().freeTop(column);
            if (!top)
                return false;
            const QPoint middle((column - 1) * 40 + 20, (top->row - 1) * 40 + 20);
            timed(times.click, window, [&] { QTest::mouseClick(board, Qt::LeftButton, {}, middle); });
        }
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        timed(word == 10 ? times.lastEnter : times.enter, window, [&] {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(target, &press);
        });
        if (window.game().wordsdone() != word)
            return false;
    }
    const bool over = !window.game().playing() && controlsOf(window).panel_cleared->isVisible();
    // Whatever the game still does for its review is let finish before the
    // windows close, so it is not counted in the next game.
    for (int spin = 0; spin < 50; ++spin) {
        QCoreApplication::processEvents();
        QTest::qWait(2);
    }
    return over;
}

void report(benchmark::State &state, const char *name, const Times &times)
{
    state.counters[std::string(name) + "_median_ms"] = percentile(times.wall, 0.5);
    state.counters[std::string(name) + "_p90_ms"] = percentile(times.wall, 0.9);
    state.counters[std::string(name) + "_max_ms"] = percentile(times.wall, 1.0);
    state.counters[std::string(name) + "_cpu_median_ms"] = percentile(times.cpu, 0.5);
    state.counters[std::string(name) + "_cpu_max_ms"] = percentile(times.cpu, 1.0);
}

// Argument 1: with Show Best Word After Each Word on, which finds each
// turn's best word on the window's thread, as the option always has.
void BM_GameSteps(benchmark::State &state)
{
    const bool showBestWord = state.range(0) != 0;
    state.SetLabel(showBestWord ? "Show Best Word on" : "Show Best Word off");
    const BestWordFinder finder(builtInWordList().bytes);
    GameTimes times;
    int games = 0;
    for (auto _ : state) {
        for (unsigned seed = 1; games < gamesPerRun && seed < 10 * gamesPerRun; ++seed)
            if (playOneGame(seed, showBestWord, finder, times))
                ++games;
    }
    report(state, "click", times.click);
    report(state, "enter1to9", times.enter);
    report(state, "enter10", times.lastEnter);
    state.counters["games"] = games;
    const auto verdict = [](double ms) { return ms <= frameMs ? "met" : "NOT met"; };
    const Times &last = times.lastEnter;
    std::printf("%s\n", showBestWord ? "With Show Best Word After Each Word:" : "Without Show Best Word:");
    std::printf(
        "word 10 ENTER to the game-over panel, %d games: median %.2f ms (%s), 90th percentile %.2f ms (%s), "
        "slowest %.2f ms (%s) against the %.0f ms goal; the window thread's CPU: median %.2f ms, most %.2f ms\n",
        games, percentile(last.wall, 0.5), verdict(percentile(last.wall, 0.5)), percentile(last.wall, 0.9),
        verdict(percentile(last.wall, 0.9)), percentile(last.wall, 1.0), verdict(percentile(last.wall, 1.0)), frameMs,
        percentile(last.cpu, 0.5), percentile(last.cpu, 1.0));
    std::printf("words 1-9 ENTER: median %.2f ms, 90th percentile %.2f ms; tile click: median %.2f ms, 90th "
                "percentile %.2f ms\n",
                percentile(times.enter.wall, 0.5), percentile(times.enter.wall, 0.9), percentile(times.click.wall, 0.5),
                percentile(times.click.wall, 0.9));
}
BENCHMARK(BM_GameSteps)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    qputenv("QUARNELSOLO_SERVICE_URL", "http://127.0.0.1:9/");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
