#pragma once
// What makes one of the game's drawn buttons usable from the keyboard: it
// takes the focus by Tab (never by a click, so the mouse player's keys keep
// going to the game), Return, Enter and Space press it, and a focused button
// carries a dotted inner frame in its caption's colour.

#include <QColor>
#include <QList>

#include <functional>

class QKeyEvent;
class QPainter;
class QRect;
class QWidget;

namespace keyboardbutton {

// Lets `button` take the focus by Tab and repaints it as the focus comes
// and goes, for its focus mark. With `press`, Return, Enter and Space call
// it while the button has the focus (held keys repeat nothing).
void allowFocus(QWidget *button, std::function<void()> press = {});
// Whether `key` presses a focused button.
bool presses(const QKeyEvent &key);
// The focus mark, drawn last, inside `face`.
void drawFocusMark(QPainter &painter, const QRect &face, const QColor &color);

// Sets Tab's order through `widgets`, first to last (null entries are passed
// over): the one place a panel's keyboard order is written down.
void chainFocus(const QList<QWidget *> &widgets);

} // namespace keyboardbutton
