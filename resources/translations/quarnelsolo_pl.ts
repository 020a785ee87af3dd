<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>BoardNumberController</name>
    <message>
        <source>Board numbers are whole numbers from 0 to 4294967295.</source>
        <translation>Numery plansz to liczby całkowite od 0 do 4294967295.</translation>
    </message>
    <message>
        <source>Play Board Number</source>
        <translation>Graj na planszy o numerze</translation>
    </message>
    <message>
        <source>Board number, 0 to 4294967295:</source>
        <translation>Numer planszy, od 0 do 4294967295:</translation>
    </message>
    <message>
        <source>Play Board Number…</source>
        <translation>Graj na planszy o numerze…</translation>
    </message>
    <message>
        <source>Board Number %1</source>
        <translation>Plansza nr %1</translation>
    </message>
</context>
<context>
    <name>BoardPaintBox</name>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>12 columns and 10 rows of letter tiles. Click the top tile of a column or type its letter to put it in the word; right-click or press Enter to submit the word. </source>
        <translation>12 kolumn i 10 rzędów płytek z literami. Kliknij górną płytkę kolumny albo wpisz jej literę, aby dodać ją do słowa; kliknij prawym przyciskiem lub naciśnij Enter, aby zatwierdzić słowo. </translation>
    </message>
</context>
<context>
    <name>ChallengeController</name>
    <message>
        <source>CHALLENGE</source>
        <translation>WYZWANIE</translation>
    </message>
    <message>
        <source>Copy a challenge on this board to the clipboard</source>
        <translation>Skopiuj do schowka wyzwanie na tej planszy</translation>
    </message>
    <message>
        <source>Challenge copied: paste it to a friend.</source>
        <translation>Wyzwanie skopiowane: wklej je znajomemu.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Give only one of --board, --today, --race and one link.</source>
        <translation>Podaj tylko jedno z: --board, --today, --race lub link.</translation>
    </message>
    <message>
        <source>--board needs a board number from 0 to 4294967295.</source>
        <translation>--board wymaga numeru planszy od 0 do 4294967295.</translation>
    </message>
    <message>
        <source> The game starts as usual.</source>
        <translation> Gra zaczyna się jak zwykle.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; names no board: a board link reads quarnelsolo:board/ and a number from 0 to 4294967295.</source>
        <translation>Link „%1” nie wskazuje planszy: link planszy to quarnelsolo:board/ i liczba od 0 do 4294967295.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; names no race: a race link reads quarnelsolo:race/ and a room&apos;s name such as amber-otter-482913.</source>
        <translation>Link „%1” nie wskazuje wyścigu: link wyścigu to quarnelsolo:race/ i nazwa pokoju, np. amber-otter-482913.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no room&apos;s name: a room is named as amber-otter-482913.</source>
        <translation>„%1” nie jest nazwą pokoju: pokój nazywa się np. amber-otter-482913.</translation>
    </message>
</context>
<context>
    <name>DictionaryGuard</name>
    <message>
        <source>The word list can no longer be read (%1); every word is refused from now on.</source>
        <translation>Nie można już odczytać listy słów (%1); od teraz każde słowo będzie odrzucane.</translation>
    </message>
    <message>
        <source>English.dic dictionary not found!</source>
        <translation>Nie znaleziono słownika English.dic!</translation>
    </message>
    <message>
        <source>The word list copy %1 was changed while the game ran.</source>
        <translation>Kopia listy słów %1 została zmieniona w trakcie gry.</translation>
    </message>
    <message>
        <source>It could not be written again (%1), so the game goes on with the word list in memory.</source>
        <translation>Nie udało się jej zapisać ponownie (%1), więc gra toczy się dalej z listą słów z pamięci.</translation>
    </message>
    <message>
        <source>It has been written again.</source>
        <translation>Została zapisana ponownie.</translation>
    </message>
</context>
<context>
    <name>GameReviewController</name>
    <message>
        <source>Game Review</source>
        <translation>Analiza gry</translation>
    </message>
    <message>
        <source>Show Best Word After Each Word</source>
        <translation>Pokazuj najlepsze słowo po każdym słowie</translation>
    </message>
    <message>
        <source>no word</source>
        <translation>brak słowa</translation>
    </message>
    <message>
        <source>Best for word %1: %2</source>
        <translation>Najlepsze dla słowa %1: %2</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Żadna gra nie została jeszcze ukończona.</translation>
    </message>
    <message>
        <source>REVIEW</source>
        <translation>ANALIZA</translation>
    </message>
</context>
<context>
    <name>GameReviewWindow</name>
    <message>
        <source>Quarnel Solo - Game Review</source>
        <translation>Quarnel Solo - Analiza gry</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>GOTOWE</translation>
    </message>
    <message>
        <source>Word %1: %2, %3 points, %4 seconds left. </source>
        <translation>Słowo %1: %2, %3 pkt, zostało %4 s. </translation>
    </message>
    <message>
        <source>Best word: %1, %2 points.</source>
        <translation>Najlepsze słowo: %1, %2 pkt.</translation>
    </message>
    <message>
        <source>No word of the list could be played.</source>
        <translation>Nie dało się zagrać żadnego słowa z listy.</translation>
    </message>
    <message>
        <source>Your total: %1    Best possible total: %2</source>
        <translation>Twoja suma: %1    Najlepsza możliwa suma: %2</translation>
    </message>
    <message>
        <source>Board Number %1    </source>
        <translation>Plansza nr %1    </translation>
    </message>
    <message>
        <source>no word</source>
        <translation>brak słowa</translation>
    </message>
    <message>
        <source>%1. %2
Best: %3</source>
        <translation>%1. %2
