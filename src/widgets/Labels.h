#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

// The game's text labels: transparent, named so that windows can find them
// by name, in a given font and text colour, showing their text as plain
// text.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QFont &font,
                  const QColor &color = Qt::black);

void setTextColor(QWidget *widget, const QColor &color);
