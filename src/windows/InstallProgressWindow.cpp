#include "InstallProgressWindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

QString installProgressTitle()
{
    return QCoreApplication::translate("InstallProgressWindow", "Quarnel Solo Setup");
}

InstallProgressWindow::InstallProgressWindow(const QString &version, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("InstallProgressWindow"));
    setWindowTitle(installProgressTitle());
    auto *layout = new QVBoxLayout(this);
    auto *text = new QLabel(tr("Installing Quarnel Solo %1...").arg(version), this);
    text->setObjectName(QStringLiteral("label_progress"));
    text->setTextFormat(Qt::PlainText); // the version comes from the server
    layout->addWidget(text);
    // The copy takes no measurable time; the bar only shows that work goes on.
    auto *bar = new QProgressBar(this);
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    layout->addWidget(bar);
    setFixedSize(320, 90);
}
