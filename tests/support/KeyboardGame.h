#pragma once
// Plays the main window's game with the keyboard, as a player would: the
// best word of each board, typed letter by letter and steered with Tab to
// the finder's columns, then Enter. Header-only; the test links qs_app.

#include "BestWord.h"
#include "GameCore.h"
#include "mainform.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace keyboardgame {

// One key to the widget with the focus, or to the window.
inline void key(Tmain &window, int key, const QString &text = {})
{
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
}

// Types `best` letter by letter, steering each letter to its column with
// Tab, and sends it with Enter.
inline void playWord(Tmain &window, const BestWord &best)
{
    for (std::size_t i = 0; i < best.word.size(); ++i) {
        const QChar letter = QChar(best.word[i]).toLower();
        key(window, Qt::Key_A + (letter.unicode() - 'a'), QString(letter));
        const auto slot = i + 1;
        for (int tabs = 0; tabs < 12 && window.game().wordline().slotsource[slot].column != best.columns[i]; ++tabs)
            key(window, Qt::Key_Tab);
        EXPECT_EQ(window.game().wordline().slotsource[slot].column, best.columns[i]) << best.word;
    }
    key(window, Qt::Key_Return);
}

// Types the best word of the board as it stands and sends it. Returns it.
inline BestWord playBestWord(Tmain &window, const BestWordFinder &finder)
{
    const auto best = finder.find(window.game().board().cells());
    EXPECT_TRUE(best);
    if (!best)
        return {};
    playWord(window, *best);
    return *best;
}

// The rest of the game, word by word, until it is over.
inline void playToTheEnd(Tmain &window, const BestWordFinder &finder)
{
    for (int word = window.game().wordsdone() + 1; word <= 10 && window.game().playing(); ++word) {
        playBestWord(window, finder);
        ASSERT_EQ(window.game().wordsdone(), word);
    }
}

} // namespace keyboardgame
