<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BoardNumberController</name>
    <message>
        <source>Board numbers are whole numbers from 0 to 4294967295.</source>
        <translation>Brettnummern sind ganze Zahlen von 0 bis 4294967295.</translation>
    </message>
    <message>
        <source>Play Board Number</source>
        <translation>Brettnummer spielen</translation>
    </message>
    <message>
        <source>Board number, 0 to 4294967295:</source>
        <translation>Brettnummer, 0 bis 4294967295:</translation>
    </message>
    <message>
        <source>Play Board Number…</source>
        <translation>Brettnummer spielen…</translation>
    </message>
    <message>
        <source>Board Number %1</source>
        <translation>Brettnummer %1</translation>
    </message>
</context>
<context>
    <name>BoardPaintBox</name>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>12 columns and 10 rows of letter tiles. Click the top tile of a column or type its letter to put it in the word; right-click or press Enter to submit the word. </source>
        <translation>12 Spalten und 10 Reihen Buchstabensteine. Klicke auf den obersten Stein einer Spalte oder tippe seinen Buchstaben, um ihn ins Wort zu legen; mit einem Rechtsklick oder der Eingabetaste schickst du das Wort ab. </translation>
    </message>
</context>
<context>
    <name>ChallengeController</name>
    <message>
        <source>CHALLENGE</source>
        <translation>DUELL</translation>
    </message>
    <message>
        <source>Copy a challenge on this board to the clipboard</source>
        <translation>Eine Herausforderung auf diesem Brett in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Challenge copied: paste it to a friend.</source>
        <translation>Herausforderung kopiert: Schick sie einem Freund.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Give only one of --board, --today, --race and one link.</source>
        <translation>Gib nur eines von --board, --today, --race und einem Link an.</translation>
    </message>
    <message>
        <source>--board needs a board number from 0 to 4294967295.</source>
        <translation>--board braucht eine Brettnummer von 0 bis 4294967295.</translation>
    </message>
    <message>
        <source> The game starts as usual.</source>
        <translation> Das Spiel beginnt wie gewohnt.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; names no board: a board link reads quarnelsolo:board/ and a number from 0 to 4294967295.</source>
        <translation>Der Link „%1“ nennt kein Brett: Ein Brett-Link lautet quarnelsolo:board/ und eine Zahl von 0 bis 4294967295.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; names no race: a race link reads quarnelsolo:race/ and a room&apos;s name such as amber-otter-482913.</source>
        <translation>Der Link „%1“ nennt kein Rennen: Ein Renn-Link lautet quarnelsolo:race/ und der Name eines Raums wie amber-otter-482913.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no room&apos;s name: a room is named as amber-otter-482913.</source>
        <translation>„%1“ ist kein Raumname: Ein Raum heißt etwa amber-otter-482913.</translation>
    </message>
</context>
<context>
    <name>DictionaryGuard</name>
    <message>
        <source>The word list can no longer be read (%1); every word is refused from now on.</source>
        <translation>Die Wortliste kann nicht mehr gelesen werden (%1); ab jetzt wird jedes Wort abgelehnt.</translation>
    </message>
    <message>
        <source>English.dic dictionary not found!</source>
        <translation>Die Wortliste English.dic wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>The word list copy %1 was changed while the game ran.</source>
        <translation>Die Kopie der Wortliste %1 wurde verändert, während das Spiel lief.</translation>
    </message>
    <message>
        <source>It could not be written again (%1), so the game goes on with the word list in memory.</source>
        <translation>Sie konnte nicht neu geschrieben werden (%1), daher spielt das Spiel mit der Wortliste im Speicher weiter.</translation>
    </message>
    <message>
        <source>It has been written again.</source>
        <translation>Sie wurde neu geschrieben.</translation>
    </message>
</context>
<context>
    <name>GameReviewController</name>
    <message>
        <source>Game Review</source>
        <translation>Spielrückblick</translation>
    </message>
    <message>
        <source>Show Best Word After Each Word</source>
        <translation>Bestes Wort nach jedem Wort zeigen</translation>
    </message>
    <message>
        <source>no word</source>
        <translation>kein Wort</translation>
    </message>
    <message>
        <source>Best for word %1: %2</source>
        <translation>Bestes für Wort %1: %2</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Es wurde noch kein Spiel beendet.</translation>
    </message>
    <message>
        <source>REVIEW</source>
        <translation>RÜCKBLICK</translation>
    </message>
</context>
<context>
    <name>GameReviewWindow</name>
    <message>
        <source>Quarnel Solo - Game Review</source>
        <translation>Quarnel Solo - Spielrückblick</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>Word %1: %2, %3 points, %4 seconds left. </source>
        <translation>Wort %1: %2, %3 Punkte, %4 Sekunden übrig. </translation>
    </message>
    <message>
        <source>Best word: %1, %2 points.</source>
        <translation>Bestes Wort: %1, %2 Punkte.</translation>
    </message>
    <message>
        <source>No word of the list could be played.</source>
        <translation>Kein Wort der Liste war spielbar.</translation>
    </message>
    <message>
        <source>Your total: %1    Best possible total: %2</source>
        <translation>Deine Summe: %1    Bestmögliche Summe: %2</translation>
    </message>
    <message>
        <source>Board Number %1    </source>
        <translation>Brettnummer %1    </translation>
    </message>
    <message>
        <source>no word</source>
        <translation>kein Wort</translation>
    </message>
    <message>
        <source>%1. %2
Best: %3</source>
        <translation>%1. %2
Bestes: %3</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Good Luck %1</source>
        <translation>Viel Glück, %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Zeit: %1</translation>
    </message>
    <message>
        <source>TOTAL SCORE: %1</source>
        <translation>GESAMTPUNKTE: %1</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>Your TOTAL SCORE: %1</source>
        <translation>Deine GESAMTPUNKTE: %1</translation>
    </message>
    <message>
        <source>Word must be at least three letters.</source>
        <translation>Ein Wort muss mindestens drei Buchstaben haben.</translation>
    </message>
    <message>
        <source>Error QuarnelSolo %1 - Contact Brisvane at %2</source>
        <translation>Fehler QuarnelSolo %1 – bitte wende dich an Brisvane: %2</translation>
    </message>
