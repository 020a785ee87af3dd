#include "GameReviewWindow.h"

#include "Accessible.h"
#include "Ascii.h"
#include "FixedPalette.h"
#include "KeyboardButton.h"
#include "PictureButton.h"
#include "Scoring.h"
#include "SecondaryWindow.h"
#include "UiFonts.h"
#include "WinColor.h"

#include <QPainter>
#include <QPolygon>

namespace {

constexpr int cell = 13; // pixels of one board cell in the small picture
constexpr int cardWidth = BoardCells::columns * cell + 16;
constexpr int cardHeight = BoardCells::rows * cell + 112;
constexpr int cardsPerRow = 5;
constexpr int margin = 12;
constexpr int headerHeight = 58;
constexpr int doneRow = 34;

// The text of a drawn part of the window, for screen readers; invisible
// until Tab gives it the focus, then framed.
class ReadingMark : public QWidget {
public:
    explicit ReadingMark(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        keyboardbutton::allowFocus(this);
        accessible::markAsText(this, QString());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!hasFocus())
            return;
        QPainter painter(this);
        keyboardbutton::drawFocusMark(painter, rect(), winColor(palette::darkBlue));
    }
};

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

} // namespace

GameReviewWindow::GameReviewWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("gamereview"));
    setWindowTitle(tr("Quarnel Solo - Game Review"));
    setFixedSize(2 * margin + cardsPerRow * cardWidth + (cardsPerRow - 1) * margin,
                 headerHeight + 2 * cardHeight + 2 * margin + doneRow);
    setPalette(fixedpalette::withFace(winColor(palette::cream)));
    setAutoFillBackground(true);

    header = new ReadingMark(this);
    header->setObjectName(QStringLiteral("review_header"));
    header->setGeometry(margin, 8, width() - 2 * margin, headerHeight - 16);
    for (std::size_t i = 0; i < turnMarks.size(); ++i) {
        const int index = static_cast<int>(i);
        turnMarks[i] = new ReadingMark(this);
        turnMarks[i]->setObjectName(QStringLiteral("review_turn%1").arg(index + 1));
        turnMarks[i]->setGeometry(margin + (index % cardsPerRow) * (cardWidth + margin),
                                  headerHeight + (index / cardsPerRow) * (cardHeight + margin), cardWidth, cardHeight);
    }
    button_done = new PictureButton(tr("DONE"), this);
    button_done->setObjectName(QStringLiteral("button_done"));
    button_done->setGeometry(width() - margin - 120, height() - doneRow + 2, 120, 24);
    connect(button_done, &PictureButton::clicked, this, &QWidget::hide);
    secondarywindow::actAsDialog(this, [this] { hide(); });
}

void GameReviewWindow::showReview(const GameReview &review)
{
    shown = review;
    header->setAccessibleName(headerText());
    for (std::size_t i = 0; i < turnMarks.size(); ++i) {
        const bool used = i < shown.turns.size();
        turnMarks[i]->setVisible(used);
        turnMarks[i]->setAccessibleName(used ? spokenTurn(static_cast<int>(i)) : QString());
    }
    update();
}

QString GameReviewWindow::spokenTurn(int index) const
{
    const ReviewedTurn &turn = shown.turns.at(static_cast<std::size_t>(index));
    QString spoken = tr("Word %1: %2, %3 points, %4 seconds left. ")
                         .arg(index + 1)
                         .arg(text(turn.played.word))
                         .arg(turn.played.score)
                         .arg(turn.played.secondsLeft);
    if (turn.best)
        spoken += tr("Best word: %1, %2 points.").arg(text(turn.best->word)).arg(turn.bestScore);
    else
        spoken += tr("No word of the list could be played.");
    return spoken;
}

QString GameReviewWindow::headerText() const
{
    QString header = tr("Your total: %1    Best possible total: %2").arg(shown.playerTotal).arg(shown.bestTotal);
    if (shown.boardNumber)
        header = tr("Board Number %1    ").arg(*shown.boardNumber) + header;
    return header;
}

