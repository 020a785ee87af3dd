#include "InstanceMarker.h"
#include "TempFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <memory>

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

// The marker of a settings folder tells a copy that starts while another
// keeps the same folder (however the folder is written) that it is not
// alone; a copy on another folder is. The last copy to leave removes it.
TEST(InstanceMarker, ASecondCopyOnOneSettingsFolderIsToldSo)
{
    const QString name = QStringLiteral("quarnelsolo-test-%1").arg(QCoreApplication::applicationPid());
    testsupport::TempFolder settings, elsewhere;
    const QString folder = QString::fromStdString(settings.path().string());
    auto first = std::make_unique<InstanceMarker>(name, folder + QStringLiteral("/"));
    EXPECT_FALSE(first->othersShareTheFolder());
    EXPECT_TRUE(QFileInfo::exists(first->folderPath()));
    {
        InstanceMarker second(name, folder + QStringLiteral("/./"));
        EXPECT_TRUE(second.othersShareTheFolder());
        EXPECT_EQ(second.folderPath(), first->folderPath());
        InstanceMarker other(name, QString::fromStdString(elsewhere.path().string()));
        EXPECT_FALSE(other.othersShareTheFolder());
        EXPECT_NE(other.folderPath(), first->folderPath());
    }
    const QString marker = first->folderPath();
    EXPECT_TRUE(QFileInfo::exists(marker)) << "the first copy still runs";
    first.reset();
    EXPECT_FALSE(QFileInfo::exists(marker));
    InstanceMarker later(name, folder);
    EXPECT_FALSE(later.othersShareTheFolder());
    QFile::remove(later.path());
}