</context>
<context>
    <name>GameWindows</name>
    <message>
        <source>Another Quarnel Solo is running with these settings; its games and yours are both kept</source>
        <translation>Ein anderes Quarnel Solo läuft mit diesen Einstellungen; seine und deine Spiele werden beide behalten</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>The release&apos;s day, as QDate writes it: 15 December 2026.</extracomment>
        <translation>d. MMMM yyyy</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <translation>Version %1 - %2</translation>
    </message>
    <message>
        <source>Overview

Solo version of The Vexhall&apos;s popular game Quarnel. I figured this game 
would work great as a solo game so here it is!</source>
        <translation>Überblick

Die Solo-Version von Quarnel, dem beliebten Spiel aus The Vexhall. Ich dachte mir, 
das Spiel taugt auch prima für eine Person – und hier ist es!</translation>
    </message>
    <message>
        <source>Game Play

Click on the top tile of a column to place it in the word.

Right click on the board to submit the word or click the Enter button.

Click on a tile in the word to remove it from the word.

Click the Clear All button to clear the word.

The game ends after you create 10 words. After each word, the tiles are 
shifted up one spot and new tiles are added to the bottom of each column.</source>
        <translation>Spielablauf

Klicke auf den obersten Stein einer Spalte, um ihn ans Wort anzuhängen.

Klicke mit der rechten Maustaste aufs Brett oder auf EINGABE, um das Wort abzuschicken.

Klicke auf einen Stein im Wort, um ihn wieder herauszunehmen.

Klicke auf LEEREN, um das ganze Wort zu löschen.

Das Spiel endet nach 10 Wörtern. Nach jedem Wort rücken die Steine um einen 
Platz nach oben, und unten in jeder Spalte kommen neue Steine hinzu.</translation>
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
        <translation>Wertung

Für ein Wort bekommst du so viele Punkte, wie die Zahlen auf seinen Steinen 
zusammen ergeben.

Für längere Wörter gibt es außerdem einen Bonus:
  Wort mit 6 Buchstaben = +10
  Wort mit 7 Buchstaben = +15
  Wort mit 8 Buchstaben = +20
  Wort mit 9 Buchstaben = +25
  Wort mit 10 Buchstaben = +30
  Wort mit 11 Buchstaben = +40
  Wort mit 12 Buchstaben = +50

Dazu bekommst du so viele Punkte, wie noch Zeit übrig ist.

