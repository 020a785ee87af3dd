#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

// Turns SIGTERM, SIGHUP and SIGINT (logout, shutdown, a closed terminal,
// Ctrl+C) into the program's normal end. The handler only writes the signal
// to a pipe; `onSignal` runs later from the event loop, once. A second
// signal after that ends the program at once, as it would without us.
class EndSignals : public QObject {
public:
    explicit EndSignals(std::function<void()> onSignal, QObject *parent = nullptr);
    ~EndSignals() override;

private:
    void deliver();

    std::function<void()> onSignal;
    QSocketNotifier *notifier = nullptr;
    bool delivered = false;
};
