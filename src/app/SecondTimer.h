#pragma once
// The game's clock: the one-second Timer2, which gives the game core its
// seconds while started.

#include "GameInterfaces.h"

#include <QObject>
#include <QTimer>

class GameCore;

class SecondTimer : public QObject, public SecondClock {
    Q_OBJECT
public:
    SecondTimer();

    // The core that the ticks go to. The core is built with its clock, so it
    // is named here once both exist; until then a tick reaches nobody.
    void ticksTo(GameCore &core);

    void start() override;
    void stop() override;
    bool running() const;

private:
    QTimer Timer2;
};