Am Ende des Spiels kannst du deine Punkte und dein bestes Wort an die 
Bestenliste schicken.</translation>
    </message>
    <message>
        <source>First release for Linux, written in C++ with Qt 6.</source>
        <translation>Erste Ausgabe für Linux, geschrieben in C++ mit Qt 6.</translation>
    </message>
    <message>
        <source>- The solo game: ten words a game, 25 seconds for each word and a bonus for words of six letters or more.</source>
        <translation>- Das Solospiel: zehn Wörter pro Spiel, 25 Sekunden für jedes Wort und ein Bonus für Wörter ab sechs Buchstaben.</translation>
    </message>
    <message>
        <source>- The built-in English word list.</source>
        <translation>- Die eingebaute englische Wortliste.</translation>
    </message>
    <message>
        <source>- The tally list with your local top ten, kept in a compressed file.</source>
        <translation>- Die Bilanz mit deinen eigenen zehn besten Spielen, in einer komprimierten Datei gespeichert.</translation>
    </message>
    <message>
        <source>- Eight sound effects, switched on and off with Options &gt; Play Sounds.</source>
        <translation>- Acht Soundeffekte, ein- und ausgeschaltet mit Optionen &gt; Töne abspielen.</translation>
    </message>
    <message>
        <source>- Help, About and Multiplayer windows; their links open in your web browser.</source>
        <translation>- Fenster für Hilfe, Info und Mehrspieler; ihre Links öffnen sich in deinem Webbrowser.</translation>
    </message>
    <message>
        <source>- Your name, the sound switch and the window&apos;s place are kept in a settings file. An installed game keeps it in ~/.config/quarnelsolo and the tally in ~/.local/state/quarnelsolo; a copy unpacked into a folder of its own keeps both beside the program; --config-dir names another folder for both.</source>
        <translation>- Dein Name, der Tonschalter und die Fensterposition stehen in einer Einstellungsdatei. Ein installiertes Spiel legt sie in ~/.config/quarnelsolo ab und die Bilanz in ~/.local/state/quarnelsolo; eine in einen eigenen Ordner entpackte Kopie legt beides neben das Programm; --config-dir nennt einen anderen Ordner für beides.</translation>
    </message>
    <message>
        <source>- SEND SCORE posts your result to the online high score list; HIGH SCORE and View High Score List show that list.</source>
        <translation>- PUNKTE SENDEN schickt dein Ergebnis an die Online-Bestenliste; BESTENLISTE und Bestenliste anzeigen zeigen diese Liste.</translation>
    </message>
    <message>
        <source>- Play with the keyboard: type a letter to take it, Tab to take it from the next column, Backspace to give it back, Enter to submit, Escape to clear, F2 for a new game.</source>
        <translation>- Spielen mit der Tastatur: Tippe einen Buchstaben, um ihn zu nehmen, Tab nimmt ihn aus der nächsten Spalte, Rücktaste gibt ihn zurück, Eingabe schickt das Wort ab, Esc leert es, F2 startet ein neues Spiel.</translation>
    </message>
    <message>
        <source>- Every game has a board number; File &gt; Play Board Number deals the same board again.</source>
        <translation>- Jedes Spiel hat eine Brettnummer; Datei &gt; Brettnummer spielen teilt dasselbe Brett noch einmal aus.</translation>
    </message>
    <message>
        <source>- File &gt; Play Today&apos;s Board (or quarnelsolo --today) deals the board of the day, the same for everyone (by the UTC date). Your first finished game on it goes to the day&apos;s list; later games on it are practice.</source>
        <translation>- Datei &gt; Brett des Tages spielen (oder quarnelsolo --today) teilt das Brett des Tages aus, für alle dasselbe (nach dem UTC-Datum). Dein erstes beendetes Spiel darauf kommt in die Tagesliste; spätere Spiele darauf sind Übung.</translation>
    </message>
    <message>
        <source>- CHALLENGE on the game-over panel copies a challenge for a friend: your score, a quarnelsolo:board/N link that opens the game on your board, and the board&apos;s page on the score server. quarnelsolo --board N does the same as the link.</source>
        <translation>- DUELL auf der Tafel am Spielende kopiert eine Herausforderung für einen Freund: deine Punkte, einen Link quarnelsolo:board/N, der das Spiel auf deinem Brett öffnet, und die Seite des Bretts auf dem Punkteserver. quarnelsolo --board N tut dasselbe wie der Link.</translation>
    </message>
    <message>
        <source>- SEND SCORE sends the record of your game too: the server replays it, marks the score as verified and tells you your place on the board.</source>
        <translation>- PUNKTE SENDEN schickt auch den Verlauf deines Spiels mit: Der Server spielt es nach, markiert die Punkte als geprüft und nennt dir deinen Platz auf dem Brett.</translation>
    </message>
    <message>
        <source>- View &gt; Game Review shows the best word that was possible on each of your turns.</source>
        <translation>- Ansicht &gt; Spielrückblick zeigt das beste Wort, das in jedem deiner Züge möglich war.</translation>
    </message>
    <message>
        <source>- Options &gt; Show Best Word After Each Word shows the best word of the board you just left.</source>
        <translation>- Optionen &gt; Bestes Wort nach jedem Wort zeigen zeigt das beste Wort des Bretts, das du gerade verlassen hast.</translation>
    </message>
    <message>
        <source>- Every panel and window works from the keyboard: Tab moves between its buttons, Return or Space presses one, Escape closes a window. Screen readers read the buttons, the review and the high score list.</source>
        <translation>- Jede Tafel und jedes Fenster lässt sich mit der Tastatur bedienen: Tab wechselt zwischen den Knöpfen, Eingabe oder Leertaste drückt einen, Esc schließt ein Fenster. Bildschirmleser lesen die Knöpfe, den Rückblick und die Bestenliste vor.</translation>
    </message>
    <message>
        <source>- With Options &gt; Automatically Check for Updates on, the game looks for a newer version when it starts and offers to install it; only an installer signed by us is run.</source>
        <translation>- Ist Optionen &gt; Automatisch nach Updates suchen eingeschaltet, sucht das Spiel beim Start nach einer neueren Version und bietet an, sie zu installieren; ausgeführt wird nur ein von uns signiertes Installationsprogramm.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Versionsgeschichte</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>Quarnel Solo is free software under the MIT License:</source>
        <translation>Quarnel Solo ist freie Software unter der MIT-Lizenz:</translation>
    </message>
    <message>
        <source>The English word list comes from the npm package word-list 4.1.0 by Sindre Sorhus, used under the MIT License:</source>
        <translation>Die englische Wortliste stammt aus dem npm-Paket word-list 4.1.0 von Sindre Sorhus und wird unter der MIT-Lizenz verwendet:</translation>
    </message>
</context>
<context>
    <name>HighScoreController</name>
    <message>
        <source>Posting Score, Please Wait</source>
        <translation>Sende Punkte, bitte warten</translation>
    </message>
    <message>
        <source>Posting Failed.</source>
        <translation>Senden fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>InstallProgressWindow</name>
    <message>
        <source>Installing Quarnel Solo %1...</source>
        <translation>Quarnel Solo %1 wird installiert...</translation>
    </message>
    <message>
        <source>Quarnel Solo Setup</source>
        <translation>Quarnel Solo - Installation</translation>
    </message>
</context>
<context>
    <name>RaceController</name>
    <message>
        <source>The result is on the race&apos;s standings and the board&apos;s page.</source>
        <translation>Das Ergebnis steht in der Rangliste des Rennens und auf der Seite des Bretts.</translation>
    </message>
    <message>
        <source>Race a Friend…</source>
        <translation>Gegen einen Freund antreten …</translation>
    </message>
    <message>
        <source>word %1 refused: out</source>
        <translation>Wort %1 abgelehnt: ausgeschieden</translation>
    </message>
    <message>
        <source>Word %1 was refused (%2): you are out of the race, and the game goes on as practice.</source>
        <translation>Wort %1 wurde abgelehnt (%2): Du bist aus dem Rennen ausgeschieden, das Spiel geht als Übung weiter.</translation>
    </message>
    <message>
        <source>Out of the race: this game was practice.</source>
        <translation>Aus dem Rennen ausgeschieden: Dieses Spiel war eine Übung.</translation>
    </message>
</context>
<context>
    <name>RaceCountdown</name>
    <message>
        <source>The race starts in %1.</source>
        <translation>Das Rennen beginnt in %1.</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Los!</translation>
    </message>
    <message>
        <source>GET READY</source>
        <translation>MACH DICH BEREIT</translation>
    </message>
