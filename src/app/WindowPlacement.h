#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// Where the main window stands, as the settings file keeps it: the outer
// top-left corner of the window manager's frame (what the player sees as the
// window's corner), and the size of the window inside that frame, menu bar
// included. The frame's own size belongs to the window manager and is only
// known once the window is on screen, so it is never stored.
//
// This one rectangle is used for placing the window at start, for saving it,
// for the comparison at close and for Reset Screen Location.
struct WindowBounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const WindowBounds &, const WindowBounds &) = default;
};

// Brings stored bounds onto the available screen area. The size is first
// raised to `minimum` (the smallest the board allows), then a window wider or
// taller than the area is made exactly as wide or tall as the area allows
// (never below `minimum`); last, the window is moved the least distance that
// puts its whole frame, `frame` being the frame's margins, inside the area.
// A window whose minimum exceeds the area keeps its top-left frame corner on
// the area. Bounds that already fit come back unchanged. Any int values,
// however hostile, are handled without overflow.
WindowBounds fitOnScreen(const WindowBounds &stored, const QRect &available, const QSize &minimum,
                         const QMargins &frame = QMargins());
