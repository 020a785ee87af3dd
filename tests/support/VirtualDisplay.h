#pragma once

#include <string>
#include <sys/types.h>

namespace testsupport {

// A private X server (Xvfb) on a display number it picks itself, with an
// optional window manager running on it, both stopped when the object goes.
// Tests of how the real window behaves on a desktop run against it. The
// display is scripts/private-display.sh's, run as a child that holds it for
// as long as this object lives, and also goes when the test process dies.
class VirtualDisplay {
public:
    // Starts Xvfb with one screen of `width` x `height` pixels and, when
    // `windowManager` names one (openbox), starts it and waits until its
    // start is over. Throws std::runtime_error when the display cannot be
    // had; the script has said why on standard error then.
    VirtualDisplay(int width, int height, const std::string &windowManager);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    // The display's name for DISPLAY, such as ":7".
    const std::string &name() const { return display; }

private:
    void stop();

    std::string display;
    pid_t holder = -1;
};

} // namespace testsupport
