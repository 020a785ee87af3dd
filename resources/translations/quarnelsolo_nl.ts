<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>BoardNumberController</name>
    <message>
        <source>Board numbers are whole numbers from 0 to 4294967295.</source>
        <translation>Bordnummers zijn gehele getallen van 0 tot en met 4294967295.</translation>
    </message>
    <message>
        <source>Play Board Number</source>
        <translation>Bordnummer spelen</translation>
    </message>
    <message>
        <source>Board number, 0 to 4294967295:</source>
        <translation>Bordnummer, 0 tot 4294967295:</translation>
    </message>
    <message>
        <source>Play Board Number…</source>
        <translation>Bordnummer spelen…</translation>
    </message>
    <message>
        <source>Board Number %1</source>
        <translation>Bordnummer %1</translation>
    </message>
</context>
<context>
    <name>BoardPaintBox</name>
    <message>
        <source>Board</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>12 columns and 10 rows of letter tiles. Click the top tile of a column or type its letter to put it in the word; right-click or press Enter to submit the word. </source>
        <translation>12 kolommen en 10 rijen letterstenen. Klik op de bovenste steen van een kolom of typ de letter om hem in het woord te zetten; klik rechts of druk op Enter om het woord in te dienen. </translation>
    </message>
</context>
<context>
    <name>ChallengeController</name>
    <message>
        <source>CHALLENGE</source>
        <translation>UITDAGEN</translation>
    </message>
    <message>
        <source>Copy a challenge on this board to the clipboard</source>
        <translation>Een uitdaging op dit bord naar het klembord kopiëren</translation>
    </message>
    <message>
        <source>Challenge copied: paste it to a friend.</source>
        <translation>Uitdaging gekopieerd: stuur hem naar een vriend.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Give only one of --board, --today, --race and one link.</source>
        <translation>Geef maar één van --board, --today, --race en een link.</translation>
    </message>
    <message>
        <source>--board needs a board number from 0 to 4294967295.</source>
        <translation>--board heeft een bordnummer van 0 tot 4294967295 nodig.</translation>
    </message>
    <message>
        <source> The game starts as usual.</source>
        <translation> Het spel start zoals gewoonlijk.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; names no board: a board link reads quarnelsolo:board/ and a number from 0 to 4294967295.</source>
        <translation>De link &quot;%1&quot; wijst geen bord aan: een bordlink bestaat uit quarnelsolo:board/ en een getal van 0 tot 4294967295.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; names no race: a race link reads quarnelsolo:race/ and a room&apos;s name such as amber-otter-482913.</source>
        <translation>De link &quot;%1&quot; wijst geen race aan: een racelink bestaat uit quarnelsolo:race/ en de naam van een kamer, zoals amber-otter-482913.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no room&apos;s name: a room is named as amber-otter-482913.</source>
        <translation>&quot;%1&quot; is geen naam van een kamer: een kamer heet bijvoorbeeld amber-otter-482913.</translation>
    </message>
</context>
<context>
    <name>DictionaryGuard</name>
    <message>
        <source>The word list can no longer be read (%1); every word is refused from now on.</source>
        <translation>De woordenlijst kan niet meer gelezen worden (%1); vanaf nu wordt elk woord geweigerd.</translation>
    </message>
    <message>
        <source>English.dic dictionary not found!</source>
        <translation>Woordenboek English.dic niet gevonden!</translation>
    </message>
    <message>
        <source>The word list copy %1 was changed while the game ran.</source>
        <translation>De kopie van de woordenlijst %1 is tijdens het spel gewijzigd.</translation>
    </message>
    <message>
        <source>It could not be written again (%1), so the game goes on with the word list in memory.</source>
        <translation>Die kon niet opnieuw worden weggeschreven (%1), dus het spel gaat verder met de woordenlijst uit het geheugen.</translation>
    </message>
    <message>
        <source>It has been written again.</source>
        <translation>Die is opnieuw weggeschreven.</translation>
    </message>
</context>
<context>
    <name>GameReviewController</name>
    <message>
        <source>Game Review</source>
        <translation>Spelanalyse</translation>
    </message>
    <message>
        <source>Show Best Word After Each Word</source>
        <translation>Beste woord na elk woord tonen</translation>
    </message>
    <message>
        <source>no word</source>
        <translation>geen woord</translation>
    </message>
    <message>
        <source>Best for word %1: %2</source>
        <translation>Beste voor woord %1: %2</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Er is nog geen spel uitgespeeld.</translation>
    </message>
    <message>
        <source>REVIEW</source>
        <translation>ANALYSE</translation>
    </message>
</context>
<context>
    <name>GameReviewWindow</name>
    <message>
        <source>Quarnel Solo - Game Review</source>
        <translation>Quarnel Solo - Spelanalyse</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>KLAAR</translation>
    </message>
    <message>
        <source>Word %1: %2, %3 points, %4 seconds left. </source>
        <translation>Woord %1: %2, %3 punten, nog %4 seconden. </translation>
    </message>
    <message>
        <source>Best word: %1, %2 points.</source>
        <translation>Beste woord: %1, %2 punten.</translation>
    </message>
    <message>
        <source>No word of the list could be played.</source>
        <translation>Geen enkel woord uit de lijst kon gespeeld worden.</translation>
    </message>
    <message>
        <source>Your total: %1    Best possible total: %2</source>
        <translation>Jouw totaal: %1    Best mogelijke totaal: %2</translation>
    </message>
    <message>
        <source>Board Number %1    </source>
        <translation>Bordnummer %1    </translation>
    </message>
    <message>
        <source>no word</source>
        <translation>geen woord</translation>
    </message>
    <message>
        <source>%1. %2
Best: %3</source>
        <translation>%1. %2
