#include "SeparatorMenuBar.h"

#include <QPainter>

QRect SeparatorMenuBar::separatorRect(const QAction *action) const
{
    const QList<QAction *> items = actions();
    const qsizetype index = items.indexOf(action);
    if (index < 0 || !action->isSeparator())
        return QRect();
    for (qsizetype next = index + 1; next < items.size(); ++next) {
        const QRect place = actionGeometry(items[next]);
        if (items[next]->isSeparator() || !items[next]->isVisible() || place.isEmpty())
            continue;
        const int margin = place.height() / 5;
        return QRect(place.left(), place.top() + margin, 2, place.height() - 2 * margin);
    }
    return QRect();
}

void SeparatorMenuBar::paintEvent(QPaintEvent *event)
{
    QMenuBar::paintEvent(event);
    QPainter painter(this);
    for (const QAction *action : actions()) {
        const QRect line = separatorRect(action);
        if (line.isEmpty())
            continue;
        painter.fillRect(line.adjusted(0, 0, -1, 0), palette().color(QPalette::Dark));
        painter.fillRect(line.adjusted(1, 0, 0, 0), palette().color(QPalette::Light));
    }
}