</context>
<context>
    <name>RaceRefusal</name>
    <message>
        <source>The race server could not read the request.</source>
        <translation>Der Rennserver konnte die Anfrage nicht lesen.</translation>
    </message>
    <message>
        <source>The race does not take this name: use 1 to 10 characters.</source>
        <translation>Diesen Namen nimmt das Rennen nicht an: Verwende 1 bis 10 Zeichen.</translation>
    </message>
    <message>
        <source>The race server could not read the board number.</source>
        <translation>Der Rennserver konnte die Brettnummer nicht lesen.</translation>
    </message>
    <message>
        <source>The race server could not read this word.</source>
        <translation>Der Rennserver konnte dieses Wort nicht lesen.</translation>
    </message>
    <message>
        <source>The race server could not play this word on the board.</source>
        <translation>Der Rennserver konnte dieses Wort auf dem Brett nicht legen.</translation>
    </message>
    <message>
        <source>The race server did not see your ticket for this race.</source>
        <translation>Der Rennserver hat dein Ticket für dieses Rennen nicht erhalten.</translation>
    </message>
    <message>
        <source>Your ticket is not one of this race&apos;s.</source>
        <translation>Dein Ticket gehört nicht zu diesem Rennen.</translation>
    </message>
    <message>
        <source>Your ticket belongs to another racer.</source>
        <translation>Dein Ticket gehört einem anderen Teilnehmer.</translation>
    </message>
    <message>
        <source>Only the racer who opened the race can start it.</source>
        <translation>Nur wer das Rennen eröffnet hat, kann es starten.</translation>
    </message>
    <message>
        <source>There is no race of that name.</source>
        <translation>Ein Rennen mit diesem Namen gibt es nicht.</translation>
    </message>
    <message>
        <source>The race server has no such page.</source>
        <translation>Diese Seite gibt es auf dem Rennserver nicht.</translation>
    </message>
    <message>
        <source>The race server does not take this request here.</source>
        <translation>Der Rennserver nimmt diese Anfrage hier nicht an.</translation>
    </message>
    <message>
        <source>This race is no longer open.</source>
        <translation>Dieses Rennen ist nicht mehr offen.</translation>
    </message>
    <message>
        <source>This race is full.</source>
        <translation>Dieses Rennen ist voll.</translation>
    </message>
    <message>
        <source>A racer in this race already has this name; choose another.</source>
        <translation>Jemand in diesem Rennen hat schon diesen Namen; wähle einen anderen.</translation>
    </message>
    <message>
        <source>This race takes no more joins.</source>
        <translation>Diesem Rennen kann niemand mehr beitreten.</translation>
    </message>
    <message>
        <source>The race needs more racers before it can start.</source>
        <translation>Das Rennen braucht mehr Teilnehmer, bevor es starten kann.</translation>
    </message>
    <message>
        <source>The race has not started yet.</source>
        <translation>Das Rennen hat noch nicht begonnen.</translation>
    </message>
    <message>
        <source>The race is over.</source>
        <translation>Das Rennen ist vorbei.</translation>
    </message>
    <message>
        <source>You have left this race.</source>
        <translation>Du hast dieses Rennen verlassen.</translation>
    </message>
    <message>
        <source>You have played all your words in this race.</source>
        <translation>Du hast in diesem Rennen alle deine Wörter gespielt.</translation>
    </message>
    <message>
        <source>This word reached the race server out of turn.</source>
        <translation>Dieses Wort kam beim Rennserver außer der Reihe an.</translation>
    </message>
    <message>
        <source>This word differs from the one sent before for this turn.</source>
        <translation>Dieses Wort weicht von dem ab, das für diesen Zug schon gesendet wurde.</translation>
    </message>
    <message>
        <source>A rematch waits until the race has finished.</source>
        <translation>Eine Revanche gibt es erst, wenn das Rennen vorbei ist.</translation>
    </message>
    <message>
        <source>The rematch no longer takes you.</source>
        <translation>Der Revanche kannst du nicht mehr beitreten.</translation>
    </message>
    <message>
        <source>This race can take no more events.</source>
        <translation>Dieses Rennen kann keine weiteren Ereignisse mehr aufnehmen.</translation>
    </message>
    <message>
        <source>This race is already open twice for you.</source>
        <translation>Du hast dieses Rennen schon zweimal geöffnet.</translation>
    </message>
    <message>
        <source>The request was too large for the race server.</source>
        <translation>Die Anfrage war zu groß für den Rennserver.</translation>
    </message>
    <message>
        <source>Too many race requests from here; wait a minute.</source>
        <translation>Zu viele Rennanfragen von hier; warte eine Minute.</translation>
    </message>
    <message>
        <source>The race server is full; try again in a minute.</source>
        <translation>Der Rennserver ist voll; versuch es in einer Minute noch einmal.</translation>
    </message>
    <message>
        <source>This race has as many watchers as it can take.</source>
        <translation>Dieses Rennen hat schon so viele Zuschauer, wie es aufnehmen kann.</translation>
    </message>
    <message>
        <source>The race server cannot answer now; try again shortly.</source>
        <translation>Der Rennserver kann gerade nicht antworten; versuch es gleich noch einmal.</translation>
    </message>
</context>
<context>
    <name>RaceStrip</name>
    <message>
        <source>Race standings</source>
        <translation>Stand des Rennens</translation>
    </message>
    <message>
        <source>LIVE RACE</source>
        <translation>LIVE-RENNEN</translation>
    </message>
    <message>
        <source>%1 %2 points, %3 of %4 words.</source>
        <translation>%1 %2 Punkte, %3 von %4 Wörtern.</translation>
    </message>
    <message>
        <source>out</source>
        <translation>raus</translation>
    </message>
    <message>
        <source>away</source>
        <translation>weg</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fertig</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>bereit</translation>
    </message>
    <message>
        <source>, %1 points, %2 of %3 words</source>
        <translation>, %1 Punkte, %2 von %3 Wörtern</translation>
    </message>
    <message>
        <source>+word</source>
        <translation>+Wort</translation>
    </message>
    <message>
        <source>Race line: %1.</source>
        <translation>Verbindung zum Rennen: %1.</translation>
    </message>
    <message>
        <source>%1 is away, their line is down.</source>
        <translation>%1 ist weg, die Verbindung ist unterbrochen.</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1 ist zurück.</translation>
    </message>
