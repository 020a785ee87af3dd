#include "ButtonComps.h"

#include "Accessible.h"
#include "KeyboardButton.h"
#include "UiFonts.h"
#include "WinColor.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

TSelButton::TSelButton(QWidget *parent, const QString &name)
    : QWidget(parent), caption(name), face(palette().color(QPalette::Button))
{
    setObjectName(name);
    captionFont.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    captionFont.setPointSize(8);
    resize(105, 20);
    setMouseTracking(true);
    accessible::markAsButton(this, name);
    keyboardbutton::allowFocus(this, [this] { click(); });
}

void TSelButton::setCaption(const QString &text)
{
    caption = text;
    setAccessibleName(text);
    update();
}

void TSelButton::setColor(const QColor &color)
{
    face = color;
    update();
}

void TSelButton::setColorBorder(const QColor &color)
{
    border = color;
    update();
}

void TSelButton::setBorderWidth(int count)
{
    frames = count;
    update();
}

void TSelButton::setAlignment(Alignment value)
{
    align = value;
    update();
}

void TSelButton::setFont(const QFont &font)
{
    captionFont = font;
    update();
}

void TSelButton::setFontColor(const QColor &color)
{
    captionColor = color;
    update();
}

void TSelButton::applyGameStyle()
{
    setColor(winColor(palette::darkBlue));
    setColorBorder(winColor(palette::cream));
    setColorOverCaption(winColor(palette::cream));
    setColorOver(winColor(palette::darkBlue));
    setColorDown(winColor(palette::darkBlue));
    setFont(uifonts::arial(13, true));
    setFontColor(QColor(192, 192, 192));
    setBorderWidth(1);
}

QPoint TSelButton::captionOrigin(Look look) const
{
    const QFontMetrics metrics(captionFont);
    const int tw = metrics.horizontalAdvance(caption);
    const int th2 = metrics.height() / 2;
    const int pressed = look == Look::Down ? 1 : 0;
    const int y = height() / 2 - th2 + pressed;
    switch (align) {
    case Alignment::Center:
        return {width() / 2 - tw / 2 + pressed, y};
    case Alignment::Right:
        return {width() - tw - 6 - pressed, y};
    case Alignment::Left:
        break;
    }
    return {5 + pressed, y};
}

void TSelButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor faceColor = currentLook == Look::Normal ? face : currentLook == Look::Over ? faceOver : faceDown;
    const QColor textColor = currentLook == Look::Normal ? captionColor : captionOver;
    // The face leaves a one-pixel edge for the outer frame all round.
    painter.fillRect(QRect(QPoint(1, 1), QPoint(width() - 2, height() - 2)), faceColor);

    painter.setFont(captionFont);
    painter.setPen(textColor);
    const QPoint origin = captionOrigin(currentLook);
    painter.drawText(QPoint(origin.x(), origin.y() + QFontMetrics(captionFont).ascent()), caption);

    painter.setPen(border);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < frames; ++i)
        painter.drawRect(QRect(QPoint(i, i), QPoint(width() - i - 2, height() - i - 2)));
    if (hasFocus())
        keyboardbutton::drawFocusMark(painter, rect().adjusted(0, 0, -1, -1), textColor);
}

void TSelButton::showLook(Look look)
{
    currentLook = look;
    update();
}

// A pressed press keeps the button's mouse grab, so Qt holds back enter and
// leave; the button follows the pointer itself so that dragging off restores
// the rest look at once, as a player expects.
void TSelButton::mouseEntered()
{
    mouseInside = true;
    if (enabledFlag)
        showLook(Look::Over);
}

void TSelButton::mouseLeft()
{
    mouseInside = false;
    showLook(Look::Normal);
}

void TSelButton::enterEvent(QEnterEvent *)
{
    if (!mouseInside)
        mouseEntered();
}

void TSelButton::leaveEvent(QEvent *)
{
    if (mouseInside)
        mouseLeft();
}

void TSelButton::mouseMoveEvent(QMouseEvent *event)
{
    const bool inside = rect().contains(event->position().toPoint());
    if (inside && !mouseInside)
        mouseEntered();
    else if (!inside && mouseInside)
        mouseLeft();
}

void TSelButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    leftHeld = true;
    if (!enabledFlag)
        return;
    emit OnMouseDown(this);
    showLook(Look::Down);
}

void TSelButton::click()
{
    showLook(Look::Normal);
    if (enabledFlag)
        emit OnClick(this);
}

void TSelButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool overButton = rect().contains(event->position().toPoint());
    // A click needs press and release on the button; it comes before the
    // release's own handling, so the release's hover look is what stays.
    if (leftHeld && overButton)
        click();
    leftHeld = false;
    if (!enabledFlag)
        return;
    emit OnMouseUp(this);
    if (overButton)
        showLook(Look::Over);
}
