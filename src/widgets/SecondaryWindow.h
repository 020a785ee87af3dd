#pragma once
// What every secondary window of the game shares for keyboard and screen
// reader users: Escape does what its DONE button does, and it is read as a
// dialog named by its caption rather than as an unnamed filler.

#include <functional>

class QWidget;

namespace secondarywindow {

void actAsDialog(QWidget *window, std::function<void()> done);

// Centres `window` over `over`, then moves it as little as needed to lie
// wholly within the work area of the screen `over` is on.
void placeOver(QWidget *window, const QWidget *over);

} // namespace secondarywindow