</context>
<context>
    <name>RaceTexts</name>
    <message>
        <source>connecting…</source>
        <translation>verbinde …</translation>
    </message>
    <message>
        <source>reconnecting…</source>
        <translation>verbinde neu …</translation>
    </message>
    <message>
        <source>line closed</source>
        <translation>Verbindung beendet</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>clocks checked</source>
        <translation>Uhren geprüft</translation>
    </message>
    <message>
        <source>1 clock unchecked</source>
        <translation>1 Uhr ungeprüft</translation>
    </message>
    <message numerus="yes">
        <source>%n clocks unchecked</source>
        <translation>
            <numerusform>%n Uhr ungeprüft</numerusform>
            <numerusform>%n Uhren ungeprüft</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (du)</translation>
    </message>
    <message>
        <source>creator</source>
        <translation>eröffnet</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>bereit</translation>
    </message>
    <message>
        <source>not ready</source>
        <translation>nicht bereit</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n Punkt</numerusform>
            <numerusform>%n Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 words</source>
        <translation>%1 von %2 Wörtern</translation>
    </message>
    <message>
        <source>out</source>
        <translation>raus</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fertig</translation>
    </message>
    <message>
        <source>Waiting for a rival to join. Send them the invitation.</source>
        <translation>Warte, bis jemand beitritt. Schick die Einladung los.</translation>
    </message>
    <message>
        <source>Press START when everyone is in.</source>
        <translation>Drücke START, wenn alle da sind.</translation>
    </message>
    <message>
        <source>Waiting for the room&apos;s creator to start. Press READY when you are.</source>
        <translation>Warte, bis der Raum gestartet wird. Drücke BEREIT, wenn du so weit bist.</translation>
    </message>
    <message>
        <source>The race is about to start.</source>
        <translation>Das Rennen beginnt gleich.</translation>
    </message>
    <message>
        <source>The race is on.</source>
        <translation>Das Rennen läuft.</translation>
    </message>
    <message>
        <source>The race is over.</source>
        <translation>Das Rennen ist vorbei.</translation>
    </message>
    <message>
        <source>The room closed before a race was run.</source>
        <translation>Der Raum wurde geschlossen, bevor ein Rennen lief.</translation>
    </message>
    <message>
        <source>proved</source>
        <translation>geprüft</translation>
    </message>
    <message numerus="yes">
        <source>left after %n words</source>
        <translation>
            <numerusform>nach %n Wort ausgestiegen</numerusform>
            <numerusform>nach %n Wörtern ausgestiegen</numerusform>
        </translation>
    </message>
    <message>
        <source>word %1</source>
        <translation>Wort %1</translation>
    </message>
</context>
<context>
    <name>RaceWindow</name>
    <message>
        <source>Racers: %1.</source>
        <translation>Teilnehmer: %1.</translation>
    </message>
    <message>
        <source>Quarnel Solo - Race</source>
        <translation>Quarnel Solo - Rennen</translation>
    </message>
    <message>
        <source>Quarnel Solo Race</source>
        <translation>Quarnel-Solo-Rennen</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>SCHLIESSEN</translation>
    </message>
    <message>
        <source>Close the race window</source>
        <translation>Das Rennfenster schließen</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Dein Name:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>The name the other racers see, up to 10 characters</source>
        <translation>Der Name, den die anderen sehen, bis zu 10 Zeichen</translation>
    </message>
    <message>
        <source>Start a race</source>
        <translation>Ein Rennen starten</translation>
    </message>
    <message>
        <source>On a fresh board, dealt at random</source>
        <translation>Auf einem neuen, zufällig gegebenen Brett</translation>
    </message>
    <message>
        <source>On board number:</source>
        <translation>Auf Brettnummer:</translation>
    </message>
    <message>
        <source>Board number</source>
        <translation>Brettnummer</translation>
    </message>
    <message>
        <source>A board number from 0 to 4294967295</source>
        <translation>Eine Brettnummer von 0 bis 4294967295</translation>
    </message>
    <message>
        <source>CREATE RACE</source>
        <translation>RENNEN ERÖFFNEN</translation>
    </message>
    <message>
        <source>Open a race room for others to join</source>
        <translation>Einen Rennraum öffnen, dem andere beitreten können</translation>
    </message>
    <message>
        <source>Join a race</source>
        <translation>Einem Rennen beitreten</translation>
    </message>
    <message>
        <source>Room name or link:</source>
        <translation>Raumname oder Link:</translation>
    </message>
    <message>
        <source>Room name or link</source>
        <translation>Raumname oder Link</translation>
    </message>
    <message>
        <source>The room&apos;s name, such as amber-otter-482913, or its link</source>
        <translation>Der Name des Raums, etwa amber-otter-482913, oder sein Link</translation>
    </message>
    <message>
        <source>JOIN RACE</source>
        <translation>BEITRETEN</translation>
    </message>
    <message>
        <source>Join the room named above</source>
        <translation>Dem oben genannten Raum beitreten</translation>
    </message>
    <message>
        <source>COPY INVITATION</source>
        <translation>EINLADUNG KOPIEREN</translation>
    </message>
    <message>
        <source>Copy an invitation to this race to the clipboard</source>
        <translation>Eine Einladung zu diesem Rennen in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Start the race&apos;s countdown; needs two racers or more</source>
        <translation>Den Countdown des Rennens starten; braucht mindestens zwei Teilnehmer</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>BEREIT</translation>
    </message>
    <message>
        <source>Tell the room you are ready to race</source>
        <translation>Dem Raum sagen, dass du bereit bist</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Racer / word</source>
        <translation>Teilnehmer / Wort</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Secs</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>Proof</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Seconds left on the word&apos;s clock</source>
        <translation>Sekunden, die auf der Uhr des Worts übrig waren</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Rangliste</translation>
    </message>
    <message>
        <source>Every racer by place, each with their words</source>
        <translation>Alle Teilnehmer nach Platz, jeweils mit ihren Wörtern</translation>
    </message>
    <message>
        <source>REMATCH</source>
        <translation>REVANCHE</translation>
    </message>
    <message>
        <source>Race the same rivals again on a new board</source>
        <translation>Noch einmal gegen dieselben auf einem neuen Brett antreten</translation>
    </message>
    <message>
        <source>Start a race, or join one.</source>
        <translation>Starte ein Rennen oder tritt einem bei.</translation>
    </message>
    <message>
        <source>Room link %1</source>
        <translation>Raum-Link %1</translation>
    </message>
    <message>
        <source>This race&apos;s page</source>
        <translation>Seite dieses Rennens</translation>
    </message>
    <message>
        <source>Room %1</source>
        <translation>Raum %1</translation>
    </message>
    <message>
        <source>Room %1. %2 %3</source>
        <translation>Raum %1. %2 %3</translation>
    </message>
    <message>
        <source>Standings of %1</source>
        <translation>Rangliste von %1</translation>
    </message>
    <message>
        <source> A rematch is open: %1.</source>
        <translation> Eine Revanche ist offen: %1.</translation>
    </message>
    <message>
        <source>out</source>
        <translation>raus</translation>
    </message>
    <message>
        <source>✓ proved</source>
        <translation>✓ geprüft</translation>
    </message>
    <message>
        <source>✓ all</source>
        <translation>✓ alle</translation>
    </message>
    <message numerus="yes">
        <source>%n unchecked</source>
        <translation>
            <numerusform>%n ungeprüft</numerusform>
            <numerusform>%n ungeprüft</numerusform>
        </translation>
    </message>
    <message>
        <source>unchecked</source>
        <translation>ungeprüft</translation>
    </message>
    <message>
        <source>Board %1&apos;s page</source>
        <translation>Seite von Brett %1</translation>
    </message>
    <message>
        <source>%1 Final standings: %2.</source>
        <translation>%1 Endstand: %2.</translation>
    </message>
    <message>
        <source>Type your name first: the other racers see it.</source>
        <translation>Gib zuerst deinen Namen ein: Die anderen sehen ihn.</translation>
    </message>
    <message>
        <source>A board number is a whole number from 0 to 4294967295.</source>
        <translation>Eine Brettnummer ist eine ganze Zahl von 0 bis 4294967295.</translation>
    </message>
    <message>
        <source>That is no room&apos;s name: a room is named like amber-otter-482913.</source>
        <translation>Das ist kein Raumname: Ein Raum heißt etwa amber-otter-482913.</translation>
    </message>
    <message>
        <source>Invitation copied: paste it to a friend.</source>
        <translation>Einladung kopiert: Füge sie für einen Freund ein.</translation>
    </message>
