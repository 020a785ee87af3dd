#pragma once

#include <QString>

class QWidget;

// The game draws its own buttons; without help a screen reader sees them as
// unnamed fillers. These calls give such a control a name and the role of a
// push button whose press action runs the widget's invokable `click()`.
namespace accessible {

void markAsButton(QWidget *widget, const QString &name);

} // namespace accessible
