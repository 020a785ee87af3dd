#pragma once
// The tests of the main window's own layout and handlers look at its
// controls through this probe; controllers and their tests go through
// MainWindowSeam instead.

#include "MainControls.h"
#include "mainform.h"

struct MainWindowProbe {
    static const MainControls &controls(const Tmain &window) { return window.ui; }
};

inline const MainControls &controlsOf(const Tmain &window)
{
    return MainWindowProbe::controls(window);
}
