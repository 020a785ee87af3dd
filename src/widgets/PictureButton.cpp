#include "PictureButton.h"

#include "Accessible.h"
#include "KeyboardButton.h"
#include "ShrinkToFit.h"
#include "UiFonts.h"

#include <QLinearGradient>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

PictureButton::Style PictureButton::mainStyle()
{
    return {QColor(0, 64, 128), QColor(236, 230, 198), QColor(236, 230, 198)};
}

PictureButton::Style PictureButton::steelBlueStyle()
{
    return {QColor(76, 116, 154), QColor(232, 224, 195), QColor(232, 224, 195)};
}

PictureButton::PictureButton(const QString &caption, QWidget *parent, Style style)
    : QWidget(parent), text(caption), style(style)
{
    setObjectName(caption);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    accessible::markAsButton(this, caption);
    keyboardbutton::allowFocus(this, [this] { click(); });
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(box, 4, 4);

    // A switched-off button keeps its place but reads as out of use: a
    // washed-out face, and no hover or press.
    const bool live = isEnabled();
    const QColor face = live ? style.face : QColor(150, 160, 172);
    QColor top = face.lighter(live && hovered ? 150 : 135);
    QColor bottom = face.darker(pressed ? 130 : 110);
    if (pressed)
        std::swap(top, bottom);
    QLinearGradient shade(box.topLeft(), box.bottomLeft());
    shade.setColorAt(0, top);
    shade.setColorAt(0.5, face);
    shade.setColorAt(1, bottom);
    painter.fillPath(outline, shade);
    painter.setPen(QPen(style.frame, 1));
    painter.drawPath(outline);

    painter.setFont(captionFont());
    const QRect textBox = rect().translated(pressed ? 1 : 0, pressed ? 1 : 0);
    painter.setPen(QColor(0, 0, 0, 90));
    painter.drawText(textBox.translated(1, 1), Qt::AlignCenter, text);
    painter.setPen(live && hovered ? Qt::white : style.text);
    painter.drawText(textBox, Qt::AlignCenter, text);
    if (hasFocus())
        keyboardbutton::drawFocusMark(painter, rect(), style.text);
}

QFont PictureButton::captionFont() const
{
    QFont font = uifonts::sans(13, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    const int room = captionRoom();
    return shrinktofit::largestFitting(
        font, [&](const QFont &tried) { return QFontMetrics(tried).horizontalAdvance(text) <= room; });
}

int PictureButton::captionRoom() const
{
    constexpr int roundedEnd = 4;
    return width() - 2 * roundedEnd;
}

void PictureButton::enterEvent(QEnterEvent *)
{
    hovered = true;
    update();
}

void PictureButton::leaveEvent(QEvent *)
{
    hovered = false;
    update();
}

void PictureButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed = true;
    update();
}

void PictureButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !pressed)
        return;
    pressed = false;
    update();
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}
