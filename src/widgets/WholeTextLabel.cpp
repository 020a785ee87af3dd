#include "WholeTextLabel.h"

#include "Labels.h"

#include <QFontMetrics>

namespace {
constexpr int smallestPixelSize = 8;
}

WholeTextLabel::WholeTextLabel(QWidget *parent, const QString &name, const QFont &font, const QColor &color)
    : QLabel(parent), designed(font)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setFont(font);
    setTextColor(this, color);
}

void WholeTextLabel::setWholeText(const QString &text)
{
    QFont font = designed;
    int pixels = designed.pixelSize();
    while (pixels > smallestPixelSize && QFontMetrics(font).horizontalAdvance(text) > contentsRect().width()) {
        --pixels;
        font.setPixelSize(pixels);
    }
    setFont(font);
    setText(text);
}