Beste: %3</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Good Luck %1</source>
        <translation>Veel succes, %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Tijd: %1</translation>
    </message>
    <message>
        <source>TOTAL SCORE: %1</source>
        <translation>TOTALE SCORE: %1</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spel voorbij</translation>
    </message>
    <message>
        <source>Your TOTAL SCORE: %1</source>
        <translation>Jouw TOTALE SCORE: %1</translation>
    </message>
    <message>
        <source>Word must be at least three letters.</source>
        <translation>Een woord moet minstens drie letters hebben.</translation>
    </message>
    <message>
        <source>Error QuarnelSolo %1 - Contact Brisvane at %2</source>
        <translation>Fout QuarnelSolo %1 - Neem contact op met Brisvane via %2</translation>
    </message>
</context>
<context>
    <name>GameWindows</name>
    <message>
        <source>Another Quarnel Solo is running with these settings; its games and yours are both kept</source>
        <translation>Er draait nog een Quarnel Solo met deze instellingen; zijn spellen en de jouwe worden allebei bewaard</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>The release&apos;s day, as QDate writes it: 15 December 2026.</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <translation>Versie %1 - %2</translation>
    </message>
    <message>
        <source>Overview

Solo version of The Vexhall&apos;s popular game Quarnel. I figured this game 
would work great as a solo game so here it is!</source>
        <translation>Overzicht

Soloversie van het populaire spel Quarnel van The Vexhall. Ik dacht dat dit 
spel heel goed als solospel zou werken, dus hier is het!</translation>
    </message>
    <message>
        <source>Game Play

Click on the top tile of a column to place it in the word.

Right click on the board to submit the word or click the Enter button.

Click on a tile in the word to remove it from the word.

Click the Clear All button to clear the word.

The game ends after you create 10 words. After each word, the tiles are 
shifted up one spot and new tiles are added to the bottom of each column.</source>
        <translation>Spelverloop

Klik op de bovenste steen van een kolom om hem in het woord te zetten.

Klik met de rechtermuisknop op het bord om het woord in te dienen, of klik 
op de knop INVOEREN.

Klik op een steen in het woord om hem uit het woord te halen.

Klik op de knop WISSEN om het woord te wissen.

Het spel is afgelopen als je 10 woorden hebt gemaakt. Na elk woord schuiven 
de stenen één plek omhoog en komen er onderaan elke kolom nieuwe stenen bij.</translation>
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
        <translation>Puntentelling

Je krijgt evenveel punten als de som van de getallen op de stenen die je in 
het woord gebruikt.

Voor langere woorden kun je ook een bonus krijgen.
  Woord van 6 letters = +10
  Woord van 7 letters = +15
  Woord van 8 letters = +20
  Woord van 9 letters = +25
  Woord van 10 letters = +30
  Woord van 11 letters = +40
  Woord van 12 letters = +50

Je krijgt ook evenveel punten als de tijd die over is.

