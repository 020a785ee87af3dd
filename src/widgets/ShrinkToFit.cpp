#include "ShrinkToFit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QTextLayout>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace shrinktofit {

QFont largestFitting(const QFont &designed, const std::function<bool(const QFont &)> &fits)
{
    QFont font = designed;
    if (fits(font) || font.pixelSize() <= smallestPixelSize)
        return font;
    for (int pixels = font.pixelSize() - 1; pixels >= smallestPixelSize; --pixels) {
        font.setPixelSize(pixels);
        if (fits(font))
            return font;
    }
    return font;
}

namespace {

constexpr char designedProperty[] = "qs_designedFont";

// The font `widget` was given by its layout, kept across shrinks.
QFont designedFont(QWidget &widget)
{
    const QVariant kept = widget.property(designedProperty);
    if (kept.isValid())
        return kept.value<QFont>();
    widget.setProperty(designedProperty, widget.font());
    return widget.font();
}

} // namespace

int wrappedInkBottom(const QString &given, const QFont &font, int width)
{
    QString text = given;
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const QFontMetrics metrics(font);
    qreal y = 0;
    int bottom = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        const QString piece = text.mid(line.textStart(), line.textLength()).trimmed();
        if (!piece.isEmpty()) {
            // The baseline where the painter puts it, to the nearest pixel;
            // below it the ink counts down to the font's descent at most.
            const int below = std::clamp(metrics.tightBoundingRect(piece).bottom() + 1, 0, metrics.descent());
            bottom = std::max(bottom, static_cast<int>(std::lround(y + line.ascent())) + below);
        }
        y += line.height();
    }
    layout.endLayout();
    return bottom;
}

int wrappedLinesHeight(const QString &text, const QFont &font, int width)
{
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 0xffff), Qt::TextWordWrap, text).height();
}

void label(QLabel &label)
{
    const QFont designed = designedFont(label);
    const QString text = label.text();
    const QRect room = label.contentsRect();
    if (!label.wordWrap()) {
        label.setFont(largestFitting(
            designed, [&](const QFont &font) { return QFontMetrics(font).horizontalAdvance(text) <= room.width(); }));
        return;
    }
    // A designed layout may let the last line give up room its letters do
    // not use; a smaller size is chosen so that every line fits whole.
    if (wrappedInkBottom(text, designed, room.width()) <= room.height()) {
        label.setFont(designed);
        return;
    }
    label.setFont(largestFitting(
        designed, [&](const QFont &font) { return wrappedLinesHeight(text, font, room.width()) <= room.height(); }));
}

void button(QAbstractButton &button)
{
    const QFont designed = designedFont(button);
    // The indicator and its gap take what the size hint asks beyond the text.
    const int beside = button.sizeHint().width() - QFontMetrics(button.font()).horizontalAdvance(button.text());
    const int room = button.width() - beside;
    button.setFont(largestFitting(
        designed, [&](const QFont &font) { return QFontMetrics(font).horizontalAdvance(button.text()) <= room; }));
}

} // namespace shrinktofit
