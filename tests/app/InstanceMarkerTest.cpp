#include "InstanceMarker.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

// Every running copy holds the marker at once: it shows that the game runs
// and never keeps a second copy from starting.
TEST(InstanceMarker, TwoCopiesBothHoldTheMarker)
{
    const QString name = QStringLiteral("quarnelsolo-test-%1").arg(QCoreApplication::applicationPid());
    InstanceMarker first(name);
    InstanceMarker second(name);
    EXPECT_TRUE(first.held());
    EXPECT_TRUE(second.held());
    EXPECT_EQ(first.path(), second.path());
    EXPECT_TRUE(QFileInfo::exists(first.path()));
    QFile::remove(first.path());
}
