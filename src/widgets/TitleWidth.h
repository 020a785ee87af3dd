#pragma once

#include <QString>

class QWidget;

// A window manager shortens a caption that does not fit its title bar, and a
// small dialog (a one-line message box, the board number question) is sized
// by its contents alone: "Quarnel Solo" came out as "Q…". These make a
// dialog at least as wide as its caption needs.
namespace titlewidth {

// The width a title bar needs for `title`: the caption in a bold title font
// a size up from the application's, plus room for the window's icon and its
// buttons.
int needed(const QString &title);

// Makes `dialog`'s layout ask for needed(its window title), so the dialog
// keeps that width whatever size constraint the layout has. Call it once the
// dialog has its title and its layout.
void fit(QWidget *dialog);

} // namespace titlewidth
