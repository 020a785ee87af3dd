#include "RecordingFakes.h"

#include <algorithm>

std::vector<std::string> EventLog::startingWith(const std::string &prefix) const
{
    std::vector<std::string> found;
    for (const std::string &event : events) {
        if (event.starts_with(prefix))
            found.push_back(event);
    }
    return found;
}

int EventLog::indexOf(const std::string &event) const
{
    const auto at = std::find(events.begin(), events.end(), event);
    return at == events.end() ? -1 : static_cast<int>(at - events.begin());
}

std::string nameOf(TextLabel label)
{
    switch (label) {
    case TextLabel::label_name:
        return "label_name";
    case TextLabel::label_score:
        return "label_score";
    case TextLabel::label_timer:
        return "label_timer";
    case TextLabel::Label1:
        return "Label1";
    case TextLabel::label_score1:
        return "label_score1";
    case TextLabel::label_bestword:
        return "label_bestword";
    }
    return "?";
}

std::string nameOf(Panel panel)
{
    switch (panel) {
    case Panel::panel_name:
        return "panel_name";
    case Panel::panel_cleared:
        return "panel_cleared";
    case Panel::panel_wait:
        return "panel_wait";
    }
    return "?";
}

namespace {

std::string point(int x, int y)
{
    return std::to_string(x) + "," + std::to_string(y);
}

// The core may only draw whole cells at their exact places.
Cell cellOfPatch(int x, int y)
{
    if (x % Board::cellPitch != 0 || y % Board::cellPitch != 0)
        throw std::logic_error("background patch off the cell grid at " + point(x, y));
    const Cell cell{x / Board::cellPitch + 1, y / Board::cellPitch + 1};
    if (!Board::contains(cell))
        throw std::logic_error("background patch off the board at " + point(x, y));
    return cell;
}

} // namespace

void FakeWindow::drawTile(int code, int x, int y)
{
    const Cell cell = cellOfPatch(x - 1, y - 1);
    boardImage[cell.column][cell.row] = code;
    log.add("tile " + std::to_string(code) + " at " + point(x, y));
}

void FakeWindow::copyBackground(int x, int y)
{
    const Cell cell = cellOfPatch(x, y);
    boardImage[cell.column][cell.row] = 0;
    log.add("erase at " + point(x, y));
}

void FakeWindow::showSlotTile(int slot, int code)
{
    slotImage.at(static_cast<std::size_t>(slot)) = code;
    log.add("slot " + std::to_string(slot) + " shows " + std::to_string(code));
}

void FakeWindow::clearSlot(int slot)
{
    slotImage.at(static_cast<std::size_t>(slot)) = 0;
    log.add("slot " + std::to_string(slot) + " cleared");
}

void FakeWindow::setWordLabel(int n, const std::string &text)
{
    if (n < 1 || n > 10)
        throw std::logic_error("no label_word" + std::to_string(n));
    wordLabels[static_cast<std::size_t>(n)] = text;
    log.add("label_word" + std::to_string(n) + ": " + text);
}

void FakeWindow::setText(TextLabel label, const std::string &text)
{
    texts[label] = text;
    log.add(nameOf(label) + ": " + text);
}

void FakeWindow::setTimerBarWidth(int pixels)
{
    barWidth = pixels;
    log.add("bar " + std::to_string(pixels));
}

void FakeWindow::showPanel(Panel panel)
{
    visiblePanels.insert(panel);
    log.add("show " + nameOf(panel));
}

void FakeWindow::hidePanel(Panel panel)
{
    visiblePanels.erase(panel);
    log.add("hide " + nameOf(panel));
}

void FakeWindow::showSendScore()
{
    sendScoreVisible = true;
    log.add("button_sendscore visible");
}

void FakeWindow::showMessage(const std::string &text)
{
    log.add("message: " + text);
}

void FakeWindow::start()
{
    clockRunning = true;
    log.add("clock start");
}

void FakeWindow::stop()
{
    clockRunning = false;
    log.add("clock stop");
}

void FakeWindow::playsounds(Sound sound)
{
    log.add("sound " + std::string(soundName(sound)));
}

bool FakeWindow::showsBoard(const Board &board) const
{
    for (int c = 1; c <= Board::columns; ++c)
        for (int r = 1; r <= Board::rows; ++r)
            if (boardImage[c][r] != board[c][r])
                return false;
    return true;
}

bool FakeDictionary::IsWord(const std::string &word)
{
    log.add("IsWord " + word);
    return acceptAll || words.contains(word);
}

void FakeTally::addtomineincrease(TallyStatistic statistic)
{
    log.add("addtomineincrease " + std::to_string(tallyColumn(statistic)));
    if (increaseFails)
        throw std::invalid_argument("'x' is not a valid integer value");
}

void FakeTally::addtomineset(TallyStatistic statistic, int score, const std::string &word)
{
    log.add("addtomineset " + std::to_string(tallyColumn(statistic)) + " " + std::to_string(score) + " " + word);
    if (setFails)
        throw std::invalid_argument("'y' is not a valid integer value");
}

bool FakeTally::checkscore(int score, const std::string &name)
{
    log.add("checkscore " + std::to_string(score) + " " + name);
    if (checkscoreFails)
        throw std::invalid_argument("'z' is not a valid integer value");
    return true;
}
