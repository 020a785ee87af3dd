#pragma once
// The board the command line asks the first game to be dealt from: --board,
// a "quarnelsolo:board/N" link, or --today.

struct CommandLine;
class WindowSeam;
class TodayBoardController;

// Deals that board to the first game, which starts once the player has
// closed the name panel (as every start asks for the name first), or at
// once when the panel is not shown. What was wrong with a number or link is
// told once instead, and the game starts as usual. A board chosen so is
// also named in one line on standard output ("quarnelsolo: playing board
// 4242"), for whoever started the game from a link to see.
void startAskedBoard(const CommandLine &line, WindowSeam &main, TodayBoardController &today);
