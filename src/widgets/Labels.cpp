#include "Labels.h"

#include <QLabel>

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QFont &font, const QColor &color)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    // Labels show names, dates, reasons and links from outside; none of the
    // game's labels is markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    setTextColor(label, color);
    return label;
}

void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette colors = widget->palette();
    colors.setColor(QPalette::WindowText, color);
    widget->setPalette(colors);
}