Aan het einde van het spel kun je ervoor kiezen je score en je woord met de 
hoogste score naar de topscorelijst te sturen.</translation>
    </message>
    <message>
        <source>First release for Linux, written in C++ with Qt 6.</source>
        <translation>Eerste uitgave voor Linux, geschreven in C++ met Qt 6.</translation>
    </message>
    <message>
        <source>- The solo game: ten words a game, 25 seconds for each word and a bonus for words of six letters or more.</source>
        <translation>- Het solospel: tien woorden per spel, 25 seconden per woord en een bonus voor woorden van zes letters of meer.</translation>
    </message>
    <message>
        <source>- The built-in English word list.</source>
        <translation>- De ingebouwde Engelse woordenlijst.</translation>
    </message>
    <message>
        <source>- The tally list with your local top ten, kept in a compressed file.</source>
        <translation>- De balans met je eigen top tien, bewaard in een gecomprimeerd bestand.</translation>
    </message>
    <message>
        <source>- Eight sound effects, switched on and off with Options &gt; Play Sounds.</source>
        <translation>- Acht geluidseffecten, aan en uit te zetten met Opties &gt; Geluid afspelen.</translation>
    </message>
    <message>
        <source>- Help, About and Multiplayer windows; their links open in your web browser.</source>
        <translation>- De vensters Help, Over en Multiplayer; hun links openen in je webbrowser.</translation>
    </message>
    <message>
        <source>- Your name, the sound switch and the window&apos;s place are kept in a settings file. An installed game keeps it in ~/.config/quarnelsolo and the tally in ~/.local/state/quarnelsolo; a copy unpacked into a folder of its own keeps both beside the program; --config-dir names another folder for both.</source>
        <translation>- Je naam, de geluidsschakelaar en de plek van het venster worden in een instellingenbestand bewaard. Een geïnstalleerd spel bewaart dat in ~/.config/quarnelsolo en de balans in ~/.local/state/quarnelsolo; een kopie die in een eigen map is uitgepakt, bewaart beide naast het programma; met --config-dir kies je een andere map voor beide.</translation>
    </message>
    <message>
        <source>- SEND SCORE posts your result to the online high score list; HIGH SCORE and View High Score List show that list.</source>
        <translation>- SCORE STUREN zet je resultaat op de online topscorelijst; TOPSCORES en Topscorelijst bekijken tonen die lijst.</translation>
    </message>
    <message>
        <source>- Play with the keyboard: type a letter to take it, Tab to take it from the next column, Backspace to give it back, Enter to submit, Escape to clear, F2 for a new game.</source>
        <translation>- Speel met het toetsenbord: typ een letter om hem te pakken, Tab om hem uit de volgende kolom te pakken, Backspace om hem terug te leggen, Enter om in te dienen, Escape om te wissen, F2 voor een nieuw spel.</translation>
    </message>
    <message>
        <source>- Every game has a board number; File &gt; Play Board Number deals the same board again.</source>
        <translation>- Elk spel heeft een bordnummer; Bestand &gt; Bordnummer spelen deelt hetzelfde bord opnieuw.</translation>
    </message>
    <message>
        <source>- File &gt; Play Today&apos;s Board (or quarnelsolo --today) deals the board of the day, the same for everyone (by the UTC date). Your first finished game on it goes to the day&apos;s list; later games on it are practice.</source>
        <translation>- Bestand &gt; Bord van vandaag spelen (of quarnelsolo --today) deelt het bord van de dag, voor iedereen hetzelfde (volgens de UTC-datum). Je eerste voltooide spel erop komt op de daglijst; latere spellen erop zijn oefening.</translation>
    </message>
    <message>
        <source>- CHALLENGE on the game-over panel copies a challenge for a friend: your score, a quarnelsolo:board/N link that opens the game on your board, and the board&apos;s page on the score server. quarnelsolo --board N does the same as the link.</source>
        <translation>- UITDAGEN op het eindpaneel kopieert een uitdaging voor een vriend: je score, een link quarnelsolo:board/N die het spel op jouw bord opent, en de pagina van het bord op de scoreserver. quarnelsolo --board N doet hetzelfde als de link.</translation>
    </message>
    <message>
        <source>- SEND SCORE sends the record of your game too: the server replays it, marks the score as verified and tells you your place on the board.</source>
        <translation>- SCORE STUREN stuurt ook het verloop van je spel mee: de server speelt het na, markeert de score als gecontroleerd en vertelt je op welke plaats je op het bord staat.</translation>
    </message>
    <message>
        <source>- View &gt; Game Review shows the best word that was possible on each of your turns.</source>
        <translation>- Weergave &gt; Spelanalyse toont bij elke beurt het beste woord dat mogelijk was.</translation>
    </message>
    <message>
        <source>- Options &gt; Show Best Word After Each Word shows the best word of the board you just left.</source>
        <translation>- Opties &gt; Beste woord na elk woord tonen laat het beste woord zien van het bord dat je net hebt verlaten.</translation>
    </message>
    <message>
        <source>- Every panel and window works from the keyboard: Tab moves between its buttons, Return or Space presses one, Escape closes a window. Screen readers read the buttons, the review and the high score list.</source>
        <translation>- Elk paneel en venster werkt met het toetsenbord: Tab gaat van knop naar knop, Return of spatie drukt er een in, Escape sluit een venster. Schermlezers lezen de knoppen, de analyse en de topscorelijst voor.</translation>
    </message>
    <message>
        <source>- With Options &gt; Automatically Check for Updates on, the game looks for a newer version when it starts and offers to install it; only an installer signed by us is run.</source>
        <translation>- Staat Opties &gt; Automatisch op updates controleren aan, dan zoekt het spel bij het starten naar een nieuwere versie en biedt het aan die te installeren; alleen een installatieprogramma dat wij hebben ondertekend, wordt uitgevoerd.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Licentieovereenkomst</translation>
    </message>
    <message>
        <source>Quarnel Solo is free software under the MIT License:</source>
        <translation>Quarnel Solo is vrije software onder de MIT-licentie:</translation>
    </message>
    <message>
        <source>The English word list comes from the npm package word-list 4.1.0 by Sindre Sorhus, used under the MIT License:</source>
        <translation>De Engelse woordenlijst komt uit het npm-pakket word-list 4.1.0 van Sindre Sorhus, gebruikt onder de MIT-licentie:</translation>
    </message>
</context>
<context>
    <name>HighScoreController</name>
    <message>
        <source>Posting Score, Please Wait</source>
        <translation>Score versturen, momentje</translation>
    </message>
    <message>
        <source>Posting Failed.</source>
        <translation>Versturen mislukt.</translation>
    </message>
</context>
<context>
    <name>InstallProgressWindow</name>
    <message>
        <source>Installing Quarnel Solo %1...</source>
        <translation>Quarnel Solo %1 wordt geïnstalleerd...</translation>
    </message>
    <message>
        <source>Quarnel Solo Setup</source>
        <translation>Quarnel Solo installeren</translation>
    </message>
</context>
<context>
    <name>RaceController</name>
    <message>
        <source>The result is on the race&apos;s standings and the board&apos;s page.</source>
        <translation>De uitslag staat in de stand van de race en op de pagina van het bord.</translation>
    </message>
    <message>
        <source>Race a Friend…</source>
        <translation>Race tegen een vriend…</translation>
    </message>
    <message>
        <source>word %1 refused: out</source>
        <translation>woord %1 geweigerd: uit</translation>
    </message>
    <message>
        <source>Word %1 was refused (%2): you are out of the race, and the game goes on as practice.</source>
        <translation>Woord %1 is geweigerd (%2): je ligt uit de race en het spel gaat verder als oefening.</translation>
    </message>
    <message>
        <source>Out of the race: this game was practice.</source>
        <translation>Uit de race: dit spel was een oefening.</translation>
    </message>
</context>
<context>
    <name>RaceCountdown</name>
    <message>
        <source>The race starts in %1.</source>
        <translation>De race begint over %1.</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Af!</translation>
    </message>
    <message>
        <source>GET READY</source>
        <translation>KLAAR VOOR DE START</translation>
    </message>