Najlepsze: %3</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Good Luck %1</source>
        <translation>Powodzenia, %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Czas: %1</translation>
    </message>
    <message>
        <source>TOTAL SCORE: %1</source>
        <translation>SUMA PUNKTÓW: %1</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>Your TOTAL SCORE: %1</source>
        <translation>Twoja SUMA PUNKTÓW: %1</translation>
    </message>
    <message>
        <source>Word must be at least three letters.</source>
        <translation>Słowo musi mieć co najmniej trzy litery.</translation>
    </message>
    <message>
        <source>Error QuarnelSolo %1 - Contact Brisvane at %2</source>
        <translation>Błąd QuarnelSolo %1 - skontaktuj się z Brisvane: %2</translation>
    </message>
</context>
<context>
    <name>GameWindows</name>
    <message>
        <source>Another Quarnel Solo is running with these settings; its games and yours are both kept</source>
        <translation>Inne Quarnel Solo działa z tymi ustawieniami; zachowane zostaną zarówno jego gry, jak i twoje</translation>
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
        <translation>Wersja %1 - %2</translation>
    </message>
    <message>
        <source>Overview

Solo version of The Vexhall&apos;s popular game Quarnel. I figured this game 
would work great as a solo game so here it is!</source>
        <translation>Wprowadzenie

Wersja solo popularnej gry Quarnel od The Vexhall. Pomyślałem, że ta gra 
świetnie sprawdzi się w pojedynkę, więc oto ona!</translation>
    </message>
    <message>
        <source>Game Play

Click on the top tile of a column to place it in the word.

Right click on the board to submit the word or click the Enter button.

Click on a tile in the word to remove it from the word.

Click the Clear All button to clear the word.

The game ends after you create 10 words. After each word, the tiles are 
shifted up one spot and new tiles are added to the bottom of each column.</source>
        <translation>Rozgrywka

Kliknij górną płytkę kolumny, aby dodać ją do słowa.

Kliknij planszę prawym przyciskiem myszy, aby zatwierdzić słowo, albo 
kliknij przycisk ZATWIERDŹ.

Kliknij płytkę w słowie, aby usunąć ją ze słowa.

Kliknij przycisk WYCZYŚĆ, aby wyczyścić słowo.

Gra kończy się po ułożeniu 10 słów. Po każdym słowie płytki przesuwają się o 
jedno pole w górę, a na dole każdej kolumny pojawiają się nowe płytki.</translation>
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
        <translation>Punktacja

Dostajesz tyle punktów, ile wynosi suma liczb na płytkach użytych w słowie.

Za dłuższe słowa możesz też dostać premię.
  Słowo 6-literowe = +10
  Słowo 7-literowe = +15
  Słowo 8-literowe = +20
  Słowo 9-literowe = +25
  Słowo 10-literowe = +30
  Słowo 11-literowe = +40
  Słowo 12-literowe = +50

Dostajesz też tyle punktów, ile czasu ci zostało.

