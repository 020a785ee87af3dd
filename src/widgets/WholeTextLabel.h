#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>

// A label whose text is always shown whole: a text too wide for the label
// in its designed font is drawn in the largest smaller size that fits.
class WholeTextLabel : public QLabel {
    Q_OBJECT
public:
    WholeTextLabel(QWidget *parent, const QString &name, const QFont &font, const QColor &color);

    void setWholeText(const QString &text);

private:
    QFont designed;
};
