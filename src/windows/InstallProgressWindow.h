#pragma once
// The small window the silent installer of an update shows while it puts the
// new program in place: the new program itself, started with
// --install-progress, until the installer ends it.

#include <QWidget>

class InstallProgressWindow : public QWidget {
    Q_OBJECT
public:
    explicit InstallProgressWindow(const QString &version, QWidget *parent = nullptr);
};

// "Quarnel Solo Setup", the progress window's title.
QString installProgressTitle();