Na koniec gry możesz wysłać swój wynik i swoje najwyżej punktowane słowo na 
listę rekordów.</translation>
    </message>
    <message>
        <source>First release for Linux, written in C++ with Qt 6.</source>
        <translation>Pierwsze wydanie dla Linuksa, napisane w C++ z użyciem Qt 6.</translation>
    </message>
    <message>
        <source>- The solo game: ten words a game, 25 seconds for each word and a bonus for words of six letters or more.</source>
        <translation>- Gra solo: dziesięć słów na grę, 25 sekund na każde słowo i premia za słowa z co najmniej sześciu liter.</translation>
    </message>
    <message>
        <source>- The built-in English word list.</source>
        <translation>- Wbudowana angielska lista słów.</translation>
    </message>
    <message>
        <source>- The tally list with your local top ten, kept in a compressed file.</source>
        <translation>- Bilans z twoją lokalną pierwszą dziesiątką, przechowywany w skompresowanym pliku.</translation>
    </message>
    <message>
        <source>- Eight sound effects, switched on and off with Options &gt; Play Sounds.</source>
        <translation>- Osiem efektów dźwiękowych, włączanych i wyłączanych przez Opcje &gt; Odtwarzaj dźwięki.</translation>
    </message>
    <message>
        <source>- Help, About and Multiplayer windows; their links open in your web browser.</source>
        <translation>- Okna Pomoc, O programie i Gra wieloosobowa; ich odnośniki otwierają się w przeglądarce.</translation>
    </message>
    <message>
        <source>- Your name, the sound switch and the window&apos;s place are kept in a settings file. An installed game keeps it in ~/.config/quarnelsolo and the tally in ~/.local/state/quarnelsolo; a copy unpacked into a folder of its own keeps both beside the program; --config-dir names another folder for both.</source>
        <translation>- Twoje imię, przełącznik dźwięku i położenie okna są zapisywane w pliku ustawień. Zainstalowana gra trzyma go w ~/.config/quarnelsolo, a bilans w ~/.local/state/quarnelsolo; kopia rozpakowana do osobnego folderu trzyma oba obok programu; --config-dir wskazuje inny folder dla obu.</translation>
    </message>
    <message>
        <source>- SEND SCORE posts your result to the online high score list; HIGH SCORE and View High Score List show that list.</source>
        <translation>- WYŚLIJ WYNIK umieszcza twój wynik na internetowej liście rekordów; REKORDY i Pokaż listę rekordów wyświetlają tę listę.</translation>
    </message>
    <message>
        <source>- Play with the keyboard: type a letter to take it, Tab to take it from the next column, Backspace to give it back, Enter to submit, Escape to clear, F2 for a new game.</source>
        <translation>- Graj z klawiatury: wpisz literę, aby ją wziąć, Tab, aby wziąć ją z następnej kolumny, Backspace, aby ją oddać, Enter, aby zatwierdzić, Escape, aby wyczyścić, F2, aby zacząć nową grę.</translation>
    </message>
    <message>
        <source>- Every game has a board number; File &gt; Play Board Number deals the same board again.</source>
        <translation>- Każda gra ma numer planszy; Plik &gt; Graj na planszy o numerze rozdaje tę samą planszę jeszcze raz.</translation>
    </message>
    <message>
        <source>- File &gt; Play Today&apos;s Board (or quarnelsolo --today) deals the board of the day, the same for everyone (by the UTC date). Your first finished game on it goes to the day&apos;s list; later games on it are practice.</source>
        <translation>- Plik &gt; Graj na planszy dnia (lub quarnelsolo --today) rozdaje planszę dnia, taką samą dla wszystkich (według daty UTC). Twoja pierwsza ukończona gra na niej trafia na listę dnia; kolejne gry na niej są treningiem.</translation>
    </message>
    <message>
        <source>- CHALLENGE on the game-over panel copies a challenge for a friend: your score, a quarnelsolo:board/N link that opens the game on your board, and the board&apos;s page on the score server. quarnelsolo --board N does the same as the link.</source>
        <translation>- WYZWANIE na panelu końca gry kopiuje wyzwanie dla znajomego: twój wynik, odnośnik quarnelsolo:board/N, który otwiera grę na twojej planszy, oraz stronę planszy na serwerze wyników. quarnelsolo --board N działa tak samo jak odnośnik.</translation>
    </message>
    <message>
        <source>- SEND SCORE sends the record of your game too: the server replays it, marks the score as verified and tells you your place on the board.</source>
        <translation>- WYŚLIJ WYNIK wysyła też zapis twojej gry: serwer odtwarza ją, oznacza wynik jako zweryfikowany i podaje twoje miejsce na planszy.</translation>
    </message>
    <message>
        <source>- View &gt; Game Review shows the best word that was possible on each of your turns.</source>
        <translation>- Widok &gt; Analiza gry pokazuje najlepsze słowo, jakie było możliwe w każdym twoim ruchu.</translation>
    </message>
    <message>
        <source>- Options &gt; Show Best Word After Each Word shows the best word of the board you just left.</source>
        <translation>- Opcje &gt; Pokazuj najlepsze słowo po każdym słowie pokazuje najlepsze słowo poprzedniej planszy.</translation>
    </message>
    <message>
        <source>- Every panel and window works from the keyboard: Tab moves between its buttons, Return or Space presses one, Escape closes a window. Screen readers read the buttons, the review and the high score list.</source>
        <translation>- Każdy panel i każde okno działa z klawiatury: Tab przechodzi między przyciskami, Return lub spacja naciska przycisk, Escape zamyka okno. Czytniki ekranu odczytują przyciski, analizę i listę rekordów.</translation>
    </message>
    <message>
        <source>- With Options &gt; Automatically Check for Updates on, the game looks for a newer version when it starts and offers to install it; only an installer signed by us is run.</source>
        <translation>- Gdy Opcje &gt; Automatycznie sprawdzaj aktualizacje jest włączone, gra przy starcie szuka nowszej wersji i proponuje jej instalację; uruchamiany jest tylko instalator podpisany przez nas.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia zmian</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Umowa licencyjna</translation>
    </message>
    <message>
        <source>Quarnel Solo is free software under the MIT License:</source>
        <translation>Quarnel Solo jest wolnym oprogramowaniem na licencji MIT:</translation>
    </message>
    <message>
        <source>The English word list comes from the npm package word-list 4.1.0 by Sindre Sorhus, used under the MIT License:</source>
        <translation>Angielska lista słów pochodzi z pakietu npm word-list 4.1.0 autorstwa Sindre Sorhusa, używanego na licencji MIT:</translation>
    </message>
</context>
<context>
    <name>HighScoreController</name>
    <message>
        <source>Posting Score, Please Wait</source>
        <translation>Wysyłam wynik, chwileczkę</translation>
    </message>
    <message>
        <source>Posting Failed.</source>
        <translation>Wysyłanie nie powiodło się.</translation>
    </message>
</context>
<context>
    <name>InstallProgressWindow</name>
    <message>
        <source>Installing Quarnel Solo %1...</source>
        <translation>Instalowanie Quarnel Solo %1...</translation>
    </message>
    <message>
        <source>Quarnel Solo Setup</source>
        <translation>Instalacja Quarnel Solo</translation>
    </message>
</context>
<context>
    <name>RaceController</name>
    <message>
        <source>The result is on the race&apos;s standings and the board&apos;s page.</source>
        <translation>Wynik jest w klasyfikacji wyścigu i na stronie planszy.</translation>
    </message>
    <message>
        <source>Race a Friend…</source>
        <translation>Ścigaj się ze znajomym…</translation>
    </message>
    <message>
        <source>word %1 refused: out</source>
        <translation>słowo %1 odrzucone: odpada</translation>
    </message>
    <message>
        <source>Word %1 was refused (%2): you are out of the race, and the game goes on as practice.</source>
        <translation>Słowo %1 zostało odrzucone (%2): wypadasz z wyścigu, a gra toczy się dalej jako trening.</translation>
    </message>
    <message>
        <source>Out of the race: this game was practice.</source>
        <translation>Poza wyścigiem: ta gra była treningiem.</translation>
    </message>
</context>
<context>
    <name>RaceCountdown</name>
    <message>
        <source>The race starts in %1.</source>
        <translation>Wyścig zaczyna się za %1.</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Start!</translation>
    </message>
    <message>
        <source>GET READY</source>
        <translation>PRZYGOTUJ SIĘ</translation>
    </message>
