#pragma once

#include <string>
#include <sys/types.h>

namespace testsupport {

// A private X server (Xvfb) on a display number it picks itself, with an
// optional window manager running on it; both are stopped when the object
// goes. Tests of how the real window behaves on a desktop run against it.
class VirtualDisplay {
public:
    // Starts Xvfb with one screen of `width` x `height` pixels and, when
    // `windowManager` names a program that takes openbox's `--startup
    // COMMAND` (openbox itself), starts it and waits until its start is over. Throws std::runtime_error, saying
    // what failed, when either does not come up within thirty seconds.
    VirtualDisplay(int width, int height, const std::string &windowManager);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    // The display's name for DISPLAY, such as ":7".
    const std::string &name() const { return display; }

private:
    void startServer(int width, int height);
    void startManager(const std::string &program);

    std::string display;
    pid_t server = -1;
    pid_t manager = -1;
};

} // namespace testsupport
