#include "StartingBoard.h"

#include "CommandLine.h"
#include "GameCore.h"
#include "MainWindowSeams.h"
#include "TodayBoardController.h"

#include <QObject>
#include <cstdio>
#include <memory>

namespace {

void start(WindowSeam &main)
{
    main.game().StartGame1Click();
    emit main.events().startAsked();
}

} // namespace

void startAskedBoard(const CommandLine &line, WindowSeam &main, TodayBoardController &today)
{
    if (!line.boardProblem.isEmpty()) {
        main.showMessage(shownBoardProblem(line).toStdString());
        return;
    }
    std::optional<std::uint32_t> board = line.board;
    if (line.today)
        board = today.boardNumber();
    if (!board)
        return;
    main.game().chooseBoardNumber(*board);
    std::printf("quarnelsolo: playing board %u\n", unsigned(*board));
    std::fflush(stdout);
    // A friend's board is played under the friend's name: as at every start,
    // the name panel asks first, and closing it deals the board. Any other
    // start in the meantime (START GAME, F2) deals it as well, and then the
    // panel's next closing starts nothing.
    if (!main.namePanelShown()) {
        start(main);
        return;
    }
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = QObject::connect(&main.events(), &MainWindowEvents::namePanelClosed, &main.events(),
                             [&main, once, chosen = *board] {
                                 QObject::disconnect(*once);
                                 if (main.game().chosenBoardNumber() == chosen)
                                     start(main);
                             });
}
