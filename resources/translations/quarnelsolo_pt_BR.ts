<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BoardNumberController</name>
    <message>
        <source>Board numbers are whole numbers from 0 to 4294967295.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Board Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board number, 0 to 4294967295:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Board Number…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board Number %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChallengeController</name>
    <message>
        <source>CHALLENGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy a challenge on this board to the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Challenge copied: paste it to a friend.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>The release&apos;s day, as QDate writes it: 15 December 2026.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overview

Solo version of The Vexhall&apos;s popular game Quarnel. I figured this game 
would work great as a solo game so here it is!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Play

Click on the top tile of a column to place it in the word.

Right click on the board to submit the word or click the Enter button.

Click on a tile in the word to remove it from the word.

Click the Clear All button to clear the word.

The game ends after you create 10 words. After each word, the tiles are 
shifted up one spot and new tiles are added to the bottom of each column.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scoring

You receive points equal to the sum of the numbers listed on the tiles used in 
the word.

You can also receive a bonus for longer words.
  6 Letter Word = +10
  7 Letter Word = +15
  8 Letter Word = +20
  9 Letter Word = +25
  10 Letter Word = +30
  11 Letter Word = +40
  12 Letter Word = +50

You also receive points equal to the amount of time left.

At the end of the game, you can choose to send your score and your 
highest scoring word to the high score list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First release for Linux, written in C++ with Qt 6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- The solo game: ten words a game, 25 seconds for each word and a bonus for words of six letters or more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- The built-in English word list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- The tally list with your local top ten, kept in a compressed file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Eight sound effects, switched on and off with Options &gt; Play Sounds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Help, About and Multiplayer windows; their links open in your web browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Your name, the sound switch and the window&apos;s place are kept in a settings file. An installed game keeps it in ~/.config/quarnelsolo and the tally in ~/.local/state/quarnelsolo; a copy unpacked into a folder of its own keeps both beside the program; --config-dir names another folder for both.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- SEND SCORE posts your result to the online high score list; HIGH SCORE and View High Score List show that list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Play with the keyboard: type a letter to take it, Tab to take it from the next column, Backspace to give it back, Enter to submit, Escape to clear, F2 for a new game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Every game has a board number; File &gt; Play Board Number deals the same board again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- File &gt; Play Today&apos;s Board (or quarnelsolo --today) deals the board of the day, the same for everyone (by the UTC date). Your first finished game on it goes to the day&apos;s list; later games on it are practice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- CHALLENGE on the game-over panel copies a challenge for a friend: your score, a quarnelsolo:board/N link that opens the game on your board, and the board&apos;s page on the score server. quarnelsolo --board N does the same as the link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- SEND SCORE sends the record of your game too: the server replays it, marks the score as verified and tells you your place on the board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- View &gt; Game Review shows the best word that was possible on each of your turns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Options &gt; Show Best Word After Each Word shows the best word of the board you just left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Every panel and window works from the keyboard: Tab moves between its buttons, Return or Space presses one, Escape closes a window. Screen readers read the buttons, the review and the high score list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- With Options &gt; Automatically Check for Updates on, the game looks for a newer version when it starts and offers to install it; only an installer signed by us is run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarnel Solo is free software under the MIT License:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The English word list comes from the npm package word-list 4.1.0 by Sindre Sorhus, used under the MIT License:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstallProgressWindow</name>
    <message>
        <source>Installing Quarnel Solo %1...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RaceRefusal</name>
    <message>
        <source>The race server could not read the request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The race does not take this name: use 1 to 10 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The race server could not read the board number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The race server could not read this word.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The race server could not play this word on the board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The race server did not see your ticket for this race.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your ticket is not one of this race&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your ticket belongs to another racer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the racer who opened the race can start it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no race of that name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The race server has no such page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The race server does not take this request here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This race is no longer open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This race is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A racer in this race already has this name; choose another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This race takes no more joins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The race needs more racers before it can start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The race has not started yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The race is over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have left this race.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have played all your words in this race.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This word reached the race server out of turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This word differs from the one sent before for this turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A rematch waits until the race has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rematch no longer takes you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This race can take no more events.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This race is already open twice for you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request was too large for the race server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many race requests from here; wait a minute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The race server is full; try again in a minute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This race has as many watchers as it can take.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The race server cannot answer now; try again shortly.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScoreRefusal</name>
    <message>
        <source>The score was sent incomplete; the server did not take it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The score was sent garbled; the server did not take it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list does not take this name; use 1 to 10 plain characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server could not read the date of this game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date of this game is not a real day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best word of this game is not one the list can hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server does not know the best word of this game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server could not read the best word&apos;s score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server could not read the game&apos;s score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best word cannot score what was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No game with this best word can reach this score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game&apos;s board and its record must be sent together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A result for the day&apos;s board needs the game&apos;s board and record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server could not read the board number of this game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server could not read the record of this game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record of this game belongs to another board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server replayed this game and could not play it through.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server replayed this game and found another best word.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server replayed this game and its best word scored otherwise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server replayed this game and found another total.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server could not read the day of this board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A day&apos;s board counts only on its day and the day after.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game was not played on that day&apos;s board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list keeps this name off; choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many scores sent from here; wait a minute and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The high-score server cannot store scores now; try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The high-score server has no such page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The high-score server does not take this request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The high-score server does not take a request with a body.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request was too long for the high-score server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request was too large for the high-score server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The high-score server does not show this page here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download asked for more than the file holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download asked for several parts at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The high-score server does not take this address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date of this game is not today&apos;s; check the computer&apos;s date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game is on its board&apos;s list already.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tabout</name>
    <message>
        <source>Quarnel Solo - About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmed by the Quarnel Solo developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright 2026 -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software under the MIT License.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Thelp</name>
    <message>
        <source>Quarnel Solo - Help File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright 2026 -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Thighscore</name>
    <message>
        <source>Quarnel Solo - High Scores</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tmain</name>
    <message>
        <source>Enter Your Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Quarnel Solo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLEAR ALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time: 0:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENTER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarnel Solo logo, link to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTAL SCORE: 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>START GAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENTER YOUR NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Score: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Word: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEND SCORE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HIGH SCORE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posting Score, Please Wait......</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to update now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Screen Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change  Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tally List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View High Score List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Out Multiplayer Quarnel!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tmultiplayer</name>
    <message>
        <source>Quarnel Solo - Multiplayer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you enjoy this game, check out the multiplayer version at %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click HERE to learn how to Play Quarnel against others in The Vexhall!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplayer Quarnel, link to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodayBoardController</name>
    <message>
        <source>Play Today&apos;s Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s Board, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s Board, %1 (practice)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The days already played are not known (%1); this game counts for the day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The day&apos;s board is not noted as played: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ttallylist</name>
    <message>
        <source>Quarnel Solo - Tally List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YOUR TALLY LIST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Games:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 Letter Words:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest Scoring Word:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HIGH SCORES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESET TALLY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Tally?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