</context>
<context>
    <name>RaceRefusal</name>
    <message>
        <source>The race server could not read the request.</source>
        <translation>De raceserver kon het verzoek niet lezen.</translation>
    </message>
    <message>
        <source>The race does not take this name: use 1 to 10 characters.</source>
        <translation>Deze naam kan niet meedoen aan de race: gebruik 1 tot 10 tekens.</translation>
    </message>
    <message>
        <source>The race server could not read the board number.</source>
        <translation>De raceserver kon het bordnummer niet lezen.</translation>
    </message>
    <message>
        <source>The race server could not read this word.</source>
        <translation>De raceserver kon dit woord niet lezen.</translation>
    </message>
    <message>
        <source>The race server could not play this word on the board.</source>
        <translation>De raceserver kon dit woord niet op het bord spelen.</translation>
    </message>
    <message>
        <source>The race server did not see your ticket for this race.</source>
        <translation>De raceserver heeft je ticket voor deze race niet ontvangen.</translation>
    </message>
    <message>
        <source>Your ticket is not one of this race&apos;s.</source>
        <translation>Je ticket hoort niet bij deze race.</translation>
    </message>
    <message>
        <source>Your ticket belongs to another racer.</source>
        <translation>Je ticket is van een andere deelnemer.</translation>
    </message>
    <message>
        <source>Only the racer who opened the race can start it.</source>
        <translation>Alleen de deelnemer die de race heeft geopend, kan hem starten.</translation>
    </message>
    <message>
        <source>There is no race of that name.</source>
        <translation>Er is geen race met die naam.</translation>
    </message>
    <message>
        <source>The race server has no such page.</source>
        <translation>De raceserver heeft deze pagina niet.</translation>
    </message>
    <message>
        <source>The race server does not take this request here.</source>
        <translation>De raceserver neemt dit verzoek hier niet aan.</translation>
    </message>
    <message>
        <source>This race is no longer open.</source>
        <translation>Deze race is niet meer open.</translation>
    </message>
    <message>
        <source>This race is full.</source>
        <translation>Deze race is vol.</translation>
    </message>
    <message>
        <source>A racer in this race already has this name; choose another.</source>
        <translation>Een deelnemer aan deze race heeft deze naam al; kies een andere.</translation>
    </message>
    <message>
        <source>This race takes no more joins.</source>
        <translation>Deze race laat geen nieuwe deelnemers meer toe.</translation>
    </message>
    <message>
        <source>The race needs more racers before it can start.</source>
        <translation>De race heeft meer deelnemers nodig voordat hij kan beginnen.</translation>
    </message>
    <message>
        <source>The race has not started yet.</source>
        <translation>De race is nog niet begonnen.</translation>
    </message>
    <message>
        <source>The race is over.</source>
        <translation>De race is afgelopen.</translation>
    </message>
    <message>
        <source>You have left this race.</source>
        <translation>Je hebt deze race verlaten.</translation>
    </message>
    <message>
        <source>You have played all your words in this race.</source>
        <translation>Je hebt al je woorden in deze race gespeeld.</translation>
    </message>
    <message>
        <source>This word reached the race server out of turn.</source>
        <translation>Dit woord kwam buiten de beurt bij de raceserver aan.</translation>
    </message>
    <message>
        <source>This word differs from the one sent before for this turn.</source>
        <translation>Dit woord verschilt van het woord dat eerder voor deze beurt is gestuurd.</translation>
    </message>
    <message>
        <source>A rematch waits until the race has finished.</source>
        <translation>Een revanche kan pas als de race is afgelopen.</translation>
    </message>
    <message>
        <source>The rematch no longer takes you.</source>
        <translation>Je kunt niet meer aan de revanche meedoen.</translation>
    </message>
    <message>
        <source>This race can take no more events.</source>
        <translation>Deze race kan geen gebeurtenissen meer verwerken.</translation>
    </message>
    <message>
        <source>This race is already open twice for you.</source>
        <translation>Je hebt deze race al twee keer open.</translation>
    </message>
    <message>
        <source>The request was too large for the race server.</source>
        <translation>Het verzoek was te groot voor de raceserver.</translation>
    </message>
    <message>
        <source>Too many race requests from here; wait a minute.</source>
        <translation>Te veel raceverzoeken vanaf hier; wacht een minuut.</translation>
    </message>
    <message>
        <source>The race server is full; try again in a minute.</source>
        <translation>De raceserver is vol; probeer het over een minuut opnieuw.</translation>
    </message>
    <message>
        <source>This race has as many watchers as it can take.</source>
        <translation>Deze race heeft al zoveel toeschouwers als hij aankan.</translation>
    </message>
    <message>
        <source>The race server cannot answer now; try again shortly.</source>
        <translation>De raceserver kan nu niet antwoorden; probeer het zo opnieuw.</translation>
    </message>
</context>
<context>
    <name>RaceStrip</name>
    <message>
        <source>Race standings</source>
        <translation>Stand van de race</translation>
    </message>
    <message>
        <source>LIVE RACE</source>
        <translation>LIVE RACE</translation>
    </message>
    <message>
        <source>%1 %2 points, %3 of %4 words.</source>
        <translation>%1 %2 punten, %3 van %4 woorden.</translation>
    </message>
    <message>
        <source>out</source>
        <translation>uit</translation>
    </message>
    <message>
        <source>away</source>
        <translation>afwezig</translation>
    </message>
    <message>
        <source>done</source>
        <translation>klaar</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>gereed</translation>
    </message>
    <message>
        <source>, %1 points, %2 of %3 words</source>
        <translation>, %1 punten, %2 van %3 woorden</translation>
    </message>
    <message>
        <source>+word</source>
        <translation>+woord</translation>
    </message>
    <message>
        <source>Race line: %1.</source>
        <translation>Verbinding met de race: %1.</translation>
    </message>
    <message>
        <source>%1 is away, their line is down.</source>
        <translation>%1 is afwezig, de verbinding is weg.</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1 is terug.</translation>
    </message>
