#pragma once

#include <string>

// What the X11 tests were started with (set by their main()).
namespace x11session {
inline std::string windowManager; // empty: no window manager
inline constexpr int screenWidth = 1024;
inline constexpr int screenHeight = 700;
inline bool managed()
{
    return !windowManager.empty();
}
} // namespace x11session