</context>
<context>
    <name>RaceRefusal</name>
    <message>
        <source>The race server could not read the request.</source>
        <translation>Serwer wyścigów nie mógł odczytać żądania.</translation>
    </message>
    <message>
        <source>The race does not take this name: use 1 to 10 characters.</source>
        <translation>Wyścig nie przyjmuje tego imienia: użyj od 1 do 10 znaków.</translation>
    </message>
    <message>
        <source>The race server could not read the board number.</source>
        <translation>Serwer wyścigów nie mógł odczytać numeru planszy.</translation>
    </message>
    <message>
        <source>The race server could not read this word.</source>
        <translation>Serwer wyścigów nie mógł odczytać tego słowa.</translation>
    </message>
    <message>
        <source>The race server could not play this word on the board.</source>
        <translation>Serwer wyścigów nie mógł zagrać tego słowa na planszy.</translation>
    </message>
    <message>
        <source>The race server did not see your ticket for this race.</source>
        <translation>Serwer wyścigów nie otrzymał twojego biletu na ten wyścig.</translation>
    </message>
    <message>
        <source>Your ticket is not one of this race&apos;s.</source>
        <translation>Twój bilet nie należy do tego wyścigu.</translation>
    </message>
    <message>
        <source>Your ticket belongs to another racer.</source>
        <translation>Twój bilet należy do innego uczestnika.</translation>
    </message>
    <message>
        <source>Only the racer who opened the race can start it.</source>
        <translation>Tylko uczestnik, który otworzył wyścig, może go rozpocząć.</translation>
    </message>
    <message>
        <source>There is no race of that name.</source>
        <translation>Nie ma wyścigu o tej nazwie.</translation>
    </message>
    <message>
        <source>The race server has no such page.</source>
        <translation>Serwer wyścigów nie ma takiej strony.</translation>
    </message>
    <message>
        <source>The race server does not take this request here.</source>
        <translation>Serwer wyścigów nie przyjmuje tutaj tego żądania.</translation>
    </message>
    <message>
        <source>This race is no longer open.</source>
        <translation>Ten wyścig nie jest już otwarty.</translation>
    </message>
    <message>
        <source>This race is full.</source>
        <translation>Ten wyścig jest pełny.</translation>
    </message>
    <message>
        <source>A racer in this race already has this name; choose another.</source>
        <translation>Uczestnik tego wyścigu ma już to imię; wybierz inne.</translation>
    </message>
    <message>
        <source>This race takes no more joins.</source>
        <translation>Ten wyścig nie przyjmuje już nowych uczestników.</translation>
    </message>
    <message>
        <source>The race needs more racers before it can start.</source>
        <translation>Do rozpoczęcia wyścigu potrzeba więcej uczestników.</translation>
    </message>
    <message>
        <source>The race has not started yet.</source>
        <translation>Wyścig jeszcze się nie rozpoczął.</translation>
    </message>
    <message>
        <source>The race is over.</source>
        <translation>Wyścig się skończył.</translation>
    </message>
    <message>
        <source>You have left this race.</source>
        <translation>Nie bierzesz już udziału w tym wyścigu.</translation>
    </message>
    <message>
        <source>You have played all your words in this race.</source>
        <translation>Wszystkie twoje słowa w tym wyścigu zostały już zagrane.</translation>
    </message>
    <message>
        <source>This word reached the race server out of turn.</source>
        <translation>To słowo dotarło do serwera wyścigów poza kolejnością.</translation>
    </message>
    <message>
        <source>This word differs from the one sent before for this turn.</source>
        <translation>To słowo różni się od wysłanego wcześniej w tym ruchu.</translation>
    </message>
    <message>
        <source>A rematch waits until the race has finished.</source>
        <translation>Rewanż musi poczekać, aż wyścig się skończy.</translation>
    </message>
    <message>
        <source>The rematch no longer takes you.</source>
        <translation>Nie możesz już dołączyć do rewanżu.</translation>
    </message>
    <message>
        <source>This race can take no more events.</source>
        <translation>Ten wyścig nie przyjmie już więcej zdarzeń.</translation>
    </message>
    <message>
        <source>This race is already open twice for you.</source>
        <translation>Masz już ten wyścig otwarty dwa razy.</translation>
    </message>
    <message>
        <source>The request was too large for the race server.</source>
        <translation>Żądanie było za duże dla serwera wyścigów.</translation>
    </message>
    <message>
        <source>Too many race requests from here; wait a minute.</source>
        <translation>Za dużo żądań wyścigu z tego adresu; odczekaj minutę.</translation>
    </message>
    <message>
        <source>The race server is full; try again in a minute.</source>
        <translation>Serwer wyścigów jest pełny; spróbuj ponownie za minutę.</translation>
    </message>
    <message>
        <source>This race has as many watchers as it can take.</source>
        <translation>Ten wyścig ma już tylu widzów, ilu może przyjąć.</translation>
    </message>
    <message>
        <source>The race server cannot answer now; try again shortly.</source>
        <translation>Serwer wyścigów nie może teraz odpowiedzieć; spróbuj ponownie za chwilę.</translation>
    </message>
</context>
<context>
    <name>RaceStrip</name>
    <message>
        <source>Race standings</source>
        <translation>Klasyfikacja wyścigu</translation>
    </message>
    <message>
        <source>LIVE RACE</source>
        <translation>WYŚCIG NA ŻYWO</translation>
    </message>
    <message>
        <source>%1 %2 points, %3 of %4 words.</source>
        <translation>%1 %2 pkt, %3 z %4 słów.</translation>
    </message>
    <message>
        <source>out</source>
        <translation>odpada</translation>
    </message>
    <message>
        <source>away</source>
        <translation>bez połączenia</translation>
    </message>
    <message>
        <source>done</source>
        <translation>koniec</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>gotowy</translation>
    </message>
    <message>
        <source>, %1 points, %2 of %3 words</source>
        <translation>, %1 pkt, %2 z %3 słów</translation>
    </message>
    <message>
        <source>+word</source>
        <translation>+słowo</translation>
    </message>
    <message>
        <source>Race line: %1.</source>
        <translation>Połączenie z wyścigiem: %1.</translation>
    </message>
    <message>
        <source>%1 is away, their line is down.</source>
        <translation>%1 nie odpowiada, połączenie zerwane.</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1 znowu jest w grze.</translation>
    </message>