</context>
<context>
    <name>ScoreClient</name>
    <message>
        <source>No answer from the high-score server.</source>
        <translation>Der Bestenlisten-Server antwortet nicht.</translation>
    </message>
    <message>
        <source>The high-score server&apos;s answer was too long.</source>
        <translation>Die Antwort des Bestenlisten-Servers war zu lang.</translation>
    </message>
    <message>
        <source>The high-score server sent a page that is not a high-score list.</source>
        <translation>Der Bestenlisten-Server hat eine Seite geschickt, die keine Bestenliste ist.</translation>
    </message>
    <message>
        <source>The high-score server answered with an error (HTTP %1).</source>
        <translation>Der Bestenlisten-Server hat mit einem Fehler geantwortet (HTTP %1).</translation>
    </message>
</context>
<context>
    <name>ScoreListView</name>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Best Word</source>
        <translation>Bestes Wort</translation>
    </message>
    <message>
        <source>Word Score</source>
        <translation>Wortpunkte</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>High score table</source>
        <translation>Tabelle der Bestenliste</translation>
    </message>
    <message>
        <source>Proved results only</source>
        <translation>Nur geprüfte Ergebnisse</translation>
    </message>
    <message>
        <source>No high-score list has arrived yet.</source>
        <translation>Es ist noch keine Bestenliste angekommen.</translation>
    </message>
