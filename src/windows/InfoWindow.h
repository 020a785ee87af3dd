#pragma once

#include "Labels.h"

#include <QPointer>
#include <initializer_list>
#include <QWidget>

class QLabel;
class TLbBackground;
class TSelButton;

// What the help, about and multiplayer windows share: the main window's
// tiled background, the flat dark-blue buttons, being shown without blocking
// the game, centring over the main window the first time they appear, and
// being only hidden, never destroyed, when closed.
class InfoWindow : public QWidget {
    Q_OBJECT
public:
    // `clientSize` is the designed client area; `centreOver` the main window.
    InfoWindow(const QString &name, const QString &caption, QSize clientSize, const QPixmap &background,
               QWidget *centreOver, Qt::WindowFlags frame);

    TLbBackground *LbBackground1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

    // A flat button in the game's style at a designed place.
    TSelButton *addButton(QWidget *parent, const QString &name, const QString &caption, const QRect &place,
                          bool centred);
    // A transparent label at a designed place, sized to its text.
    QLabel *addLabel(QWidget *parent, const QString &name, const QString &text, QPoint place, const QFont &font,
                     const QColor &color);
    void setBackgroundColor(const QColor &color);

private:
    QPointer<QWidget> centreOver;
    bool placed = false;
};

// The current year as the year labels show it, e.g. "2026".
QString currentYearText();

// Sets labels that read as one line of text one after the other, the first
// where it stands and each next one a blank's width after the text before
// it, so the gaps are even in whatever font the system has.
void flowOnOneLine(std::initializer_list<QLabel *> labels);