</context>
<context>
    <name>RaceTexts</name>
    <message>
        <source>connecting…</source>
        <translation>łączenie…</translation>
    </message>
    <message>
        <source>reconnecting…</source>
        <translation>ponowne łączenie…</translation>
    </message>
    <message>
        <source>line closed</source>
        <translation>połączenie zamknięte</translation>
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
        <translation>zegary sprawdzone</translation>
    </message>
    <message>
        <source>1 clock unchecked</source>
        <translation>1 zegar niesprawdzony</translation>
    </message>
    <message numerus="yes">
        <source>%n clocks unchecked</source>
        <translation>
            <numerusform>%n zegar niesprawdzony</numerusform>
            <numerusform>%n zegary niesprawdzone</numerusform>
            <numerusform>%n zegarów niesprawdzonych</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (ty)</translation>
    </message>
    <message>
        <source>creator</source>
        <translation>gospodarz</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>gotowy</translation>
    </message>
    <message>
        <source>not ready</source>
        <translation>niegotowy</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n punkt</numerusform>
            <numerusform>%n punkty</numerusform>
            <numerusform>%n punktów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 words</source>
        <translation>%1 z %2 słów</translation>
    </message>
    <message>
        <source>out</source>
        <translation>odpada</translation>
    </message>
    <message>
        <source>done</source>
        <translation>koniec</translation>
    </message>
    <message>
        <source>Waiting for a rival to join. Send them the invitation.</source>
        <translation>Czekam, aż dołączy rywal. Wyślij zaproszenie.</translation>
    </message>
    <message>
        <source>Press START when everyone is in.</source>
        <translation>Naciśnij START, gdy wszyscy będą w pokoju.</translation>
    </message>
    <message>
        <source>Waiting for the room&apos;s creator to start. Press READY when you are.</source>
        <translation>Czekam, aż gospodarz pokoju rozpocznie. Naciśnij GOTOWOŚĆ, kiedy możesz zaczynać.</translation>
    </message>
    <message>
        <source>The race is about to start.</source>
        <translation>Wyścig zaraz się zacznie.</translation>
    </message>
    <message>
        <source>The race is on.</source>
        <translation>Wyścig trwa.</translation>
    </message>
    <message>
        <source>The race is over.</source>
        <translation>Wyścig się skończył.</translation>
    </message>
    <message>
        <source>The room closed before a race was run.</source>
        <translation>Pokój zamknięto, zanim odbył się wyścig.</translation>
    </message>
    <message>
        <source>proved</source>
        <translation>zweryfikowany</translation>
    </message>
    <message numerus="yes">
        <source>left after %n words</source>
        <translation>
            <numerusform>wyjście po %n słowie</numerusform>
            <numerusform>wyjście po %n słowach</numerusform>
            <numerusform>wyjście po %n słowach</numerusform>
        </translation>
    </message>
    <message>
        <source>word %1</source>
        <translation>słowo %1</translation>
    </message>
</context>
<context>
    <name>RaceWindow</name>
    <message>
        <source>Racers: %1.</source>
        <translation>Uczestnicy: %1.</translation>
    </message>
    <message>
        <source>Quarnel Solo - Race</source>
        <translation>Quarnel Solo - Wyścig</translation>
    </message>
    <message>
        <source>Quarnel Solo Race</source>
        <translation>Wyścig Quarnel Solo</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ZAMKNIJ</translation>
    </message>
    <message>
        <source>Close the race window</source>
        <translation>Zamknij okno wyścigu</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Twoje imię:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>The name the other racers see, up to 10 characters</source>
        <translation>Imię, które widzą inni uczestnicy, do 10 znaków</translation>
    </message>
    <message>
        <source>Start a race</source>
        <translation>Załóż wyścig</translation>
    </message>
    <message>
        <source>On a fresh board, dealt at random</source>
        <translation>Na nowej, losowej planszy</translation>
    </message>
    <message>
        <source>On board number:</source>
        <translation>Na planszy nr:</translation>
    </message>
    <message>
        <source>Board number</source>
        <translation>Numer planszy</translation>
    </message>
    <message>
        <source>A board number from 0 to 4294967295</source>
        <translation>Numer planszy od 0 do 4294967295</translation>
    </message>
    <message>
        <source>CREATE RACE</source>
        <translation>ZAŁÓŻ WYŚCIG</translation>
    </message>
    <message>
        <source>Open a race room for others to join</source>
        <translation>Otwórz pokój wyścigu, do którego mogą dołączyć inni</translation>
    </message>
    <message>
        <source>Join a race</source>
        <translation>Dołącz do wyścigu</translation>
    </message>
    <message>
        <source>Room name or link:</source>
        <translation>Nazwa pokoju lub link:</translation>
    </message>
    <message>
        <source>Room name or link</source>
        <translation>Nazwa pokoju lub link</translation>
    </message>
    <message>
        <source>The room&apos;s name, such as amber-otter-482913, or its link</source>
        <translation>Nazwa pokoju, np. amber-otter-482913, albo jego link</translation>
    </message>
    <message>
        <source>JOIN RACE</source>
        <translation>DOŁĄCZ</translation>
    </message>
    <message>
        <source>Join the room named above</source>
        <translation>Dołącz do pokoju podanego powyżej</translation>
    </message>
    <message>
        <source>COPY INVITATION</source>
        <translation>KOPIUJ ZAPROSZENIE</translation>
    </message>
    <message>
        <source>Copy an invitation to this race to the clipboard</source>
        <translation>Skopiuj do schowka zaproszenie do tego wyścigu</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Start the race&apos;s countdown; needs two racers or more</source>
        <translation>Rozpocznij odliczanie wyścigu; potrzeba co najmniej dwóch uczestników</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>GOTOWOŚĆ</translation>
    </message>
    <message>
        <source>Tell the room you are ready to race</source>
        <translation>Powiadom pokój o gotowości do wyścigu</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Racer / word</source>
        <translation>Uczestnik / słowo</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Secs</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>Proof</source>
        <translation>Weryfikacja</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Zegar</translation>
    </message>
    <message>
        <source>Seconds left on the word&apos;s clock</source>
        <translation>Sekundy pozostałe na zegarze słowa</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Klasyfikacja</translation>
    </message>
    <message>
        <source>Every racer by place, each with their words</source>
        <translation>Wszyscy uczestnicy według miejsc, każdy ze swoimi słowami</translation>
    </message>
    <message>
        <source>REMATCH</source>
        <translation>REWANŻ</translation>
    </message>
    <message>
        <source>Race the same rivals again on a new board</source>
        <translation>Ścigaj się z tymi samymi rywalami jeszcze raz na nowej planszy</translation>
    </message>
    <message>
        <source>Start a race, or join one.</source>
        <translation>Załóż wyścig albo dołącz do istniejącego.</translation>
    </message>
    <message>
        <source>Room link %1</source>
        <translation>Link pokoju %1</translation>
    </message>
    <message>
        <source>This race&apos;s page</source>
        <translation>Strona tego wyścigu</translation>
    </message>
    <message>
        <source>Room %1</source>
        <translation>Pokój %1</translation>
    </message>
    <message>
        <source>Room %1. %2 %3</source>
        <translation>Pokój %1. %2 %3</translation>
    </message>
    <message>
        <source>Standings of %1</source>
        <translation>Klasyfikacja: %1</translation>
    </message>
    <message>
        <source> A rematch is open: %1.</source>
        <translation> Rewanż jest otwarty: %1.</translation>
    </message>
    <message>
        <source>out</source>
        <translation>odpada</translation>
    </message>
    <message>
        <source>✓ proved</source>
        <translation>✓ zweryfikowany</translation>
    </message>
    <message>
        <source>✓ all</source>
        <translation>✓ wszystkie</translation>
    </message>
    <message numerus="yes">
        <source>%n unchecked</source>
        <translation>
            <numerusform>%n niesprawdzony</numerusform>
            <numerusform>%n niesprawdzone</numerusform>
            <numerusform>%n niesprawdzonych</numerusform>
        </translation>
    </message>
    <message>
        <source>unchecked</source>
        <translation>niesprawdzony</translation>
    </message>
    <message>
        <source>Board %1&apos;s page</source>
        <translation>Strona planszy %1</translation>
    </message>
    <message>
        <source>%1 Final standings: %2.</source>
        <translation>%1 Klasyfikacja końcowa: %2.</translation>
    </message>
    <message>
        <source>Type your name first: the other racers see it.</source>
        <translation>Najpierw wpisz imię: widzą je inni uczestnicy.</translation>
    </message>
    <message>
        <source>A board number is a whole number from 0 to 4294967295.</source>
        <translation>Numer planszy to liczba całkowita od 0 do 4294967295.</translation>
    </message>
    <message>
        <source>That is no room&apos;s name: a room is named like amber-otter-482913.</source>
        <translation>To nie jest nazwa pokoju: pokój nazywa się np. amber-otter-482913.</translation>
    </message>
    <message>
        <source>Invitation copied: paste it to a friend.</source>
        <translation>Zaproszenie skopiowane: wklej je i wyślij znajomemu.</translation>
    </message>
