#include "ButtonComps.h"

#include "Accessible.h"
#include "KeyboardButton.h"
#include "PixelFrame.h"
#include "ShrinkToFit.h"
#include "UiFonts.h"
#include "WinColor.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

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

QPointF TSelButton::captionOrigin(Look look) const
{
    return originIn(drawnFont(), look);
}

QFont TSelButton::drawnFont() const
{
    return shrinktofit::largestFitting(captionFont, [this](const QFont &font) {
        const int left = static_cast<int>(originIn(font, Look::Normal).x());
        return left >= frames && left + QFontMetrics(font).horizontalAdvance(caption) <= width() - frames;
    });
}

QPointF TSelButton::originIn(const QFont &font, Look look) const
{
    const QFontMetrics metrics(font);
    const int tw = metrics.horizontalAdvance(caption);
    const int pressed = look == Look::Down ? 1 : 0;
    // The capitals are centred on the face (rows 1 to height - 2) with the
    // baseline on a whole device pixel, the lower of two when the middle
    // falls between them. A line box centred in whole logical pixels puts
    // the capitals low at the scales 1.5 and 2, and the descenders on the
    // face's bottom edge.
    const QFontMetricsF exact(font);
    const qreal ratio = devicePixelRatioF();
    const qreal middle = 1 + (height() - 2 + exact.capHeight()) / 2 + pressed;
    const qreal y = std::ceil(middle * ratio) / ratio - exact.ascent();
    // Across, whole logical pixels, as designed.
    int x = 5 + pressed;
    switch (align) {
    case Alignment::Center:
        x = width() / 2 - tw / 2 + pressed;
        break;
    case Alignment::Right:
        x = width() - tw - 6 - pressed;
        break;
    case Alignment::Left:
        break;
    }
    return QPointF(x, y);
}

void TSelButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor faceColor = currentLook == Look::Normal ? face : currentLook == Look::Over ? faceOver : faceDown;
    const QColor textColor = currentLook == Look::Normal ? captionColor : captionOver;
    // The face leaves a one-pixel edge for the outer frame all round.
    painter.fillRect(QRect(QPoint(1, 1), QPoint(width() - 2, height() - 2)), faceColor);

    const QFont font = drawnFont();
    painter.setFont(font);
    painter.setPen(textColor);
    const QPointF origin = originIn(font, currentLook);
    painter.drawText(QPointF(origin.x(), origin.y() + QFontMetricsF(font).ascent()), caption);

    for (int i = 0; i < frames; ++i)
        pixelframe::fill(painter, QRect(QPoint(i, i), QPoint(width() - i - 1, height() - i - 1)), border);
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
