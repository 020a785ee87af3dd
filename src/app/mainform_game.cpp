// The main window's side of the game: it forwards the window's events to the
// game core and carries out what the core asks of the screen.
#include "mainform.h"

#include "BoardPaintBox.h"
#include "Dialogs.h"
#include "FlatPanel.h"
#include "GameCore.h"
#include "GameSounds.h"
#include "Mydict.h"
#include "PictureBox.h"
#include "PictureButton.h"
#include "TileFaces.h"
#include "WholeTextLabel.h"
#include "WordSlot.h"

#include <QAction>
#include <QLabel>
#include <QTimer>
#include <system_error>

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
    connect(button_start, &PictureButton::clicked, this, [this] { core->button_startClick(); });
    connect(button_done, &PictureButton::clicked, this, [this] { core->button_doneClick(); });
    connect(button_clear, &PictureButton::clicked, this, [this] { core->button_clearClick(); });
    for (WordSlot *slot : image_word)
        connect(slot, &WordSlot::clicked, this, [this](WordSlot *clicked) { core->image_word12Click(clicked->hint().toInt()); });
    connect(paintbox_board, &BoardPaintBox::released, this,
            [this](Qt::MouseButton button, int x, int y) { core->paintbox_boardMouseUp(gameButton(button), x, y); });
    connect(paintbox_board, &BoardPaintBox::needsFullPaint, this, [this] { core->paintbox_boardPaint(); });
    connect(Timer2, &QTimer::timeout, this, [this] { core->Timer2Timer(); });
}

void Tmain::setTally(TallyRecorder &tally)
{
    core->setTally(tally);
}

void Tmain::drawTile(int code, int x, int y)
{
    paintbox_board->drawTile(code, x, y);
}

void Tmain::copyBackground(int x, int y)
{
    paintbox_board->copyBackgroundPatch(x, y);
}

void Tmain::showSlotTile(int slot, int code)
{
    WordSlot *target = image_word[slot - 1];
    target->setTag(code);
    target->showFace(faces->face(code, target->devicePixelRatioF()));
}

void Tmain::clearSlot(int slot)
{
    WordSlot *target = image_word[slot - 1];
    target->setTag(0);
    target->clearPicture();
}

void Tmain::setWordLabel(int n, const std::string &words)
{
    label_word[n - 1]->setWholeText(text(words));
}

void Tmain::setText(TextLabel label, const std::string &words)
{
    QLabel *target = nullptr;
    switch (label) {
    case TextLabel::label_name:
        target = label_name;
        break;
    case TextLabel::label_score:
        target = label_score;
        break;
    case TextLabel::label_timer:
        target = label_timer;
        break;
    case TextLabel::Label1:
        target = Label1;
        break;
    case TextLabel::label_score1:
        target = label_score1;
        break;
    case TextLabel::label_bestword:
        target = label_bestword;
        break;
    }
    target->setText(text(words));
}

// The bar keeps its left edge; the picture is cut off on the right.
void Tmain::setTimerBarWidth(int pixels)
{
    image_timer->resize(pixels, image_timer->height());
}

QWidget *Tmain::panelWidget(Panel panel) const
{
    switch (panel) {
    case Panel::panel_name:
        return panel_name;
    case Panel::panel_cleared:
        return panel_cleared;
    case Panel::panel_wait:
        return panel_wait;
    }
    return nullptr;
}

void Tmain::showPanel(Panel panel)
{
    showInFront(panelWidget(panel));
}

void Tmain::hidePanel(Panel panel)
{
    panelWidget(panel)->hide();
}

void Tmain::showSendScore()
{
    button_sendscore->show();
}

void Tmain::showMessage(const std::string &message)
{
    dialogs->showMessage(text(message));
}

std::string Tmain::playerName() const
{
    return name().toStdString();
}

void Tmain::start()
{
    Timer2->start();
}

void Tmain::stop()
{
    Timer2->stop();
}

// The player reads the Play Sounds check mark at every call, so a toggle
// counts from the very next sound.
void Tmain::playsounds(const std::string &sound)
{
    sounds->playsounds(sound);
}

// A read error of the word file must not cross the event loop: the word is
// refused, the dictionary closed (every later word is refused too) and the
// player told once.
bool Tmain::IsWord(const std::string &word)
{
    try {
        return spell->IsWord(word);
    } catch (const std::system_error &error) {
        spell->close();
        dialogs->showError(QStringLiteral("The word list can no longer be read (%1); every word is refused from now on.")
                               .arg(QString::fromLocal8Bit(error.what())));
        return false;
    }
}
