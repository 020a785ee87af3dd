#include "KeyboardPlayController.h"

#include "GameCore.h"
#include "KeyboardPlay.h"
#include "MainWindowSeams.h"
#include "PanelKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace {

// Frames the free top tile of each column that KeyboardPlay names; drawn over
// the board without taking its clicks.
class ColumnHints : public QWidget {
public:
    ColumnHints(QWidget *surface, const Board &cells, KeyboardPlay &keys) : QWidget(surface), play(keys), board(cells)
    {
        setObjectName(QStringLiteral("columnhints"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(surface->rect());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(70, 140, 255, 170), 2));
        for (int column : play.hintColumns()) {
            const auto cell = board.freeTop(column);
            if (!cell)
                continue;
            const int pitch = Board::cellPitch;
            painter.drawRoundedRect(
                QRectF((cell->column - 1) * pitch + 2, (cell->row - 1) * pitch + 2, pitch - 3, pitch - 3), 3, 3);
        }
    }

private:
    KeyboardPlay &play;
    const Board &board;
};

} // namespace

KeyboardPlayController::KeyboardPlayController(WindowSeam &window, PlayAreaSeam &playArea)
    : main(window), keys(std::make_unique<KeyboardPlay>(window.game(), playArea.speaker()))
{
    hints = new ColumnHints(&playArea.boardSurface(), window.game().board(), *keys);
    // The mouse changes the tops too; this comes after the game's own handlers.
    connect(&window.events(), &MainWindowEvents::playChanged, hints, [this] { hints->update(); });
    window.addStartShortcut(QKeySequence(Qt::Key_F2));
    qApp->installEventFilter(this);
}

KeyboardPlayController::~KeyboardPlayController()
{
    qApp->removeEventFilter(this);
}

bool KeyboardPlayController::inThisWindow(QObject *watched) const
{
    auto *widget = qobject_cast<QWidget *>(watched);
    return widget && widget->window() == &main.topWindow();
}

bool KeyboardPlayController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !inThisWindow(watched) || !main.game().playing())
        return false;
    // Only where the key first lands: one that a control left to its
    // parents (a name box's Return, which has just closed its panel and
    // moved the focus to the board) was the control's, not the game's.
    QWidget *focused = QApplication::focusWidget();
    if (watched != (focused ? static_cast<QObject *>(focused) : &main.topWindow()))
        return false;
    // A name box the player opened during the game (Change Name) keeps its
    // typing, and a panel's buttons their Return and Space.
    if (auto *edit = qobject_cast<QLineEdit *>(focused); edit && edit->isVisible())
        return false;
    if (panelkeys::keptByPanel(focused))
        return false;
    const bool used = handle(*static_cast<QKeyEvent *>(event));
    if (used && hints)
        hints->update();
    return used;
}

bool KeyboardPlayController::handle(const QKeyEvent &key)
{
    const Qt::KeyboardModifiers chord = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (chord != Qt::NoModifier)
        return false; // menu shortcuts
    switch (key.key()) {
    case Qt::Key_Tab:
        keys->nextColumn();
        return true;
    case Qt::Key_Backspace:
        keys->backspace();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        keys->enter();
        return true;
    case Qt::Key_Escape:
        keys->escape();
        return true;
    case Qt::Key_Space:
        // Not a game key; a button that Tab left focused must not take it
        // as a press (START GAME would end the game in play).
        return true;
    default:
        break;
    }
    const QString text = key.text();
    if (text.size() == 1 && text.at(0).isLetter() && text.at(0).unicode() < 128) {
        keys->typeLetter(static_cast<char>(text.at(0).unicode()));
        return true;
    }
    return false;
}
