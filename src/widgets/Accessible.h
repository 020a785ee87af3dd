#pragma once

#include <QString>

class QWidget;

// The game draws its own buttons, pictures and windows; without help a screen
// reader sees them as unnamed fillers. These calls give such a control a name
// and a role; a button's or a link's press action runs the widget's
// invokable `click()`.
namespace accessible {

void markAsButton(QWidget *widget, const QString &name);
// A picture or text that opens a web page when clicked. A label marked
// with an empty name is read by its text.
void markAsLink(QWidget *widget, const QString &name);
// A drawn piece of text, read as `text`.
void markAsText(QWidget *widget, const QString &text);
// A secondary window: read as a dialog named by its caption.
void markAsDialog(QWidget *window);

} // namespace accessible
