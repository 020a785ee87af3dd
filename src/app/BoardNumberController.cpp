#include "BoardNumberController.h"

#include "FixedPalette.h"
#include "FlatPanel.h"
#include "GameCore.h"
#include "Labels.h"
#include "MainLayout.h"
#include "UiFonts.h"
#include "WinColor.h"
#include "MainWindowSeams.h"
#include "TitleWidth.h"

#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>

namespace {
const char *const numberRange =
    QT_TRANSLATE_NOOP("BoardNumberController", "Board numbers are whole numbers from 0 to 4294967295.");
} // namespace

BoardNumberController::BoardNumberController(WindowSeam &window, GameOverSeam &gameOver, std::uint32_t runSeed,
                                             AskNumber ask)
    : QObject(nullptr), main(window), askNumber(std::move(ask))
{
    if (!askNumber) {
        askNumber = [this]() -> std::optional<QString> {
            QInputDialog dialog(&main.topWindow());
            dialog.setWindowTitle(tr("Play Board Number"));
            dialog.setLabelText(tr("Board number, 0 to 4294967295:"));
            // Wide enough that no window manager shortens the caption.
            dialog.setMinimumWidth(360);
            dialog.setPalette(fixedpalette::standard());
            titlewidth::fit(&dialog);
            if (dialog.exec() != QDialog::Accepted)
                return std::nullopt;
            return dialog.textValue();
        };
    }
    main.game().dealBoardNumbers(BoardNumbers(runSeed));

    QMenu &file = main.menu(MenuPlace::file);
    PlayBoardNumber1 = new QAction(tr("Play Board Number…"), &main.topWindow());
    PlayBoardNumber1->setObjectName(QStringLiteral("PlayBoardNumber1"));
    const QList<QAction *> items = file.actions();
    file.insertAction(items.size() > 1 ? items.at(1) : nullptr, PlayBoardNumber1); // after Start Game
    connect(PlayBoardNumber1, &QAction::triggered, this, &BoardNumberController::PlayBoardNumber1Click);

    label_boardnumber = makeLabel(&gameOver.gameOverPanel(), QStringLiteral("label_boardnumber"), QString(),
                                  uifonts::sans(12, true), winColor(palette::darkBlue));
    label_boardnumber->setAlignment(Qt::AlignCenter);
    label_boardnumber->setGeometry(mainlayout::gameover::boardNumber);
    numberShown = main.game().onWordAccepted([this](const PlayedTurn &) { showNumber(); });
}

void BoardNumberController::showNumber()
{
    const auto number = main.game().boardNumber();
    label_boardnumber->setText(number ? tr("Board Number %1").arg(*number) : QString());
}

void BoardNumberController::PlayBoardNumber1Click()
{
    const auto typed = askNumber();
    if (!typed)
        return;
    const auto number = parseBoardNumber(typed->toStdString());
    if (!number) {
        main.showMessage(tr(numberRange).toStdString());
        return;
    }
    main.game().playBoardNumber(*number);
    // Whatever follows a new game (the best word's line cleared, ...) follows this one too.
    emit main.events().startAsked();
}
