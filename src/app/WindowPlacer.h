#pragma once

#include "WindowPlacement.h"

#include <QObject>
#include <QSize>

class QMainWindow;

// Places a main window by its stored bounds and keeps it usable: the whole
// window manager frame on the screen, and the client area (below the menu
// bar) never smaller than the board needs, with or without a window manager.
class WindowPlacer : public QObject {
    Q_OBJECT
public:
    // `minimumClient` is the least size of the window's central widget.
    WindowPlacer(QMainWindow &window, QSize minimumClient);

    // Fits stored bounds onto the screen they name (the frame's size is not
    // known yet, so none is assumed), applies them and returns what was
    // applied. Once the window is on screen and its frame known, the frame is
    // brought wholly onto the screen if it sticks out.
    WindowBounds place(const WindowBounds &stored);

    // Applies bounds as they are, only raised to the minimum size: the
    // toolkit is never asked for a size it would have to correct itself,
    // which under some window managers moves the window.
    void apply(const WindowBounds &bounds);

    // The window's bounds now, in the same terms.
    WindowBounds current() const;

    // The least outer size of the window: the client minimum plus the menu bar.
    QSize minimumWindowSize() const;

    // Enlarges the window when its client area has become smaller than the
    // minimum, as it can without a window manager to enforce size hints.
    void keepMinimumClient();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply(const WindowBounds &bounds, QSize least);
    void fitFrameOnce();

    QMainWindow &window;
    QSize minimumClient;
    bool frameChecked = false;
};
