#include "TitleWidth.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLayout>
#include <QSpacerItem>
#include <QWidget>

#include <algorithm>

namespace {
// The icon, the close, minimise and maximise buttons and the margins of
// common title bars, at the scale the application runs at.
constexpr int titleBarFurniture = 160;

// Fits its dialog once the dialog is polished on its way to the screen, by
// when every dialog has its layout; then goes.
class FitWhenLaidOut final : public QObject {
public:
    explicit FitWhenLaidOut(QWidget *dialog) : QObject(dialog) { dialog->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish) {
            auto *dialog = static_cast<QWidget *>(watched);
            dialog->removeEventFilter(this);
            if (dialog->layout())
                titlewidth::fit(dialog);
            else
                dialog->setMinimumWidth(titlewidth::needed(dialog->windowTitle()));
            deleteLater();
        }
        return false;
    }
};
} // namespace

namespace titlewidth {

int needed(const QString &title)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    const QFont application = QApplication::font();
    // Window managers commonly draw captions larger and bolder than the
    // application's text; measure for the larger of the two.
    if (application.pixelSize() > 0)
        font.setPixelSize(std::max(font.pixelSize(), application.pixelSize()) + 2);
    else
        font.setPointSizeF(std::max(font.pointSizeF(), application.pointSizeF()) + 1.5);
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + titleBarFurniture;
}

void fit(QWidget *dialog)
{
    QLayout *layout = dialog->layout();
    if (!layout) {
        // Some dialogs (an input dialog) make their layout only when shown.
        new FitWhenLaidOut(dialog);
        return;
    }
    // A spacer in the layout, not a minimum width on the dialog: layouts
    // that set the dialog's minimum size from their own (message boxes,
    // input dialogs) would undo that.
    auto *spacer = new QSpacerItem(needed(dialog->windowTitle()), 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    if (auto *grid = qobject_cast<QGridLayout *>(layout))
        grid->addItem(spacer, grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
    else
        layout->addItem(spacer);
    layout->invalidate();
}

} // namespace titlewidth
