#pragma once
// What makes one of the game's drawn buttons usable from the keyboard: it
// takes the focus by Tab (never by a click, so the mouse player's keys keep
// going to the game), Return, Enter and Space press it, and a focused button
// carries a dotted inner frame in its caption's colour.

#include <QColor>
#include <QList>

class QKeyEvent;
class QPainter;
class QRect;
class QWidget;

namespace keyboardbutton {

// Lets `button` take the focus by Tab.
void allowFocus(QWidget *button);
// Whether `key` presses a focused button.
bool presses(const QKeyEvent &key);
// The focus mark, drawn last, inside `face`.
void drawFocusMark(QPainter &painter, const QRect &face, const QColor &color);

// Sets Tab's order through `widgets`, first to last (null entries are passed
// over): the one place a panel's keyboard order is written down.
void chainFocus(const QList<QWidget *> &widgets);

} // namespace keyboardbutton