</context>
<context>
    <name>ScoreRefusal</name>
    <message>
        <source>The score was sent incomplete; the server did not take it.</source>
        <translation>Die Punkte kamen unvollständig an; der Server hat sie nicht angenommen.</translation>
    </message>
    <message>
        <source>The score was sent garbled; the server did not take it.</source>
        <translation>Die Punkte kamen verstümmelt an; der Server hat sie nicht angenommen.</translation>
    </message>
    <message>
        <source>The list does not take this name; use 1 to 10 plain characters.</source>
        <translation>Diesen Namen nimmt die Liste nicht an; verwende 1 bis 10 einfache Zeichen.</translation>
    </message>
    <message>
        <source>The server could not read the date of this game.</source>
        <translation>Der Server konnte das Datum dieses Spiels nicht lesen.</translation>
    </message>
    <message>
        <source>The date of this game is not a real day.</source>
        <translation>Das Datum dieses Spiels ist kein echter Tag.</translation>
    </message>
    <message>
        <source>The best word of this game is not one the list can hold.</source>
        <translation>Das beste Wort dieses Spiels kann die Liste nicht aufnehmen.</translation>
    </message>
    <message>
        <source>The server does not know the best word of this game.</source>
        <translation>Der Server kennt das beste Wort dieses Spiels nicht.</translation>
    </message>
    <message>
        <source>The server could not read the best word&apos;s score.</source>
        <translation>Der Server konnte die Punkte des besten Worts nicht lesen.</translation>
    </message>
    <message>
        <source>The server could not read the game&apos;s score.</source>
        <translation>Der Server konnte die Punkte des Spiels nicht lesen.</translation>
    </message>
    <message>
        <source>The best word cannot score what was sent.</source>
        <translation>Das beste Wort kann die gesendeten Punkte nicht bringen.</translation>
    </message>
    <message>
        <source>No game with this best word can reach this score.</source>
        <translation>Kein Spiel mit diesem besten Wort kann diese Punktzahl erreichen.</translation>
    </message>
    <message>
        <source>The game&apos;s board and its record must be sent together.</source>
        <translation>Das Brett und der Verlauf des Spiels müssen zusammen gesendet werden.</translation>
    </message>
    <message>
        <source>A result for the day&apos;s board needs the game&apos;s board and record.</source>
        <translation>Ein Ergebnis für das Brett des Tages braucht das Brett und den Verlauf des Spiels.</translation>
    </message>
    <message>
        <source>The server could not read the board number of this game.</source>
        <translation>Der Server konnte die Brettnummer dieses Spiels nicht lesen.</translation>
    </message>
    <message>
        <source>The server could not read the record of this game.</source>
        <translation>Der Server konnte den Verlauf dieses Spiels nicht lesen.</translation>
    </message>
    <message>
        <source>The record of this game belongs to another board.</source>
        <translation>Der Verlauf dieses Spiels gehört zu einem anderen Brett.</translation>
    </message>
    <message>
        <source>The server replayed this game and could not play it through.</source>
        <translation>Der Server hat dieses Spiel nachgespielt und konnte es nicht zu Ende spielen.</translation>
    </message>
    <message>
        <source>The server replayed this game and found another best word.</source>
        <translation>Der Server hat dieses Spiel nachgespielt und ein anderes bestes Wort gefunden.</translation>
    </message>
    <message>
        <source>The server replayed this game and its best word scored otherwise.</source>
        <translation>Der Server hat dieses Spiel nachgespielt, und sein bestes Wort brachte andere Punkte.</translation>
    </message>
    <message>
        <source>The server replayed this game and found another total.</source>
        <translation>Der Server hat dieses Spiel nachgespielt und eine andere Gesamtpunktzahl gefunden.</translation>
    </message>
    <message>
        <source>The server could not read the day of this board.</source>
        <translation>Der Server konnte den Tag dieses Bretts nicht lesen.</translation>
    </message>
    <message>
        <source>A day&apos;s board counts only on its day and the day after.</source>
        <translation>Ein Brett des Tages zählt nur an seinem Tag und am Tag danach.</translation>
    </message>
    <message>
        <source>This game was not played on that day&apos;s board.</source>
        <translation>Dieses Spiel wurde nicht auf dem Brett dieses Tages gespielt.</translation>
    </message>
    <message>
        <source>The list keeps this name off; choose another name.</source>
        <translation>Diesen Namen lässt die Liste nicht zu; wähle einen anderen.</translation>
    </message>
    <message>
        <source>Too many scores sent from here; wait a minute and try again.</source>
        <translation>Von hier wurden zu viele Punkte gesendet; warte eine Minute und versuch es noch einmal.</translation>
    </message>
    <message>
        <source>The high-score server cannot store scores now; try again later.</source>
        <translation>Der Bestenlisten-Server kann gerade keine Punkte speichern; versuch es später noch einmal.</translation>
    </message>
    <message>
        <source>The high-score server has no such page.</source>
        <translation>Diese Seite gibt es auf dem Bestenlisten-Server nicht.</translation>
    </message>
    <message>
        <source>The high-score server does not take this request.</source>
        <translation>Der Bestenlisten-Server nimmt diese Anfrage nicht an.</translation>
    </message>
    <message>
        <source>The high-score server does not take a request with a body.</source>
        <translation>Der Bestenlisten-Server nimmt keine Anfrage mit Inhalt an.</translation>
    </message>
    <message>
        <source>The request was too long for the high-score server.</source>
        <translation>Die Anfrage war zu lang für den Bestenlisten-Server.</translation>
    </message>
    <message>
        <source>The request was too large for the high-score server.</source>
        <translation>Die Anfrage war zu groß für den Bestenlisten-Server.</translation>
    </message>
    <message>
        <source>The high-score server does not show this page here.</source>
        <translation>Der Bestenlisten-Server zeigt diese Seite hier nicht.</translation>
    </message>
    <message>
        <source>The download asked for more than the file holds.</source>
        <translation>Der Download verlangte mehr, als die Datei enthält.</translation>
    </message>
    <message>
        <source>The download asked for several parts at once.</source>
        <translation>Der Download verlangte mehrere Teile auf einmal.</translation>
    </message>
    <message>
        <source>The high-score server does not take this address.</source>
        <translation>Der Bestenlisten-Server nimmt diese Adresse nicht an.</translation>
    </message>
    <message>
        <source>The date of this game is not today&apos;s; check the computer&apos;s date.</source>
        <translation>Das Datum dieses Spiels ist nicht das heutige; prüfe das Datum des Computers.</translation>
    </message>
    <message>
        <source>This game is on its board&apos;s list already.</source>
        <translation>Dieses Spiel steht schon in der Liste seines Bretts.</translation>
    </message>
</context>
<context>
    <name>Tabout</name>
    <message>
        <source>Quarnel Solo - About</source>
        <translation>Quarnel Solo - Info</translation>
    </message>
    <message>
        <source>Programmed by the Quarnel Solo developers</source>
        <translation>Programmiert von den Quarnel-Solo-Entwicklern</translation>
    </message>
    <message>
        <source>Copyright 2026 -</source>
        <translation>Copyright 2026 -</translation>
    </message>
    <message>
        <source>the developers</source>
        <translation>die Entwickler</translation>
    </message>
    <message>
        <source>Free software under the MIT License.</source>
        <translation>Freie Software unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>Thelp</name>
    <message>
        <source>Quarnel Solo - Help File</source>
        <translation>Quarnel Solo - Hilfe</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Überblick</translation>
    </message>
    <message>
        <source>Game Play</source>
        <translation>Spielablauf</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright 2026 -</source>
        <translation>Copyright 2026 -</translation>
    </message>
    <message>
        <source>the developers</source>
        <translation>die Entwickler</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>Thighscore</name>
    <message>
        <source>Quarnel Solo - High Scores</source>
        <translation>Quarnel Solo - Bestenliste</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>Fetching the high-score list...</source>
        <translation>Die Bestenliste wird geladen...</translation>
    </message>
    <message>
        <source>The high-score list could not be fetched. Check the connection and try again.</source>
        <translation>Die Bestenliste konnte nicht geladen werden. Prüfe die Verbindung und versuche es noch einmal.</translation>
    </message>