</context>
<context>
    <name>ScoreClient</name>
    <message>
        <source>No answer from the high-score server.</source>
        <translation>Brak odpowiedzi serwera rekordów.</translation>
    </message>
    <message>
        <source>The high-score server&apos;s answer was too long.</source>
        <translation>Odpowiedź serwera rekordów była za długa.</translation>
    </message>
    <message>
        <source>The high-score server sent a page that is not a high-score list.</source>
        <translation>Serwer rekordów przysłał stronę, która nie jest listą rekordów.</translation>
    </message>
    <message>
        <source>The high-score server answered with an error (HTTP %1).</source>
        <translation>Serwer rekordów odpowiedział błędem (HTTP %1).</translation>
    </message>
</context>
<context>
    <name>ScoreListView</name>
    <message>
        <source>Place</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Best Word</source>
        <translation>Najlepsze słowo</translation>
    </message>
    <message>
        <source>Word Score</source>
        <translation>Punkty słowa</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>High score table</source>
        <translation>Tabela rekordów</translation>
    </message>
    <message>
        <source>Proved results only</source>
        <translation>Tylko zweryfikowane wyniki</translation>
    </message>
    <message>
        <source>No high-score list has arrived yet.</source>
        <translation>Lista rekordów jeszcze nie dotarła.</translation>
    </message>
