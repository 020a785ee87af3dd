#pragma once
// The board the command line asks the first game to be dealt from: --board,
// a "quarnelsolo:board/N" link, or --today.

struct CommandLine;
class WindowSeam;
class TodayBoardController;

// Starts that game, or tells the player once what was wrong with the number
// or link and leaves the game to start as usual. A board started so is also
// named in one line on standard output ("quarnelsolo: playing board 4242"),
// for whoever started the game from a link to see.
void startAskedBoard(const CommandLine &line, WindowSeam &main, TodayBoardController &today);
