#pragma once
// Start-up work that the player's first sight of a window need not wait for.

#include <functional>

namespace firstpicture {

// Runs `task` from the event loop once the window on its way to the screen
// has been painted for the first time. When the loop finds no window on its
// way (none shown, or one already on screen) the task runs at once; a window
// that never shows (started minimized, say) holds it back at most a second.
void whenShown(std::function<void()> task);

} // namespace firstpicture