</context>
<context>
    <name>ScoreRefusal</name>
    <message>
        <source>The score was sent incomplete; the server did not take it.</source>
        <translation>Wynik dotarł niekompletny; serwer go nie przyjął.</translation>
    </message>
    <message>
        <source>The score was sent garbled; the server did not take it.</source>
        <translation>Wynik dotarł zniekształcony; serwer go nie przyjął.</translation>
    </message>
    <message>
        <source>The list does not take this name; use 1 to 10 plain characters.</source>
        <translation>Lista nie przyjmuje tego imienia; użyj od 1 do 10 zwykłych znaków.</translation>
    </message>
    <message>
        <source>The server could not read the date of this game.</source>
        <translation>Serwer nie mógł odczytać daty tej gry.</translation>
    </message>
    <message>
        <source>The date of this game is not a real day.</source>
        <translation>Data tej gry nie istnieje w kalendarzu.</translation>
    </message>
    <message>
        <source>The best word of this game is not one the list can hold.</source>
        <translation>Najlepsze słowo tej gry nie może trafić na listę.</translation>
    </message>
    <message>
        <source>The server does not know the best word of this game.</source>
        <translation>Serwer nie zna najlepszego słowa tej gry.</translation>
    </message>
    <message>
        <source>The server could not read the best word&apos;s score.</source>
        <translation>Serwer nie mógł odczytać wyniku najlepszego słowa.</translation>
    </message>
    <message>
        <source>The server could not read the game&apos;s score.</source>
        <translation>Serwer nie mógł odczytać wyniku gry.</translation>
    </message>
    <message>
        <source>The best word cannot score what was sent.</source>
        <translation>Najlepsze słowo nie może dać wysłanego wyniku.</translation>
    </message>
    <message>
        <source>No game with this best word can reach this score.</source>
        <translation>Żadna gra z tym najlepszym słowem nie może osiągnąć tego wyniku.</translation>
    </message>
    <message>
        <source>The game&apos;s board and its record must be sent together.</source>
        <translation>Plansza gry i jej zapis muszą zostać wysłane razem.</translation>
    </message>
    <message>
        <source>A result for the day&apos;s board needs the game&apos;s board and record.</source>
        <translation>Wynik na planszy dnia wymaga planszy i zapisu gry.</translation>
    </message>
    <message>
        <source>The server could not read the board number of this game.</source>
        <translation>Serwer nie mógł odczytać numeru planszy tej gry.</translation>
    </message>
    <message>
        <source>The server could not read the record of this game.</source>
        <translation>Serwer nie mógł odczytać zapisu tej gry.</translation>
    </message>
    <message>
        <source>The record of this game belongs to another board.</source>
        <translation>Zapis tej gry należy do innej planszy.</translation>
    </message>
    <message>
        <source>The server replayed this game and could not play it through.</source>
        <translation>Serwer odtworzył tę grę i nie mógł rozegrać jej do końca.</translation>
    </message>
    <message>
        <source>The server replayed this game and found another best word.</source>
        <translation>Serwer odtworzył tę grę i znalazł inne najlepsze słowo.</translation>
    </message>
    <message>
        <source>The server replayed this game and its best word scored otherwise.</source>
        <translation>Serwer odtworzył tę grę i jej najlepsze słowo dało inny wynik.</translation>
    </message>
    <message>
        <source>The server replayed this game and found another total.</source>
        <translation>Serwer odtworzył tę grę i otrzymał inną sumę.</translation>
    </message>
    <message>
        <source>The server could not read the day of this board.</source>
        <translation>Serwer nie mógł odczytać dnia tej planszy.</translation>
    </message>
    <message>
        <source>A day&apos;s board counts only on its day and the day after.</source>
        <translation>Plansza dnia liczy się tylko w swoim dniu i w dniu następnym.</translation>
    </message>
    <message>
        <source>This game was not played on that day&apos;s board.</source>
        <translation>Ta gra nie została rozegrana na planszy z tego dnia.</translation>
    </message>
    <message>
        <source>The list keeps this name off; choose another name.</source>
        <translation>Lista nie dopuszcza tego imienia; wybierz inne.</translation>
    </message>
    <message>
        <source>Too many scores sent from here; wait a minute and try again.</source>
        <translation>Za dużo wyników wysłanych z tego adresu; odczekaj minutę i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The high-score server cannot store scores now; try again later.</source>
        <translation>Serwer rekordów nie może teraz zapisać wyników; spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>The high-score server has no such page.</source>
        <translation>Serwer rekordów nie ma takiej strony.</translation>
    </message>
    <message>
        <source>The high-score server does not take this request.</source>
        <translation>Serwer rekordów nie przyjmuje tego żądania.</translation>
    </message>
    <message>
        <source>The high-score server does not take a request with a body.</source>
        <translation>Serwer rekordów nie przyjmuje żądania z treścią.</translation>
    </message>
    <message>
        <source>The request was too long for the high-score server.</source>
        <translation>Żądanie było za długie dla serwera rekordów.</translation>
    </message>
    <message>
        <source>The request was too large for the high-score server.</source>
        <translation>Żądanie było za duże dla serwera rekordów.</translation>
    </message>
    <message>
        <source>The high-score server does not show this page here.</source>
        <translation>Serwer rekordów nie pokazuje tutaj tej strony.</translation>
    </message>
    <message>
        <source>The download asked for more than the file holds.</source>
        <translation>Pobieranie zażądało więcej, niż zawiera plik.</translation>
    </message>
    <message>
        <source>The download asked for several parts at once.</source>
        <translation>Pobieranie zażądało kilku części naraz.</translation>
    </message>
    <message>
        <source>The high-score server does not take this address.</source>
        <translation>Serwer rekordów nie przyjmuje tego adresu.</translation>
    </message>
    <message>
        <source>The date of this game is not today&apos;s; check the computer&apos;s date.</source>
        <translation>Data tej gry nie jest dzisiejsza; sprawdź datę w komputerze.</translation>
    </message>
    <message>
        <source>This game is on its board&apos;s list already.</source>
        <translation>Ta gra jest już na liście swojej planszy.</translation>
    </message>
