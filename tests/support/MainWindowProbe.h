#pragma once
// The tests of the main window's own layout and handlers look at its
// controls, and at the game clock it keeps, through this probe; controllers
// and their tests go through the seams of MainWindowSeams.h instead.

#include "MainControls.h"
#include "SecondTimer.h"
#include "mainform.h"

struct MainWindowProbe {
    static const MainControls &controls(const Tmain &window) { return window.ui; }
    static const SecondTimer &clock(const Tmain &window) { return *window.parts.clock; }
};

inline const MainControls &controlsOf(const Tmain &window)
{
    return MainWindowProbe::controls(window);
}

// The game clock's Timer2.
inline const SecondTimer &clockOf(const Tmain &window)
{
    return MainWindowProbe::clock(window);
}