</context>
<context>
    <name>RaceTexts</name>
    <message>
        <source>connecting…</source>
        <translation>verbinden…</translation>
    </message>
    <message>
        <source>reconnecting…</source>
        <translation>opnieuw verbinden…</translation>
    </message>
    <message>
        <source>line closed</source>
        <translation>verbinding gesloten</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>clocks checked</source>
        <translation>klokken gecontroleerd</translation>
    </message>
    <message>
        <source>1 clock unchecked</source>
        <translation>1 klok niet gecontroleerd</translation>
    </message>
    <message numerus="yes">
        <source>%n clocks unchecked</source>
        <translation>
            <numerusform>%n klok niet gecontroleerd</numerusform>
            <numerusform>%n klokken niet gecontroleerd</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (jij)</translation>
    </message>
    <message>
        <source>creator</source>
        <translation>maker</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>gereed</translation>
    </message>
    <message>
        <source>not ready</source>
        <translation>niet gereed</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n punt</numerusform>
            <numerusform>%n punten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 words</source>
        <translation>%1 van %2 woorden</translation>
    </message>
    <message>
        <source>out</source>
        <translation>uit</translation>
    </message>
    <message>
        <source>done</source>
        <translation>klaar</translation>
    </message>
    <message>
        <source>Waiting for a rival to join. Send them the invitation.</source>
        <translation>Wachten tot er een tegenstander meedoet. Stuur de uitnodiging.</translation>
    </message>
    <message>
        <source>Press START when everyone is in.</source>
        <translation>Druk op STARTEN als iedereen binnen is.</translation>
    </message>
    <message>
        <source>Waiting for the room&apos;s creator to start. Press READY when you are.</source>
        <translation>Wachten tot de maker van de kamer start. Druk op GEREED als jij zover bent.</translation>
    </message>
    <message>
        <source>The race is about to start.</source>
        <translation>De race gaat zo beginnen.</translation>
    </message>
    <message>
        <source>The race is on.</source>
        <translation>De race is begonnen.</translation>
    </message>
    <message>
        <source>The race is over.</source>
        <translation>De race is voorbij.</translation>
    </message>
    <message>
        <source>The room closed before a race was run.</source>
        <translation>De kamer is gesloten voordat er een race is gereden.</translation>
    </message>
    <message>
        <source>proved</source>
        <translation>gecontroleerd</translation>
    </message>
    <message numerus="yes">
        <source>left after %n words</source>
        <translation>
            <numerusform>gestopt na %n woord</numerusform>
            <numerusform>gestopt na %n woorden</numerusform>
        </translation>
    </message>
    <message>
        <source>word %1</source>
        <translation>woord %1</translation>
    </message>
</context>
<context>
    <name>RaceWindow</name>
    <message>
        <source>Racers: %1.</source>
        <translation>Deelnemers: %1.</translation>
    </message>
    <message>
        <source>Quarnel Solo - Race</source>
        <translation>Quarnel Solo - Race</translation>
    </message>
    <message>
        <source>Quarnel Solo Race</source>
        <translation>Quarnel Solo Race</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>SLUITEN</translation>
    </message>
    <message>
        <source>Close the race window</source>
        <translation>Het racevenster sluiten</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Je naam:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Je naam</translation>
    </message>
    <message>
        <source>The name the other racers see, up to 10 characters</source>
        <translation>De naam die de andere deelnemers zien, hoogstens 10 tekens</translation>
    </message>
    <message>
        <source>Start a race</source>
        <translation>Een race starten</translation>
    </message>
    <message>
        <source>On a fresh board, dealt at random</source>
        <translation>Op een nieuw, willekeurig bord</translation>
    </message>
    <message>
        <source>On board number:</source>
        <translation>Op bordnummer:</translation>
    </message>
    <message>
        <source>Board number</source>
        <translation>Bordnummer</translation>
    </message>
    <message>
        <source>A board number from 0 to 4294967295</source>
        <translation>Een bordnummer van 0 tot 4294967295</translation>
    </message>
    <message>
        <source>CREATE RACE</source>
        <translation>RACE MAKEN</translation>
    </message>
    <message>
        <source>Open a race room for others to join</source>
        <translation>Een racekamer openen waar anderen kunnen meedoen</translation>
    </message>
    <message>
        <source>Join a race</source>
        <translation>Meedoen aan een race</translation>
    </message>
    <message>
        <source>Room name or link:</source>
        <translation>Kamernaam of link:</translation>
    </message>
    <message>
        <source>Room name or link</source>
        <translation>Kamernaam of link</translation>
    </message>
    <message>
        <source>The room&apos;s name, such as amber-otter-482913, or its link</source>
        <translation>De naam van de kamer, zoals amber-otter-482913, of de link</translation>
    </message>
    <message>
        <source>JOIN RACE</source>
        <translation>MEEDOEN</translation>
    </message>
    <message>
        <source>Join the room named above</source>
        <translation>Meedoen in de kamer hierboven</translation>
    </message>
    <message>
        <source>COPY INVITATION</source>
        <translation>UITNODIGING KOPIËREN</translation>
    </message>
    <message>
        <source>Copy an invitation to this race to the clipboard</source>
        <translation>Een uitnodiging voor deze race naar het klembord kopiëren</translation>
    </message>
    <message>
        <source>START</source>
        <translation>STARTEN</translation>
    </message>
    <message>
        <source>Start the race&apos;s countdown; needs two racers or more</source>
        <translation>Het aftellen van de race starten; daarvoor zijn minstens twee deelnemers nodig</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>GEREED</translation>
    </message>
    <message>
        <source>Tell the room you are ready to race</source>
        <translation>De kamer laten weten dat je klaar bent om te racen</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Racer / word</source>
        <translation>Deelnemer / woord</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Secs</source>
        <translation>Sec.</translation>
    </message>
    <message>
        <source>Proof</source>
        <translation>Controle</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Klok</translation>
    </message>
    <message>
        <source>Seconds left on the word&apos;s clock</source>
        <translation>Seconden die nog op de klok van het woord staan</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Every racer by place, each with their words</source>
        <translation>Alle deelnemers op volgorde van plaats, elk met hun woorden</translation>
    </message>
    <message>
        <source>REMATCH</source>
        <translation>REVANCHE</translation>
    </message>
    <message>
        <source>Race the same rivals again on a new board</source>
        <translation>Nog eens tegen dezelfde tegenstanders racen op een nieuw bord</translation>
    </message>
    <message>
        <source>Start a race, or join one.</source>
        <translation>Start zelf een race of doe mee.</translation>
    </message>
    <message>
        <source>Room link %1</source>
        <translation>Kamerlink %1</translation>
    </message>
    <message>
        <source>This race&apos;s page</source>
        <translation>De pagina van deze race</translation>
    </message>
    <message>
        <source>Room %1</source>
        <translation>Kamer %1</translation>
    </message>
    <message>
        <source>Room %1. %2 %3</source>
        <translation>Kamer %1. %2 %3</translation>
    </message>
    <message>
        <source>Standings of %1</source>
        <translation>Stand van %1</translation>
    </message>
    <message>
        <source> A rematch is open: %1.</source>
        <translation> Er staat een revanche open: %1.</translation>
    </message>
    <message>
        <source>out</source>
        <translation>uit</translation>
    </message>
    <message>
        <source>✓ proved</source>
        <translation>✓ gecontroleerd</translation>
    </message>
    <message>
        <source>✓ all</source>
        <translation>✓ alle</translation>
    </message>
    <message numerus="yes">
        <source>%n unchecked</source>
        <translation>
            <numerusform>%n niet gecontroleerd</numerusform>
            <numerusform>%n niet gecontroleerd</numerusform>
        </translation>
    </message>
    <message>
        <source>unchecked</source>
        <translation>niet gecontroleerd</translation>
    </message>
    <message>
        <source>Board %1&apos;s page</source>
        <translation>Pagina van bord %1</translation>
    </message>
    <message>
        <source>%1 Final standings: %2.</source>
        <translation>%1 Eindstand: %2.</translation>
    </message>
    <message>
        <source>Type your name first: the other racers see it.</source>
        <translation>Typ eerst je naam: de andere deelnemers zien die.</translation>
    </message>
    <message>
        <source>A board number is a whole number from 0 to 4294967295.</source>
        <translation>Een bordnummer is een geheel getal van 0 tot 4294967295.</translation>
    </message>
    <message>
        <source>That is no room&apos;s name: a room is named like amber-otter-482913.</source>
        <translation>Dat is geen naam van een kamer: een kamer heet bijvoorbeeld amber-otter-482913.</translation>
    </message>
    <message>
        <source>Invitation copied: paste it to a friend.</source>
        <translation>Uitnodiging gekopieerd: stuur hem naar een vriend.</translation>
    </message>