</context>
<context>
    <name>Tmain</name>
    <message>
        <source>Enter Your Name</source>
        <translation>Gib deinen Namen ein</translation>
    </message>
    <message>
        <source>Welcome to Quarnel Solo</source>
        <translation>Willkommen bei Quarnel Solo</translation>
    </message>
    <message>
        <source>CLEAR ALL</source>
        <translation>LEEREN</translation>
    </message>
    <message>
        <source>Time: 0:00</source>
        <translation>Zeit: 0:00</translation>
    </message>
    <message>
        <source>ENTER</source>
        <translation>EINGABE</translation>
    </message>
    <message>
        <source>Quarnel Solo logo, link to %1</source>
        <translation>Logo von Quarnel Solo, Link zu %1</translation>
    </message>
    <message>
        <source>TOTAL SCORE: 0</source>
        <translation>GESAMTPUNKTE: 0</translation>
    </message>
    <message>
        <source>START GAME</source>
        <translation>SPIEL STARTEN</translation>
    </message>
    <message>
        <source>ENTER YOUR NAME</source>
        <translation>GIB DEINEN NAMEN EIN</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>SPIEL VORBEI</translation>
    </message>
    <message>
        <source>Your Score: </source>
        <translation>Deine Punkte: </translation>
    </message>
    <message>
        <source>Best Word: </source>
        <translation>Bestes Wort: </translation>
    </message>
    <message>
        <source>SEND SCORE</source>
        <translation>PUNKTE SENDEN</translation>
    </message>
    <message>
        <source>HIGH SCORE</source>
        <translation>BESTENLISTE</translation>
    </message>
    <message>
        <source>Posting Score, Please Wait......</source>
        <translation>Sende Punkte, bitte warten......</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>Would you like to update now?</source>
        <translation>Möchtest du jetzt aktualisieren?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Töne abspielen</translation>
    </message>
    <message>
        <source>Reset Screen Location</source>
        <translation>Fensterposition zurücksetzen</translation>
    </message>
    <message>
        <source>Change  Name</source>
        <translation>Namen ändern</translation>
    </message>
    <message>
        <source>Automatically Check for Updates</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Tally List</source>
        <translation>Bilanz</translation>
    </message>
    <message>
        <source>View High Score List</source>
        <translation>Bestenliste anzeigen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Check Out Multiplayer Quarnel!</source>
        <translation>Quarnel für mehrere Spieler entdecken!</translation>
    </message>
    <message>
        <source>Reset Window Size</source>
        <translation>Fenstergröße zurücksetzen</translation>
    </message>
</context>
<context>
    <name>Tmultiplayer</name>
    <message>
        <source>Quarnel Solo - Multiplayer</source>
        <translation>Quarnel Solo - Mehrspieler</translation>
    </message>
    <message>
        <source>If you enjoy this game, check out the multiplayer version at %1!</source>
        <translation>Gefällt dir das Spiel? Probier die Mehrspielerversion auf %1!</translation>
    </message>
    <message>
        <source>Click HERE to learn how to Play Quarnel against others in The Vexhall!</source>
        <translation>Klicke HIER und erfahre, wie du in The Vexhall Quarnel gegen andere spielst!</translation>
    </message>
    <message>
        <source>Multiplayer Quarnel, link to %1</source>
        <translation>Quarnel für mehrere Spieler, Link zu %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>TodayBoardController</name>
    <message>
        <source>Play Today&apos;s Board</source>
        <translation>Brett des Tages spielen</translation>
    </message>
    <message>
        <source>Today&apos;s Board, %1</source>
        <translation>Brett des Tages, %1</translation>
    </message>
    <message>
        <source>Today&apos;s Board, %1 (practice)</source>
        <translation>Brett des Tages, %1 (Übung)</translation>
    </message>
    <message>
        <source>The days already played are not known (%1); this game counts for the day.</source>
        <translation>Welche Tage schon gespielt sind, ist nicht bekannt (%1); dieses Spiel zählt für den Tag.</translation>
    </message>
    <message>
        <source>The day&apos;s board is not noted as played: %1</source>
        <translation>Das Brett des Tages ist nicht als gespielt vermerkt: %1</translation>
    </message>
</context>
<context>
    <name>Ttallylist</name>
    <message>
        <source>Quarnel Solo - Tally List</source>
        <translation>Quarnel Solo - Bilanz</translation>
    </message>
    <message>
        <source>YOUR TALLY LIST</source>
        <translation>DEINE BILANZ</translation>
    </message>
    <message>
        <source>Total Games:</source>
        <translation>Spiele insgesamt:</translation>
    </message>
    <message>
        <source>12 Letter Words:</source>
        <translation>Wörter mit 12 Buchstaben:</translation>
    </message>
    <message>
        <source>Highest Scoring Word:</source>
        <translation>Bestes Wort:</translation>
    </message>
    <message>
        <source>HIGH SCORES</source>
        <translation>BESTE SPIELE</translation>
    </message>
    <message>
        <source>RESET TALLY</source>
        <translation>ZURÜCKSETZEN</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Tally?</source>
        <translation>Willst du deine Bilanz wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>Unable to write to %1
%2</source>
        <translation>%1 kann nicht geschrieben werden
%2</translation>
    </message>
</context>
<context>
    <name>WordSlot</name>
    <message>
        <source>Word slot %1</source>
        <translation>Wortleisten-Feld %1</translation>
    </message>
</context>
</TS>
