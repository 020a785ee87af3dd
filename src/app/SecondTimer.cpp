#include "SecondTimer.h"

#include "GameCore.h"

SecondTimer::SecondTimer()
{
    Timer2.setObjectName(QStringLiteral("Timer2"));
    Timer2.setInterval(1000);
}

void SecondTimer::ticksTo(GameCore &core)
{
    connect(&Timer2, &QTimer::timeout, this, [&core] { core.Timer2Timer(); });
}

void SecondTimer::start()
{
    Timer2.start();
}

void SecondTimer::stop()
{
    Timer2.stop();
}

bool SecondTimer::running() const
{
    return Timer2.isActive();
}