</context>
<context>
    <name>ScoreClient</name>
    <message>
        <source>No answer from the high-score server.</source>
        <translation>Geen antwoord van de topscoreserver.</translation>
    </message>
    <message>
        <source>The high-score server&apos;s answer was too long.</source>
        <translation>Het antwoord van de topscoreserver was te lang.</translation>
    </message>
    <message>
        <source>The high-score server sent a page that is not a high-score list.</source>
        <translation>De topscoreserver stuurde een pagina die geen topscorelijst is.</translation>
    </message>
    <message>
        <source>The high-score server answered with an error (HTTP %1).</source>
        <translation>De topscoreserver antwoordde met een fout (HTTP %1).</translation>
    </message>
</context>
<context>
    <name>ScoreListView</name>
    <message>
        <source>Place</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Best Word</source>
        <translation>Beste woord</translation>
    </message>
    <message>
        <source>Word Score</source>
        <translation>Woordscore</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>High score table</source>
        <translation>Topscoretabel</translation>
    </message>
    <message>
        <source>Proved results only</source>
        <translation>Alleen gecontroleerde uitslagen</translation>
    </message>
    <message>
        <source>No high-score list has arrived yet.</source>
        <translation>Er is nog geen topscorelijst binnen.</translation>
    </message>
</context>
<context>
    <name>ScoreRefusal</name>
    <message>
        <source>The score was sent incomplete; the server did not take it.</source>
        <translation>De score kwam onvolledig aan; de server heeft hem niet aangenomen.</translation>
    </message>
    <message>
        <source>The score was sent garbled; the server did not take it.</source>
        <translation>De score kwam verminkt aan; de server heeft hem niet aangenomen.</translation>
    </message>
    <message>
        <source>The list does not take this name; use 1 to 10 plain characters.</source>
        <translation>Deze naam kan niet op de lijst; gebruik 1 tot 10 gewone tekens.</translation>
    </message>
    <message>
        <source>The server could not read the date of this game.</source>
        <translation>De server kon de datum van dit spel niet lezen.</translation>
    </message>
    <message>
        <source>The date of this game is not a real day.</source>
        <translation>De datum van dit spel is geen bestaande dag.</translation>
    </message>
    <message>
        <source>The best word of this game is not one the list can hold.</source>
        <translation>Het beste woord van dit spel kan niet op de lijst.</translation>
    </message>
    <message>
        <source>The server does not know the best word of this game.</source>
        <translation>De server kent het beste woord van dit spel niet.</translation>
    </message>
    <message>
        <source>The server could not read the best word&apos;s score.</source>
        <translation>De server kon de score van het beste woord niet lezen.</translation>
    </message>
    <message>
        <source>The server could not read the game&apos;s score.</source>
        <translation>De server kon de score van het spel niet lezen.</translation>
    </message>
    <message>
        <source>The best word cannot score what was sent.</source>
        <translation>Het beste woord kan de verstuurde score niet halen.</translation>
    </message>
    <message>
        <source>No game with this best word can reach this score.</source>
        <translation>Geen enkel spel met dit beste woord kan deze score halen.</translation>
    </message>
    <message>
        <source>The game&apos;s board and its record must be sent together.</source>
        <translation>Het bord en het verloop van het spel moeten samen worden verstuurd.</translation>
    </message>
    <message>
        <source>A result for the day&apos;s board needs the game&apos;s board and record.</source>
        <translation>Een resultaat voor het bord van de dag heeft het bord en het verloop van het spel nodig.</translation>
    </message>
    <message>
        <source>The server could not read the board number of this game.</source>
        <translation>De server kon het bordnummer van dit spel niet lezen.</translation>
    </message>
    <message>
        <source>The server could not read the record of this game.</source>
        <translation>De server kon het verloop van dit spel niet lezen.</translation>
    </message>
    <message>
        <source>The record of this game belongs to another board.</source>
        <translation>Het verloop van dit spel hoort bij een ander bord.</translation>
    </message>
    <message>
        <source>The server replayed this game and could not play it through.</source>
        <translation>De server heeft dit spel nagespeeld en kon het niet uitspelen.</translation>
    </message>
    <message>
        <source>The server replayed this game and found another best word.</source>
        <translation>De server heeft dit spel nagespeeld en vond een ander beste woord.</translation>
    </message>
    <message>
        <source>The server replayed this game and its best word scored otherwise.</source>
        <translation>De server heeft dit spel nagespeeld en het beste woord scoorde anders.</translation>
    </message>
    <message>
        <source>The server replayed this game and found another total.</source>
        <translation>De server heeft dit spel nagespeeld en kwam op een ander totaal.</translation>
    </message>
    <message>
        <source>The server could not read the day of this board.</source>
        <translation>De server kon de dag van dit bord niet lezen.</translation>
    </message>
    <message>
        <source>A day&apos;s board counts only on its day and the day after.</source>
        <translation>Een bord van de dag telt alleen op die dag en de dag erna.</translation>
    </message>
    <message>
        <source>This game was not played on that day&apos;s board.</source>
        <translation>Dit spel is niet op het bord van die dag gespeeld.</translation>
    </message>
    <message>
        <source>The list keeps this name off; choose another name.</source>
        <translation>Deze naam wordt van de lijst geweerd; kies een andere naam.</translation>
    </message>
    <message>
        <source>Too many scores sent from here; wait a minute and try again.</source>
        <translation>Te veel scores vanaf hier verstuurd; wacht een minuut en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The high-score server cannot store scores now; try again later.</source>
        <translation>De topscoreserver kan nu geen scores opslaan; probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>The high-score server has no such page.</source>
        <translation>De topscoreserver heeft deze pagina niet.</translation>
    </message>
    <message>
        <source>The high-score server does not take this request.</source>
        <translation>De topscoreserver neemt dit verzoek niet aan.</translation>
    </message>
    <message>
        <source>The high-score server does not take a request with a body.</source>
        <translation>De topscoreserver neemt geen verzoek met inhoud aan.</translation>
    </message>
    <message>
        <source>The request was too long for the high-score server.</source>
        <translation>Het verzoek was te lang voor de topscoreserver.</translation>
    </message>
    <message>
        <source>The request was too large for the high-score server.</source>
        <translation>Het verzoek was te groot voor de topscoreserver.</translation>
    </message>
    <message>
        <source>The high-score server does not show this page here.</source>
        <translation>De topscoreserver toont deze pagina hier niet.</translation>
    </message>
    <message>
        <source>The download asked for more than the file holds.</source>
        <translation>De download vroeg om meer dan er in het bestand staat.</translation>
    </message>
    <message>
        <source>The download asked for several parts at once.</source>
        <translation>De download vroeg om meerdere delen tegelijk.</translation>
    </message>
    <message>
        <source>The high-score server does not take this address.</source>
        <translation>De topscoreserver neemt dit adres niet aan.</translation>
    </message>
    <message>
        <source>The date of this game is not today&apos;s; check the computer&apos;s date.</source>
        <translation>De datum van dit spel is niet die van vandaag; controleer de datum van de computer.</translation>
    </message>
    <message>
        <source>This game is on its board&apos;s list already.</source>
        <translation>Dit spel staat al op de lijst van zijn bord.</translation>
    </message>
