#include "KeyboardButton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

namespace keyboardbutton {

namespace {

// Watches one button's focus and keys; a child of the button, so it goes
// with it.
class FocusAndKeys final : public QObject {
public:
    FocusAndKeys(QWidget *button, std::function<void()> press) : QObject(button), press(std::move(press))
    {
        button->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            static_cast<QWidget *>(watched)->update();
            break;
        case QEvent::KeyPress: {
            const auto &key = static_cast<const QKeyEvent &>(*event);
            if (press && presses(key) && !key.isAutoRepeat()) {
                press();
                return true;
            }
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    std::function<void()> press;
};

} // namespace

void allowFocus(QWidget *button, std::function<void()> press)
{
    button->setFocusPolicy(Qt::TabFocus);
    new FocusAndKeys(button, std::move(press));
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
