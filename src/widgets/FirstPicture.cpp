#include "FirstPicture.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <utility>

namespace {

using namespace std::chrono_literals;

constexpr auto longestWait = 1s;

bool windowOnItsWay()
{
    bool shown = false;
    bool onScreen = false;
    for (const QWindow *window : QGuiApplication::topLevelWindows()) {
        shown = shown || window->isVisible();
        onScreen = onScreen || window->isExposed();
    }
    return shown && !onScreen;
}

// Watches every event of the application for the first exposure of a
// window. The window paints itself while it handles that event, so the task
// is posted to run after it.
class ExposureWatch : public QObject {
public:
    explicit ExposureWatch(std::function<void()> task) : QObject(qApp), task(std::move(task))
    {
        qApp->installEventFilter(this);
        QTimer::singleShot(longestWait, this, &ExposureWatch::run);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && watched->isWindowType()
            && static_cast<QWindow *>(watched)->isExposed()) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, &ExposureWatch::run);
        }
        return false;
    }

private:
    void run()
    {
        if (!task)
            return;
        qApp->removeEventFilter(this);
        std::exchange(task, nullptr)();
        deleteLater();
    }

    std::function<void()> task;
};

} // namespace

namespace firstpicture {

// Looked at from the event loop: a request made while the windows are
// being built comes before any of them is shown.
void whenShown(std::function<void()> task)
{
    QTimer::singleShot(0, qApp, [task = std::move(task)]() mutable {
        if (windowOnItsWay())
            new ExposureWatch(std::move(task));
        else
            task();
    });
}

} // namespace firstpicture