</context>
<context>
    <name>Tabout</name>
    <message>
        <source>Quarnel Solo - About</source>
        <translation>Quarnel Solo - Over</translation>
    </message>
    <message>
        <source>Programmed by the Quarnel Solo developers</source>
        <translation>Gemaakt door de ontwikkelaars van Quarnel Solo</translation>
    </message>
    <message>
        <source>Copyright 2026 -</source>
        <translation>Copyright 2026 -</translation>
    </message>
    <message>
        <source>the developers</source>
        <translation>de ontwikkelaars</translation>
    </message>
    <message>
        <source>Free software under the MIT License.</source>
        <translation>Vrije software onder de MIT-licentie.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
</context>
<context>
    <name>Thelp</name>
    <message>
        <source>Quarnel Solo - Help File</source>
        <translation>Quarnel Solo - Help</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>Game Play</source>
        <translation>Spelverloop</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Puntentelling</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentatie</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licentie</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Copyright 2026 -</source>
        <translation>Copyright 2026 -</translation>
    </message>
    <message>
        <source>the developers</source>
        <translation>de ontwikkelaars</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
</context>
<context>
    <name>Thighscore</name>
    <message>
        <source>Quarnel Solo - High Scores</source>
        <translation>Quarnel Solo - Topscores</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>KLAAR</translation>
    </message>
    <message>
        <source>Fetching the high-score list...</source>
        <translation>De topscorelijst wordt opgehaald...</translation>
    </message>
    <message>
        <source>The high-score list could not be fetched. Check the connection and try again.</source>
        <translation>De topscorelijst kon niet worden opgehaald. Controleer de verbinding en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>Tmain</name>
    <message>
        <source>Enter Your Name</source>
        <translation>Voer je naam in</translation>
    </message>
    <message>
        <source>Welcome to Quarnel Solo</source>
        <translation>Welkom bij Quarnel Solo</translation>
    </message>
    <message>
        <source>CLEAR ALL</source>
        <translation>WISSEN</translation>
    </message>
    <message>
        <source>Time: 0:00</source>
        <translation>Tijd: 0:00</translation>
    </message>
    <message>
        <source>ENTER</source>
        <translation>INVOEREN</translation>
    </message>
    <message>
        <source>Quarnel Solo logo, link to %1</source>
        <translation>Logo van Quarnel Solo, link naar %1</translation>
    </message>
    <message>
        <source>TOTAL SCORE: 0</source>
        <translation>TOTALE SCORE: 0</translation>
    </message>
    <message>
        <source>START GAME</source>
        <translation>SPEL STARTEN</translation>
    </message>
    <message>
        <source>ENTER YOUR NAME</source>
        <translation>VOER JE NAAM IN</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>KLAAR</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULEREN</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>SPEL AFGELOPEN</translation>
    </message>
    <message>
        <source>Your Score: </source>
        <translation>Je score: </translation>
    </message>
    <message>
        <source>Best Word: </source>
        <translation>Beste woord: </translation>
    </message>
    <message>
        <source>SEND SCORE</source>
        <translation>SCORE STUREN</translation>
    </message>
    <message>
        <source>HIGH SCORE</source>
        <translation>TOPSCORES</translation>
    </message>
    <message>
        <source>Posting Score, Please Wait......</source>
        <translation>Score versturen, momentje......</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update beschikbaar</translation>
    </message>
    <message>
        <source>Would you like to update now?</source>
        <translation>Wil je nu bijwerken?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Spel starten</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Geluid afspelen</translation>
    </message>
    <message>
        <source>Reset Screen Location</source>
        <translation>Vensterpositie herstellen</translation>
    </message>
    <message>
        <source>Change  Name</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Automatically Check for Updates</source>
        <translation>Automatisch op updates controleren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Weergave</translation>
    </message>
    <message>
        <source>Tally List</source>
        <translation>Balans</translation>
    </message>
    <message>
        <source>View High Score List</source>
        <translation>Topscorelijst bekijken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Check Out Multiplayer Quarnel!</source>
        <translation>Probeer multiplayer-Quarnel!</translation>
    </message>
    <message>
        <source>Reset Window Size</source>
        <translation>Venstergrootte herstellen</translation>
    </message>
