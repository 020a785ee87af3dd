#include "StartingBoard.h"

#include "CommandLine.h"
#include "GameCore.h"
#include "MainWindowSeams.h"
#include "TodayBoardController.h"

#include <cstdio>

void startAskedBoard(const CommandLine &line, WindowSeam &main, TodayBoardController &today)
{
    if (!line.boardProblem.isEmpty()) {
        main.showMessage(line.boardProblem.toStdString());
        return;
    }
    if (line.today)
        today.PlayTodaysBoard1Click();
    else if (line.board)
        main.game().playBoardNumber(*line.board);
    else
        return;
    if (const auto board = main.game().boardNumber()) {
        std::printf("quarnelsolo: playing board %u\n", unsigned(*board));
        std::fflush(stdout);
    }
}