</context>
<context>
    <name>Tabout</name>
    <message>
        <source>Quarnel Solo - About</source>
        <translation>Quarnel Solo - O programie</translation>
    </message>
    <message>
        <source>Programmed by the Quarnel Solo developers</source>
        <translation>Program napisali twórcy Quarnel Solo</translation>
    </message>
    <message>
        <source>Copyright 2026 -</source>
        <translation>Copyright 2026 -</translation>
    </message>
    <message>
        <source>the developers</source>
        <translation>twórcy</translation>
    </message>
    <message>
        <source>Free software under the MIT License.</source>
        <translation>Wolne oprogramowanie na licencji MIT.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>Thelp</name>
    <message>
        <source>Quarnel Solo - Help File</source>
        <translation>Quarnel Solo - Pomoc</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Wprowadzenie</translation>
    </message>
    <message>
        <source>Game Play</source>
        <translation>Rozgrywka</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Punktacja</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentacja</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licencja</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Copyright 2026 -</source>
        <translation>Copyright 2026 -</translation>
    </message>
    <message>
        <source>the developers</source>
        <translation>twórcy</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>Thighscore</name>
    <message>
        <source>Quarnel Solo - High Scores</source>
        <translation>Quarnel Solo - Rekordy</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>GOTOWE</translation>
    </message>
    <message>
        <source>Fetching the high-score list...</source>
        <translation>Pobieranie listy rekordów...</translation>
    </message>
    <message>
        <source>The high-score list could not be fetched. Check the connection and try again.</source>
        <translation>Nie udało się pobrać listy rekordów. Sprawdź połączenie i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>Tmain</name>
    <message>
        <source>Enter Your Name</source>
        <translation>Wpisz swoje imię</translation>
    </message>
    <message>
        <source>Welcome to Quarnel Solo</source>
        <translation>Witaj w Quarnel Solo</translation>
    </message>
    <message>
        <source>CLEAR ALL</source>
        <translation>WYCZYŚĆ</translation>
    </message>
    <message>
        <source>Time: 0:00</source>
        <translation>Czas: 0:00</translation>
    </message>
    <message>
        <source>ENTER</source>
        <translation>ZATWIERDŹ</translation>
    </message>
    <message>
        <source>Quarnel Solo logo, link to %1</source>
        <translation>Logo Quarnel Solo, odnośnik do %1</translation>
    </message>
    <message>
        <source>TOTAL SCORE: 0</source>
        <translation>SUMA PUNKTÓW: 0</translation>
    </message>
    <message>
        <source>START GAME</source>
        <translation>ROZPOCZNIJ GRĘ</translation>
    </message>
    <message>
        <source>ENTER YOUR NAME</source>
        <translation>WPISZ SWOJE IMIĘ</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>GOTOWE</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANULUJ</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>KONIEC GRY</translation>
    </message>
    <message>
        <source>Your Score: </source>
        <translation>Twój wynik: </translation>
    </message>
    <message>
        <source>Best Word: </source>
        <translation>Najlepsze słowo: </translation>
    </message>
    <message>
        <source>SEND SCORE</source>
        <translation>WYŚLIJ WYNIK</translation>
    </message>
    <message>
        <source>HIGH SCORE</source>
        <translation>REKORDY</translation>
    </message>
    <message>
        <source>Posting Score, Please Wait......</source>
        <translation>Wysyłam wynik, chwileczkę......</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message>
        <source>Would you like to update now?</source>
        <translation>Czy chcesz teraz zaktualizować grę?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Rozpocznij grę</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Odtwarzaj dźwięki</translation>
    </message>
    <message>
        <source>Reset Screen Location</source>
        <translation>Przywróć położenie okna</translation>
    </message>
    <message>
        <source>Change  Name</source>
        <translation>Zmień imię</translation>
    </message>
    <message>
        <source>Automatically Check for Updates</source>
        <translation>Automatycznie sprawdzaj aktualizacje</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>Tally List</source>
        <translation>Bilans</translation>
    </message>
    <message>
        <source>View High Score List</source>
        <translation>Pokaż listę rekordów</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Check Out Multiplayer Quarnel!</source>
        <translation>Zagraj w Quarnel z innymi!</translation>
    </message>
    <message>
        <source>Reset Window Size</source>
        <translation>Przywróć rozmiar okna</translation>
    </message>
</context>
<context>
    <name>Tmultiplayer</name>
    <message>
        <source>Quarnel Solo - Multiplayer</source>
        <translation>Quarnel Solo - Gra wieloosobowa</translation>
    </message>
    <message>
        <source>If you enjoy this game, check out the multiplayer version at %1!</source>
        <translation>Jeśli lubisz tę grę, wypróbuj wersję wieloosobową na %1!</translation>
    </message>
    <message>
        <source>Click HERE to learn how to Play Quarnel against others in The Vexhall!</source>
        <translation>Kliknij TUTAJ, aby dowiedzieć się, jak grać w Quarnel z innymi w The Vexhall!</translation>
    </message>
    <message>
        <source>Multiplayer Quarnel, link to %1</source>
        <translation>Quarnel wieloosobowy, odnośnik do %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>TodayBoardController</name>
    <message>
        <source>Play Today&apos;s Board</source>
        <translation>Graj na planszy dnia</translation>
    </message>
    <message>
        <source>Today&apos;s Board, %1</source>
        <translation>Plansza dnia, %1</translation>
    </message>
    <message>
        <source>Today&apos;s Board, %1 (practice)</source>
        <translation>Plansza dnia, %1 (trening)</translation>
    </message>
    <message>
        <source>The days already played are not known (%1); this game counts for the day.</source>
        <translation>Nie wiadomo, które dni zostały już rozegrane (%1); ta gra liczy się dla dnia.</translation>
    </message>
    <message>
        <source>The day&apos;s board is not noted as played: %1</source>
        <translation>Plansza dnia nie została zapisana jako rozegrana: %1</translation>
    </message>
</context>
<context>
    <name>Ttallylist</name>
    <message>
        <source>Quarnel Solo - Tally List</source>
        <translation>Quarnel Solo - Bilans</translation>
    </message>
    <message>
        <source>YOUR TALLY LIST</source>
        <translation>TWÓJ BILANS</translation>
    </message>
    <message>
        <source>Total Games:</source>
        <translation>Rozegrane gry:</translation>
    </message>
    <message>
        <source>12 Letter Words:</source>
        <translation>Słowa 12-literowe:</translation>
    </message>
    <message>
        <source>Highest Scoring Word:</source>
        <translation>Najwyżej punktowane słowo:</translation>
    </message>
    <message>
        <source>HIGH SCORES</source>
        <translation>REKORDY</translation>
    </message>
    <message>
        <source>RESET TALLY</source>
        <translation>ZERUJ BILANS</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>GOTOWE</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Tally?</source>
        <translation>Czy na pewno chcesz wyzerować bilans?</translation>
    </message>
    <message>
        <source>Unable to write to %1
%2</source>
        <translation>Nie można zapisać do %1
%2</translation>
    </message>
</context>
<context>
    <name>WordSlot</name>
    <message>
        <source>Word slot %1</source>
        <translation>Pole słowa %1</translation>
    </message>
</context>
</TS>
