#pragma once

#include <QMenuBar>

// A menu bar that draws its separator items: a plain menu bar gives them no
// place and draws nothing, so a separator set on the bar itself would be
// lost. Here each is drawn as an etched vertical line where the next item
// begins.
class SeparatorMenuBar : public QMenuBar {
    Q_OBJECT
public:
    using QMenuBar::QMenuBar;

    // Where the line of separator `action` is drawn; empty when it has no
    // visible item after it.
    QRect separatorRect(const QAction *action) const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
