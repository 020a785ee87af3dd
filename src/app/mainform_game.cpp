// The main window's side of the game: it forwards the window's events to the
// game core and carries out what the core asks of the screen.
#include "mainform.h"

#include "BoardPaintBox.h"
#include "Decimal.h"
#include "Dialogs.h"
#include "FlatPanel.h"
#include "GameCore.h"
#include "NameEdit.h"
#include "PictureBox.h"
#include "PictureButton.h"
#include "ShrinkToFit.h"
#include "SpokenTiles.h"
#include "TileFaces.h"
#include "WholeTextLabel.h"
#include "WordSlot.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace {
MouseButton gameButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton:
        return MouseButton::right;
    case Qt::MiddleButton:
        return MouseButton::middle;
    default:
        return MouseButton::left;
    }
}

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}
} // namespace

void Tmain::connectGame()
{
    // Each click goes to the game core first; then controllers hear of it.
    connect(ui.button_start, &PictureButton::clicked, this, [this] {
        parts.core->button_startClick();
        emit windowEvents.startAsked();
    });
    connect(ui.button_done, &PictureButton::clicked, this, [this] {
        parts.core->button_doneClick();
        emit windowEvents.playChanged();
    });
    connect(ui.button_clear, &PictureButton::clicked, this, [this] {
        parts.core->button_clearClick();
        emit windowEvents.playChanged();
    });
    for (WordSlot *slot : ui.image_word)
        connect(slot, &WordSlot::clicked, this, [this](WordSlot *clicked) {
            parts.core->image_word12Click(decimal::parse<int>(clicked->hint().toStdString()).value_or(0));
            emit windowEvents.playChanged();
        });
    connect(ui.paintbox_board, &BoardPaintBox::released, this, [this](Qt::MouseButton button, int x, int y) {
        parts.core->paintbox_boardMouseUp(gameButton(button), x, y);
        emit windowEvents.playChanged();
    });
    connect(ui.paintbox_board, &BoardPaintBox::needsFullPaint, this, [this] { parts.core->paintbox_boardPaint(); });
}

// The game changes a cell before it draws it, so after each drawing the
// core's cells are what the board shows.
void Tmain::drawTile(int code, int x, int y)
{
    ui.paintbox_board->drawTile(code, x, y);
    describeBoard();
}

void Tmain::copyBackground(int x, int y)
{
    ui.paintbox_board->paintBackgroundPatch(x, y);
    describeBoard();
}

void Tmain::describeBoard()
{
    if (parts.core)
        ui.paintbox_board->describeTopTiles(spokenTopTiles(parts.core->board().cells()));
}

void Tmain::showSlotTile(int slot, int code)
{
    WordSlot *target = ui.image_word[slot - 1];
    target->setTag(code);
    target->showFace(faces->face(code, target->devicePixelRatioF()));
}

void Tmain::clearSlot(int slot)
{
    WordSlot *target = ui.image_word[slot - 1];
    target->setTag(0);
    target->clearPicture();
}

void Tmain::setWordLabel(int n, const std::string &words)
{
    ui.label_word[n - 1]->setWholeText(text(words));
}

void Tmain::setText(TextLabel label, const std::string &words)
{
    QLabel *target = nullptr;
    switch (label) {
    case TextLabel::label_name:
        target = ui.label_name;
        break;
    case TextLabel::label_score:
        target = ui.label_score;
        break;
    case TextLabel::label_timer:
        target = ui.label_timer;
        break;
    case TextLabel::Label1:
        target = ui.Label1;
        break;
    case TextLabel::label_score1:
        target = ui.label_score1;
        break;
    case TextLabel::label_bestword:
        target = ui.label_bestword;
        break;
    }
    target->setText(text(words));
}

// The bar keeps its left edge; the picture is cut off on the right.
void Tmain::setTimerBarWidth(int pixels)
{
    ui.image_timer->resize(pixels, ui.image_timer->height());
}

QWidget *Tmain::panelWidget(Panel panel) const
{
    switch (panel) {
    case Panel::panel_name:
        return ui.panel_name;
    case Panel::panel_cleared:
        return ui.panel_cleared;
    case Panel::panel_wait:
        return ui.panel_wait;
    }
    return nullptr;
}

// The game-over panel takes the focus in its name box, the first stop of its
// keyboard order.
void Tmain::showPanel(Panel panel)
{
    if (panel == Panel::panel_cleared)
        ui.label_note->clear();
    showInFront(panelWidget(panel));
    if (panel == Panel::panel_cleared)
        ui.edit_name->setFocus(Qt::OtherFocusReason);
}

void Tmain::hidePanel(Panel panel)
{
    hideKeepingFocus(panelWidget(panel));
}

void Tmain::showSendScore()
{
    ui.button_sendscore->show();
}

void Tmain::withdrawSendScore()
{
    hideKeepingFocus(ui.button_sendscore);
}

void Tmain::showMessage(const std::string &message)
{
    dialogs->showMessage(text(message));
}

std::string Tmain::playerName() const
{
    return name().toStdString();
}

bool Tmain::updateCheckWanted() const
{
#if QS_SELF_UPDATE
    return ui.updatecheck->isChecked();
#else
    return false;
#endif
}

QMenu &Tmain::menu(MenuPlace place)
{
    switch (place) {
    case MenuPlace::file:
        return *ui.file1;
    case MenuPlace::options:
        return *ui.Options1;
    case MenuPlace::view:
        return *ui.View1;
    case MenuPlace::help:
        break;
    }
    return *ui.Help1;
}

void Tmain::addStartShortcut(const QKeySequence &keys)
{
    QList<QKeySequence> startKeys = ui.StartGame1->shortcuts();
    startKeys.append(keys);
    ui.StartGame1->setShortcuts(startKeys);
}

QWidget &Tmain::boardSurface()
{
    return *ui.paintbox_board;
}

QWidget &Tmain::playArea()
{
    return *ui.panel_board1;
}

QWidget &Tmain::clientArea()
{
    return *centralWidget();
}

QWidget &Tmain::titleStrip()
{
    return *ui.panel_board;
}

QWidget &Tmain::gameOverPanel()
{
    return *ui.panel_cleared;
}

void Tmain::closeGameOverPanel()
{
    hideKeepingFocus(ui.panel_cleared);
}

void Tmain::setScoreName(const QString &name)
{
    ui.edit_name->setName(name);
}

void Tmain::showWaitPanel()
{
    showInFront(ui.panel_wait);
}

void Tmain::hideWaitPanel()
{
    hideKeepingFocus(ui.panel_wait);
}

bool Tmain::waitPanelShown() const
{
    return ui.panel_wait->isVisible();
}

void Tmain::setWaitCaption(const QString &text)
{
    ui.label_wait->setText(text);
    shrinktofit::label(*ui.label_wait);
}

QString Tmain::waitCaption() const
{
    return ui.label_wait->text();
}

#if QS_SELF_UPDATE
void Tmain::showUpdatePanel()
{
    showInFront(ui.panel_update);
}

void Tmain::hideUpdatePanel()
{
    hideKeepingFocus(ui.panel_update);
}

bool Tmain::updatePanelShown() const
{
    return ui.panel_update->isVisible();
}

void Tmain::showUpdateUnderWay()
{
    ui.button_updateyes->hide();
    ui.button_updatecancel->hide();
}

void Tmain::setUpdateStatus(const QString &text)
{
    ui.label_update->setText(text);
}

QString Tmain::updateStatus() const
{
    return ui.label_update->text();
}
#endif