</context>
<context>
    <name>Tmultiplayer</name>
    <message>
        <source>Quarnel Solo - Multiplayer</source>
        <translation>Quarnel Solo - Multiplayer</translation>
    </message>
    <message>
        <source>If you enjoy this game, check out the multiplayer version at %1!</source>
        <translation>Vind je dit spel leuk? Probeer dan de multiplayerversie op %1!</translation>
    </message>
    <message>
        <source>Click HERE to learn how to Play Quarnel against others in The Vexhall!</source>
        <translation>Klik HIER en leer hoe je in The Vexhall Quarnel tegen anderen speelt!</translation>
    </message>
    <message>
        <source>Multiplayer Quarnel, link to %1</source>
        <translation>Multiplayer-Quarnel, link naar %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
</context>
<context>
    <name>TodayBoardController</name>
    <message>
        <source>Play Today&apos;s Board</source>
        <translation>Bord van vandaag spelen</translation>
    </message>
    <message>
        <source>Today&apos;s Board, %1</source>
        <translation>Bord van vandaag, %1</translation>
    </message>
    <message>
        <source>Today&apos;s Board, %1 (practice)</source>
        <translation>Bord van vandaag, %1 (oefening)</translation>
    </message>
    <message>
        <source>The days already played are not known (%1); this game counts for the day.</source>
        <translation>Welke dagen al gespeeld zijn, is niet bekend (%1); dit spel telt voor de dag.</translation>
    </message>
    <message>
        <source>The day&apos;s board is not noted as played: %1</source>
        <translation>Het bord van de dag is niet als gespeeld genoteerd: %1</translation>
    </message>
</context>
<context>
    <name>Ttallylist</name>
    <message>
        <source>Quarnel Solo - Tally List</source>
        <translation>Quarnel Solo - Balans</translation>
    </message>
    <message>
        <source>YOUR TALLY LIST</source>
        <translation>JOUW BALANS</translation>
    </message>
    <message>
        <source>Total Games:</source>
        <translation>Gespeelde spellen:</translation>
    </message>
    <message>
        <source>12 Letter Words:</source>
        <translation>Woorden van 12 letters:</translation>
    </message>
    <message>
        <source>Highest Scoring Word:</source>
        <translation>Woord met hoogste score:</translation>
    </message>
    <message>
        <source>HIGH SCORES</source>
        <translation>TOPSCORES</translation>
    </message>
    <message>
        <source>RESET TALLY</source>
        <translation>BALANS WISSEN</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>KLAAR</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Tally?</source>
        <translation>Weet je zeker dat je de balans wilt wissen?</translation>
    </message>
    <message>
        <source>Unable to write to %1
%2</source>
        <translation>Kan niet schrijven naar %1
%2</translation>
    </message>
</context>
<context>
    <name>WordSlot</name>
    <message>
        <source>Word slot %1</source>
        <translation>Woordvak %1</translation>
    </message>
</context>
</TS>
