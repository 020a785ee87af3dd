#pragma once
// Hand-written fakes of the game core's interfaces. All of them write to one
// EventLog, so a test can check the order of what was drawn, shown, played
// and counted across all of them; the window fake also keeps what is on screen.

#include "Board.h"
#include "GameInterfaces.h"

#include <array>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

struct EventLog {
    std::vector<std::string> events;

    void add(std::string event) { events.push_back(std::move(event)); }
    void clear() { events.clear(); }
    // The events that start with `prefix`, in order.
    std::vector<std::string> startingWith(const std::string &prefix) const;
    // Position of the first event equal to `event`, or -1.
    int indexOf(const std::string &event) const;
};

std::string nameOf(TextLabel label);
std::string nameOf(Panel panel);

// The main window: board surface, labels, slots, panels, message box, clock and sound.
class FakeWindow : public BoardCanvas, public GameScreen, public SecondClock, public SoundPlayer {
public:
    explicit FakeWindow(EventLog &events) : log(events) {}

    void drawTile(int code, int x, int y) override;
    void copyBackground(int x, int y) override;
    void showSlotTile(int slot, int code) override;
    void clearSlot(int slot) override;
    void setWordLabel(int n, const std::string &text) override;
    void setText(TextLabel label, const std::string &text) override;
    void setTimerBarWidth(int pixels) override;
    void showPanel(Panel panel) override;
    void hidePanel(Panel panel) override;
    void showSendScore() override;
    void showMessage(const std::string &text) override;
    std::string playerName() const override { return name; }
    void start() override;
    void stop() override;
    void playsounds(Sound sound) override;

    // Tile face shown in each board cell as drawn so far (0 = background).
    int shownOnBoard(int column, int row) const { return boardImage[column][row]; }
    // Whether every cell shows what the board holds.
    bool showsBoard(const Board &board) const;

    std::string name = "Guest";
    std::array<std::array<int, Board::rows + 1>, Board::columns + 1> boardImage{};
    std::array<int, 13> slotImage{};
    std::array<std::string, 11> wordLabels;
    std::map<TextLabel, std::string> texts;
    int barWidth = 250;
    std::set<Panel> visiblePanels;
    bool sendScoreVisible = false;
    bool clockRunning = false;

private:
    EventLog &log;
};

// Accepts the words of its list, or every word when acceptAll is set.
class FakeDictionary : public WordChecker {
public:
    explicit FakeDictionary(EventLog &events) : log(events) {}
    bool IsWord(const std::string &word) override;

    std::set<std::string> words;
    bool acceptAll = false;

private:
    EventLog &log;
};

// Records every call; each call can be made to fail the way a tally with a
// statistic that is not a number does.
class FakeTally : public TallyRecorder {
public:
    explicit FakeTally(EventLog &events) : log(events) {}
    void addtomineincrease(TallyStatistic statistic) override;
    void addtomineset(TallyStatistic statistic, int score, const std::string &word) override;
    bool checkscore(int score, const std::string &name) override;

    bool increaseFails = false;
    bool setFails = false;
    bool checkscoreFails = false;

private:
    EventLog &log;
};
