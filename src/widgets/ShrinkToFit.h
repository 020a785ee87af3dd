#pragma once
// Texts that a fixed layout must hold whole in any language: a text too
// large for its place is drawn in the largest smaller size that fits, down
// to a size still readable. A text that fits keeps its designed font, so a
// layout drawn for English is untouched by this.

#include <QFont>
#include <functional>

class QAbstractButton;
class QLabel;

namespace shrinktofit {

// Below this a caption is no longer read at a glance.
inline constexpr int smallestPixelSize = 8;

// `designed`, or the largest smaller pixel size of it for which `fits` holds
// (smallestPixelSize when none does).
QFont largestFitting(const QFont &designed, const std::function<bool(const QFont &)> &fits);

// Where the ink of `text`, wrapped at `width` in `font` as a label wraps it,
// ends below the top of its first line: the last line's box without the
// room below the baseline its letters leave unused (its leading, and the
// descent when nothing descends). Marks that hang past the font's descent
// (a cedilla) count only down to it, as they overhang any line box.
int wrappedInkBottom(const QString &text, const QFont &font, int width);
// The height of the line boxes of `text` so wrapped.
int wrappedLinesHeight(const QString &text, const QFont &font, int width);

// Sets `label`'s font to its designed one (the font it had at its first
// call), shrunk until its current text fits its contents: on one line when
// it does not wrap, in its height when it does. Call it after each change
// of the text.
void label(QLabel &label);

// The same for a check box's or radio button's text beside its indicator.
void button(QAbstractButton &button);

} // namespace shrinktofit
