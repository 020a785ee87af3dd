#include "SecondaryWindow.h"

#include "Accessible.h"

#include <algorithm>

#include <QScreen>
#include <QShortcut>
#include <QWidget>

namespace secondarywindow {

void actAsDialog(QWidget *window, std::function<void()> done)
{
    accessible::markAsDialog(window);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, std::move(done));
}

void placeOver(QWidget *window, const QWidget *over)
{
    QRect frame = window->frameGeometry();
    frame.moveCenter(over->frameGeometry().center());
    if (const QScreen *screen = over->screen()) {
        const QRect area = screen->availableGeometry();
        frame.moveRight(std::min(frame.right(), area.right()));
        frame.moveBottom(std::min(frame.bottom(), area.bottom()));
        frame.moveLeft(std::max(frame.left(), area.left()));
        frame.moveTop(std::max(frame.top(), area.top()));
    }
    window->move(frame.topLeft());
}

} // namespace secondarywindow
