#include "KeyboardButton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

namespace keyboardbutton {

void allowFocus(QWidget *button)
{
    button->setFocusPolicy(Qt::TabFocus);
}

bool presses(const QKeyEvent &key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space;
}

void drawFocusMark(QPainter &painter, const QRect &face, const QColor &color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, 1, Qt::DotLine));
    painter.drawRect(face.adjusted(3, 3, -4, -4));
    painter.restore();
}

void chainFocus(const QList<QWidget *> &widgets)
{
    QWidget *previous = nullptr;
    for (QWidget *widget : widgets) {
        if (!widget)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

} // namespace keyboardbutton