QString GameReviewWindow::turnText(int index) const
{
    const ReviewedTurn &turn = shown.turns.at(static_cast<std::size_t>(index));
    const QString best = turn.best ? text(wordAndScore(turn.best->word, turn.bestScore)) : tr("no word");
    return tr("%1. %2\nBest: %3").arg(index + 1).arg(text(wordAndScore(turn.played.word, turn.played.score)), best);
}

void GameReviewWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(uifonts::sans(16, true));
    painter.setPen(winColor(palette::darkBlue));
    painter.drawText(QRect(margin, 8, width() - 2 * margin, headerHeight - 16), Qt::AlignCenter, headerText());
    for (std::size_t i = 0; i < shown.turns.size(); ++i) {
        const int index = static_cast<int>(i);
        const QPoint at(margin + (index % cardsPerRow) * (cardWidth + margin),
                        headerHeight + (index / cardsPerRow) * (cardHeight + margin));
        paintTurn(painter, shown.turns[i], index, at);
    }
}

void GameReviewWindow::paintTurn(QPainter &painter, const ReviewedTurn &turn, int index, QPoint at) const
{
    const QColor blue = winColor(palette::darkBlue);
    painter.setPen(blue);
    painter.setBrush(QColor(255, 255, 255, 120));
    painter.drawRoundedRect(QRect(at, QSize(cardWidth, cardHeight)), 4, 4);

    // The columns to take from, marked above the board.
    const QPoint board = at + QPoint(8, 18);
    const std::vector<Cell> lit = turn.best ? cellsTaken(turn.played.board, turn.best->columns) : std::vector<Cell>{};
    painter.setPen(Qt::NoPen);
    painter.setBrush(winColor(palette::red));
    for (const Cell &taken : lit) {
        const int middle = board.x() + (taken.column - 1) * cell + cell / 2;
        painter.drawPolygon(
            QPolygon({QPoint(middle - 4, at.y() + 7), QPoint(middle + 4, at.y() + 7), QPoint(middle, at.y() + 13)}));
    }

    // The board as the turn began; the best word's tiles lit.
    painter.setFont(uifonts::sans(9, true));
    for (int c = 1; c <= BoardCells::columns; ++c) {
        for (int r = 1; r <= BoardCells::rows; ++r) {
            const int code = turn.played.board[c][r];
            const QRect place(board.x() + (c - 1) * cell, board.y() + (r - 1) * cell, cell - 1, cell - 1);
            if (code == 0) {
                painter.fillRect(place, QColor(0, 0, 0, 18));
                continue;
            }
            const bool used = std::find(lit.begin(), lit.end(), Cell{c, r}) != lit.end();
            painter.fillRect(place, used ? QColor(255, 196, 40) : QColor(238, 226, 196));
            painter.setPen(used ? Qt::black : QColor(90, 80, 60));
            painter.drawText(place, Qt::AlignCenter, QString(QChar(ascii::capitalLetter(code))));
        }
    }

    // The best word as a row of tiles, in the order they are taken.
    if (turn.best) {
        const int letters = static_cast<int>(turn.best->word.size());
        const int left = at.x() + (cardWidth - letters * cell) / 2;
        const int top = board.y() + BoardCells::rows * cell + 6;
        for (int n = 0; n < letters; ++n) {
            const QRect place(left + n * cell, top, cell - 1, cell - 1);
            painter.fillRect(place, QColor(255, 196, 40));
            painter.setPen(Qt::black);
            painter.drawText(place, Qt::AlignCenter, QString(QChar(turn.best->word[static_cast<std::size_t>(n)])));
        }
    }

    painter.setPen(blue);
    painter.setFont(uifonts::sans(11, true));
    painter.drawText(QRect(at.x() + 4, board.y() + BoardCells::rows * cell + 6 + cell + 6, cardWidth - 8, 64),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, turnText(index));
}
