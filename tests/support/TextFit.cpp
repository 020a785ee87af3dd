/*
 * Measures the texts of a window's widgets against the room they have and collects those that do
 * not fit. The window and then its visible descendants pass through one walker, which picks a
 * measurement by widget type and appends what it finds to a list shared with the caller. Plain
 * text is measured by font metrics, rich text by laying out a document, and wrapped text by its
 * height. The list can then be turned into lines for a failure message.
 */
#include "TextFit.h"

#include "ButtonComps.h"
#include "PictureButton.h"
#include "ShrinkToFit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace textfit {
namespace {

constexpr QChar ellipsis(0x2026);

// Climbs from the widget and stops below the window, using the class name for an unnamed widget: a
// label "score" in an unnamed QWidget gives "QWidget/score". The window itself gives an empty
// path.
QString pathOf(const QWidget &widget, const QWidget &window)
{
    QStringList names;
    for (const QWidget *at = &widget; at && at != &window; at = at->parentWidget())
        names.prepend(at->objectName().isEmpty() ? QString::fromLatin1(at->metaObject()->className())
                                                 : at->objectName());
    return names.join(QLatin1Char('/'));
}

// The widest line of a plain text, as a label or button draws it: a menu's
// mnemonic mark takes no room.
int plainWidth(const QFontMetrics &metrics, const QString &text, bool mnemonic)
{
    int widest = 0;
    for (QString line : text.split(QLatin1Char('\n'))) {
        // Doubled marks are parked as \x01 first, or removing the single ones would delete them
        // too: "&Save && quit" is measured as "Save & quit".
        if (mnemonic)
            line.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
                .remove(QLatin1Char('&'))
                .replace(QLatin1Char('\x01'), QLatin1Char('&'));
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

// The top of the block of lines of a wrapped plain text as the label places
// it in `room`, and the last row of its ink.
std::pair<int, int> inkRows(const QLabel &label, const QRect &room)
{
    const int block = shrinktofit::wrappedLinesHeight(label.text(), label.font(), room.width());
    // Top alignment keeps 0. A block taller than the room gets a negative offset when centred or
    // at the bottom: 60 px centred in 40 px starts at (40 - 60) / 2 = -10.
    int offset = 0;
    if (label.alignment() & Qt::AlignVCenter)
        offset = (room.height() - block) / 2;
    else if (label.alignment() & Qt::AlignBottom)
        offset = room.height() - block;
    return {offset, offset + shrinktofit::wrappedInkBottom(label.text(), label.font(), room.width())};
}

// Holds references only, so the window and the list must both outlive it.
class Walk {
public:
    Walk(const QWidget &window, std::vector<Misfit> &found) : window(window), found(found) {}

    void check(const QWidget &widget)
    {
        // The first match wins, so the buttons that report their own caption geometry must be
        // tried before the general QAbstractButton, which is judged by its size hint.
        if (const auto *label = qobject_cast<const QLabel *>(&widget))
            checkLabel(*label);
        else if (const auto *button = qobject_cast<const PictureButton *>(&widget))
            checkPictureButton(*button);
        else if (const auto *button = qobject_cast<const TSelButton *>(&widget))
            checkSelButton(*button);
        else if (const auto *button = qobject_cast<const QAbstractButton *>(&widget))
            checkButton(*button);
    }

private:
    void report(const QWidget &widget, const QString &text, const char *why, int needed, int given)
    {
        found.push_back({pathOf(widget, window), text, QString::fromLatin1(why), needed, given});
    }

    // A text cut short with "…" whose whole form the widget still knows (its
    // tool tip or its spoken name).
    void checkElided(const QWidget &widget, const QString &shown)
    {
        if (!shown.endsWith(ellipsis))
            return;
        // With "Qua…" shown and "Quarnel" as the tool tip, the start "Qua" matches and the whole
        // is longer, so it is reported. The length test keeps a tool tip that merely repeats
        // "Qua…" from counting, and a text such as "Open…" with no longer form passes.
        const QString kept = shown.chopped(1);
        for (const QString &whole : {widget.toolTip(), widget.accessibleName()})
            if (whole.size() > shown.size() && whole.startsWith(kept)) {
                report(widget, whole, "elided", 0, 0);
                return;
            }
    }

    void checkLabel(const QLabel &label)
    {
        const QString text = label.text();
        if (text.isEmpty())
            return;
        checkElided(label, text);
        const QRect room =
            label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
        const bool rich =
            label.textFormat() == Qt::RichText || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (rich) {
            QTextDocument document;
            // The document's default margin would otherwise be added to the measured size.
            document.setDocumentMargin(0);
            document.setDefaultFont(label.font());
            document.setHtml(text);
            if (label.wordWrap()) {
                document.setTextWidth(room.width());
                const int needed = static_cast<int>(std::ceil(document.size().height()));
                if (needed > room.height())
                    report(label, text, "taller", needed, room.height());
            } else {
                // Rounded up, so that a text needing 100.2 px does not pass in 100.
                const int needed = static_cast<int>(std::ceil(document.idealWidth()));
                if (needed > room.width())
                    report(label, text, "wider", needed, room.width());
            }
            return;
        }
        if (label.wordWrap()) {
            const auto [top, bottom] = inkRows(label, room);
            // Ink can leave the room at either end. With top -10, bottom 48 and a room of 40, the
            // height needed is 48 + 10 = 58.
            if (top < 0 || bottom > room.height())
                report(label, text, "taller", bottom - std::min(top, 0), room.height());
            return;
        }
        // QLabel treats "&" as a mnemonic mark only when it has a buddy; otherwise the character
        // is drawn and takes room.
        const int needed = plainWidth(QFontMetrics(label.font()), text, label.buddy() != nullptr);
        if (needed > room.width())
            report(label, text, "wider", needed, room.width());
    }

    void checkPictureButton(const PictureButton &button)
    {
        const QString text = button.caption();
        const int given = button.captionRoom();
        const int needed = plainWidth(QFontMetrics(button.captionFont()), text, false);
        if (needed > given)
            report(button, text, "wider", needed, given);
    }

    void checkSelButton(const TSelButton &button)
    {
        const QString text = button.Caption();
        if (text.isEmpty())
            return;
        // Inside the nested frames, wherever the alignment puts the caption.
        const int left = static_cast<int>(button.captionOrigin(TSelButton::Look::Normal).x());
        const int needed = QFontMetrics(button.drawnFont()).horizontalAdvance(text);
        // Position counts as well as width: in a 100 px button with 3 px frames, 90 px of text
        // starting at x = 10 ends at 100, beyond the inner edge at 97, although 94 px lie between
        // the frames.
        const int frames = button.BorderWidth();
        if (left < frames || left + needed > button.width() - frames)
            report(button, text, "wider", needed, button.width() - 2 * frames);
    }

    void checkButton(const QAbstractButton &button)
    {
        const QString text = button.text();
        if (text.isEmpty())
            return;
        checkElided(button, text);
        // The size hint of Qt's own buttons includes the style's padding and any icon, so it is
        // compared with the full width of the button.
        const int needed = button.sizeHint().width();
        if (needed > button.width())
            report(button, text, "wider", needed, button.width());
    }

    const QWidget &window;
    std::vector<Misfit> &found;
};

} // namespace

std::vector<Misfit> misfits(const QWidget &window)
{
    std::vector<Misfit> found;
    Walk walk(window, found);
    // findChildren does not return the window itself, so it is checked separately. Visibility is
    // asked relative to the window, which therefore need not be on screen; children that are
    // windows of their own are left out.
    walk.check(window);
    for (const QWidget *widget : window.findChildren<QWidget *>())
        if (widget->isVisibleTo(&window) && !widget->isWindow())
            walk.check(*widget);
    return found;
}

std::string describe(const std::vector<Misfit> &found)
{
    std::string lines;
    for (const Misfit &misfit : found) {
        lines += misfit.widget.toStdString() + ": \"" + misfit.text.toStdString() + "\" " + misfit.why.toStdString();
        // Elided texts carry zero for both numbers and so get no pixel counts.
        if (misfit.needed || misfit.given)
            lines += " (needs " + std::to_string(misfit.needed) + " px, has " + std::to_string(misfit.given) + ")";
        lines += '\n';
    }
    return lines;
}

} // namespace textfit
