<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BoardNumberController</name>
    <message>
        <source>Board numbers are whole numbers from 0 to 4294967295.</source>
        <translation>Les numéros de plateau sont des nombres entiers de 0 à 4294967295.</translation>
    </message>
    <message>
        <source>Play Board Number</source>
        <translation>Jouer un numéro de plateau</translation>
    </message>
    <message>
        <source>Board number, 0 to 4294967295:</source>
        <translation>Numéro de plateau, de 0 à 4294967295&#xa0;:</translation>
    </message>
    <message>
        <source>Play Board Number…</source>
        <translation>Jouer un numéro de plateau…</translation>
    </message>
    <message>
        <source>Board Number %1</source>
        <translation>Plateau n°&#xa0;%1</translation>
    </message>
</context>
<context>
    <name>BoardPaintBox</name>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>12 columns and 10 rows of letter tiles. Click the top tile of a column or type its letter to put it in the word; right-click or press Enter to submit the word. </source>
        <translation>12 colonnes et 10 rangées de jetons. Cliquez sur le jeton du haut d’une colonne ou tapez sa lettre pour l’ajouter au mot&#xa0;; clic droit ou Entrée pour valider le mot. </translation>
    </message>
</context>
<context>
    <name>ChallengeController</name>
    <message>
        <source>CHALLENGE</source>
        <translation>DÉFIER</translation>
    </message>
    <message>
        <source>Copy a challenge on this board to the clipboard</source>
        <translation>Copier un défi sur ce plateau dans le presse-papiers</translation>
    </message>
    <message>
        <source>Challenge copied: paste it to a friend.</source>
        <translation>Défi copié&#xa0;: collez-le dans un message à un ami.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Give only one of --board, --today, --race and one link.</source>
        <translation>Indiquez un seul choix parmi --board, --today, --race et un lien.</translation>
    </message>
    <message>
        <source>--board needs a board number from 0 to 4294967295.</source>
        <translation>--board attend un numéro de plateau de 0 à 4294967295.</translation>
    </message>
    <message>
        <source> The game starts as usual.</source>
        <translation> Le jeu démarre normalement.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; names no board: a board link reads quarnelsolo:board/ and a number from 0 to 4294967295.</source>
        <translation>Le lien «&#xa0;%1&#xa0;» ne désigne aucun plateau&#xa0;: un lien de plateau s’écrit quarnelsolo:board/ suivi d’un nombre de 0 à 4294967295.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; names no race: a race link reads quarnelsolo:race/ and a room&apos;s name such as amber-otter-482913.</source>
        <translation>Le lien «&#xa0;%1&#xa0;» ne désigne aucune course&#xa0;: un lien de course s’écrit quarnelsolo:race/ suivi du nom d’un salon, par exemple amber-otter-482913.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no room&apos;s name: a room is named as amber-otter-482913.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nom de salon&#xa0;: un salon s’appelle par exemple amber-otter-482913.</translation>
    </message>
</context>
<context>
    <name>DictionaryGuard</name>
    <message>
        <source>The word list can no longer be read (%1); every word is refused from now on.</source>
        <translation>La liste de mots ne peut plus être lue (%1)&#xa0;; désormais, tous les mots sont refusés.</translation>
    </message>
    <message>
        <source>English.dic dictionary not found!</source>
        <translation>Dictionnaire English.dic introuvable&#xa0;!</translation>
    </message>
    <message>
        <source>The word list copy %1 was changed while the game ran.</source>
        <translation>La copie de la liste de mots %1 a été modifiée pendant la partie.</translation>
    </message>
    <message>
        <source>It could not be written again (%1), so the game goes on with the word list in memory.</source>
        <translation>Impossible de la réécrire (%1)&#xa0;: le jeu continue avec la liste de mots en mémoire.</translation>
    </message>
    <message>
        <source>It has been written again.</source>
        <translation>Elle a été réécrite.</translation>
    </message>
</context>
<context>
    <name>GameReviewController</name>
    <message>
        <source>Game Review</source>
        <translation>Revue de la partie</translation>
    </message>
    <message>
        <source>Show Best Word After Each Word</source>
        <translation>Meilleur mot après chaque mot</translation>
    </message>
    <message>
        <source>no word</source>
        <translation>aucun mot</translation>
    </message>
    <message>
        <source>Best for word %1: %2</source>
        <translation>Meilleur pour le mot %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Aucune partie n’a encore été terminée.</translation>
    </message>
    <message>
        <source>REVIEW</source>
        <translation>REVUE</translation>
    </message>
</context>
<context>
    <name>GameReviewWindow</name>
    <message>
        <source>Quarnel Solo - Game Review</source>
        <translation>Quarnel Solo - Revue de la partie</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>TERMINÉ</translation>
    </message>
    <message>
        <source>Word %1: %2, %3 points, %4 seconds left. </source>
        <translation>Mot %1&#xa0;: %2, %3 points, %4 secondes restantes. </translation>
    </message>
    <message>
        <source>Best word: %1, %2 points.</source>
        <translation>Meilleur mot&#xa0;: %1, %2 points.</translation>
    </message>
    <message>
        <source>No word of the list could be played.</source>
        <translation>Aucun mot de la liste n’était jouable.</translation>
    </message>
    <message>
        <source>Your total: %1    Best possible total: %2</source>
        <translation>Votre total&#xa0;: %1    Meilleur total possible&#xa0;: %2</translation>
    </message>
    <message>
        <source>Board Number %1    </source>
        <translation>Plateau n° %1    </translation>
    </message>
    <message>
        <source>no word</source>
        <translation>aucun mot</translation>
    </message>
    <message>
        <source>%1. %2
Best: %3</source>
        <translation>%1. %2
Meilleur&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Good Luck %1</source>
        <translation>Bonne chance, %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Temps&#xa0;: %1</translation>
    </message>
    <message>
        <source>TOTAL SCORE: %1</source>
        <translation>SCORE TOTAL&#xa0;: %1</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>Your TOTAL SCORE: %1</source>
        <translation>Votre SCORE TOTAL&#xa0;: %1</translation>
    </message>
    <message>
        <source>Word must be at least three letters.</source>
        <translation>Un mot doit avoir au moins trois lettres.</translation>
    </message>
    <message>
        <source>Error QuarnelSolo %1 - Contact Brisvane at %2</source>
        <translation>Erreur QuarnelSolo %1 - Contactez Brisvane&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>GameWindows</name>
    <message>
        <source>Another Quarnel Solo is running with these settings; its games and yours are both kept</source>
        <translation>Un autre Quarnel Solo tourne avec ces réglages&#xa0;; ses parties et les vôtres sont toutes conservées</translation>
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
        <translation>Version %1 - %2</translation>
    </message>
    <message>
        <source>Overview

Solo version of The Vexhall&apos;s popular game Quarnel. I figured this game 
would work great as a solo game so here it is!</source>
        <translation>Présentation

La version solo de Quarnel, le jeu à succès de The Vexhall. Je me suis dit que ce jeu 
ferait un excellent jeu en solo, alors le voici&#xa0;!</translation>
    </message>
    <message>
        <source>Game Play

Click on the top tile of a column to place it in the word.

Right click on the board to submit the word or click the Enter button.

Click on a tile in the word to remove it from the word.

Click the Clear All button to clear the word.

The game ends after you create 10 words. After each word, the tiles are 
shifted up one spot and new tiles are added to the bottom of each column.</source>
        <translation>Comment jouer

Cliquez sur le jeton du haut d’une colonne pour l’ajouter au mot.

Faites un clic droit sur le plateau ou cliquez sur le bouton VALIDER pour proposer le mot.

Cliquez sur un jeton du mot pour le retirer du mot.

Cliquez sur le bouton EFFACER pour vider le mot.

La partie se termine après 10 mots. Après chaque mot, les jetons remontent d’une 
case et de nouveaux jetons arrivent au bas de chaque colonne.</translation>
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
        <translation>Score

Un mot rapporte autant de points que la somme des nombres inscrits sur 
ses jetons.

Les mots longs rapportent aussi un bonus&#xa0;:
  Mot de 6 lettres = +10
  Mot de 7 lettres = +15
  Mot de 8 lettres = +20
  Mot de 9 lettres = +25
  Mot de 10 lettres = +30
  Mot de 11 lettres = +40
  Mot de 12 lettres = +50

Le temps restant vous rapporte aussi autant de points.

À la fin de la partie, vous pouvez envoyer votre score et votre meilleur 
mot au classement.</translation>
    </message>
    <message>
        <source>First release for Linux, written in C++ with Qt 6.</source>
        <translation>Première version pour Linux, écrite en C++ avec Qt 6.</translation>
    </message>
    <message>
        <source>- The solo game: ten words a game, 25 seconds for each word and a bonus for words of six letters or more.</source>
        <translation>- Le jeu en solo&#xa0;: dix mots par partie, 25 secondes par mot et un bonus pour les mots de six lettres ou plus.</translation>
    </message>
    <message>
        <source>- The built-in English word list.</source>
        <translation>- La liste de mots anglais intégrée.</translation>
    </message>
    <message>
        <source>- The tally list with your local top ten, kept in a compressed file.</source>
        <translation>- Le bilan avec vos dix meilleures parties, conservé dans un fichier compressé.</translation>
    </message>
    <message>
        <source>- Eight sound effects, switched on and off with Options &gt; Play Sounds.</source>
        <translation>- Huit effets sonores, activés et désactivés par Options &gt; Activer les sons.</translation>
    </message>
    <message>
        <source>- Help, About and Multiplayer windows; their links open in your web browser.</source>
        <translation>- Les fenêtres Aide, À propos et Multijoueur&#xa0;; leurs liens s’ouvrent dans votre navigateur.</translation>
    </message>
    <message>
        <source>- Your name, the sound switch and the window&apos;s place are kept in a settings file. An installed game keeps it in ~/.config/quarnelsolo and the tally in ~/.local/state/quarnelsolo; a copy unpacked into a folder of its own keeps both beside the program; --config-dir names another folder for both.</source>
        <translation>- Votre nom, le réglage du son et la position de la fenêtre sont conservés dans un fichier de réglages. Un jeu installé le range dans ~/.config/quarnelsolo et le bilan dans ~/.local/state/quarnelsolo&#xa0;; une copie décompressée dans un dossier à elle range les deux à côté du programme&#xa0;; --config-dir désigne un autre dossier pour les deux.</translation>
    </message>
    <message>
        <source>- SEND SCORE posts your result to the online high score list; HIGH SCORE and View High Score List show that list.</source>
        <translation>- ENVOYER publie votre résultat dans le classement en ligne&#xa0;; CLASSEMENT et Afficher le classement montrent ce classement.</translation>
    </message>
    <message>
        <source>- Play with the keyboard: type a letter to take it, Tab to take it from the next column, Backspace to give it back, Enter to submit, Escape to clear, F2 for a new game.</source>
        <translation>- Jouez au clavier&#xa0;: tapez une lettre pour la prendre, Tab pour la prendre dans la colonne suivante, Retour arrière pour la rendre, Entrée pour valider, Échap pour effacer, F2 pour une nouvelle partie.</translation>
    </message>
    <message>
        <source>- Every game has a board number; File &gt; Play Board Number deals the same board again.</source>
        <translation>- Chaque partie a un numéro de plateau&#xa0;; Fichier &gt; Jouer un numéro de plateau redistribue le même plateau.</translation>
    </message>
    <message>
        <source>- File &gt; Play Today&apos;s Board (or quarnelsolo --today) deals the board of the day, the same for everyone (by the UTC date). Your first finished game on it goes to the day&apos;s list; later games on it are practice.</source>
        <translation>- Fichier &gt; Jouer le plateau du jour (ou quarnelsolo --today) distribue le plateau du jour, le même pour tout le monde (selon la date UTC). Votre première partie terminée sur ce plateau entre dans le classement du jour&#xa0;; les suivantes sont de l’entraînement.</translation>
    </message>
    <message>
        <source>- CHALLENGE on the game-over panel copies a challenge for a friend: your score, a quarnelsolo:board/N link that opens the game on your board, and the board&apos;s page on the score server. quarnelsolo --board N does the same as the link.</source>
        <translation>- DÉFIER, en fin de partie, copie un défi pour un ami&#xa0;: votre score, un lien quarnelsolo:board/N qui ouvre le jeu sur votre plateau et la page du plateau sur le serveur des scores. quarnelsolo --board N fait la même chose que le lien.</translation>
    </message>
    <message>
        <source>- SEND SCORE sends the record of your game too: the server replays it, marks the score as verified and tells you your place on the board.</source>
        <translation>- ENVOYER envoie aussi l’historique de votre partie&#xa0;: le serveur la rejoue, marque le score comme vérifié et vous donne votre place sur ce plateau.</translation>
    </message>
    <message>
        <source>- View &gt; Game Review shows the best word that was possible on each of your turns.</source>
        <translation>- Affichage &gt; Revue de la partie montre le meilleur mot possible à chacun de vos tours.</translation>
    </message>
    <message>
        <source>- Options &gt; Show Best Word After Each Word shows the best word of the board you just left.</source>
        <translation>- Options &gt; Meilleur mot après chaque mot montre le meilleur mot du plateau que vous venez de quitter.</translation>
    </message>
    <message>
        <source>- Every panel and window works from the keyboard: Tab moves between its buttons, Return or Space presses one, Escape closes a window. Screen readers read the buttons, the review and the high score list.</source>
        <translation>- Chaque panneau et chaque fenêtre s’utilisent au clavier&#xa0;: Tab passe d’un bouton à l’autre, Entrée ou Espace appuie sur un bouton, Échap ferme une fenêtre. Les lecteurs d’écran lisent les boutons, la revue et le classement.</translation>
    </message>
    <message>
        <source>- With Options &gt; Automatically Check for Updates on, the game looks for a newer version when it starts and offers to install it; only an installer signed by us is run.</source>
        <translation>- Quand Options &gt; Mises à jour automatiques est coché, le jeu cherche une version plus récente au démarrage et propose de l’installer&#xa0;; seul un programme d’installation signé par nous est exécuté.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>Quarnel Solo is free software under the MIT License:</source>
        <translation>Quarnel Solo est un logiciel libre sous licence MIT&#xa0;:</translation>
    </message>
    <message>
        <source>The English word list comes from the npm package word-list 4.1.0 by Sindre Sorhus, used under the MIT License:</source>
        <translation>La liste de mots anglais provient du paquet npm word-list 4.1.0 de Sindre Sorhus, utilisé sous licence MIT&#xa0;:</translation>
    </message>
</context>
<context>
    <name>HighScoreController</name>
    <message>
        <source>Posting Score, Please Wait</source>
        <translation>Envoi du score, patientez</translation>
    </message>
    <message>
        <source>Posting Failed.</source>
        <translation>Échec de l’envoi.</translation>
    </message>
</context>
<context>
    <name>InstallProgressWindow</name>
    <message>
        <source>Installing Quarnel Solo %1...</source>
        <translation>Installation de Quarnel Solo %1...</translation>
    </message>
    <message>
        <source>Quarnel Solo Setup</source>
        <translation>Installation de Quarnel Solo</translation>
    </message>
</context>
<context>
    <name>RaceController</name>
    <message>
        <source>The result is on the race&apos;s standings and the board&apos;s page.</source>
        <translation>Le résultat figure au classement de la course et sur la page du plateau.</translation>
    </message>
    <message>
        <source>Race a Friend…</source>
        <translation>Faire la course avec un ami…</translation>
    </message>
    <message>
        <source>word %1 refused: out</source>
        <translation>mot %1 refusé&#xa0;: éliminé</translation>
    </message>
    <message>
        <source>Word %1 was refused (%2): you are out of the race, and the game goes on as practice.</source>
        <translation>Le mot %1 a été refusé (%2)&#xa0;: vous êtes éliminé de la course et la partie continue en entraînement.</translation>
    </message>
    <message>
        <source>Out of the race: this game was practice.</source>
        <translation>Éliminé de la course&#xa0;: cette partie était un entraînement.</translation>
    </message>
</context>
<context>
    <name>RaceCountdown</name>
    <message>
        <source>The race starts in %1.</source>
        <translation>La course commence dans %1.</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Partez&#xa0;!</translation>
    </message>
    <message>
        <source>GET READY</source>
        <translation>PRÉPAREZ-VOUS</translation>
    </message>
</context>
<context>
    <name>RaceRefusal</name>
    <message>
        <source>The race server could not read the request.</source>
        <translation>Le serveur de course n’a pas pu lire la requête.</translation>
    </message>
    <message>
        <source>The race does not take this name: use 1 to 10 characters.</source>
        <translation>La course n’accepte pas ce nom&#xa0;: utilisez de 1 à 10 caractères.</translation>
    </message>
    <message>
        <source>The race server could not read the board number.</source>
        <translation>Le serveur de course n’a pas pu lire le numéro de plateau.</translation>
    </message>
    <message>
        <source>The race server could not read this word.</source>
        <translation>Le serveur de course n’a pas pu lire ce mot.</translation>
    </message>
    <message>
        <source>The race server could not play this word on the board.</source>
        <translation>Le serveur de course n’a pas pu jouer ce mot sur le plateau.</translation>
    </message>
    <message>
        <source>The race server did not see your ticket for this race.</source>
        <translation>Le serveur de course n’a pas reçu votre ticket pour cette course.</translation>
    </message>
    <message>
        <source>Your ticket is not one of this race&apos;s.</source>
        <translation>Votre ticket n’appartient pas à cette course.</translation>
    </message>
    <message>
        <source>Your ticket belongs to another racer.</source>
        <translation>Votre ticket appartient à un autre joueur.</translation>
    </message>
    <message>
        <source>Only the racer who opened the race can start it.</source>
        <translation>Seul le joueur qui a ouvert la course peut la lancer.</translation>
    </message>
    <message>
        <source>There is no race of that name.</source>
        <translation>Aucune course ne porte ce nom.</translation>
    </message>
    <message>
        <source>The race server has no such page.</source>
        <translation>Le serveur de course n’a pas cette page.</translation>
    </message>
    <message>
        <source>The race server does not take this request here.</source>
        <translation>Le serveur de course n’accepte pas cette requête ici.</translation>
    </message>
    <message>
        <source>This race is no longer open.</source>
        <translation>Cette course n’est plus ouverte.</translation>
    </message>
    <message>
        <source>This race is full.</source>
        <translation>Cette course est complète.</translation>
    </message>
    <message>
        <source>A racer in this race already has this name; choose another.</source>
        <translation>Un joueur de cette course porte déjà ce nom&#xa0;; choisissez-en un autre.</translation>
    </message>
    <message>
        <source>This race takes no more joins.</source>
        <translation>Cette course n’accepte plus de nouveaux joueurs.</translation>
    </message>
    <message>
        <source>The race needs more racers before it can start.</source>
        <translation>Il faut plus de joueurs pour lancer la course.</translation>
    </message>
    <message>
        <source>The race has not started yet.</source>
        <translation>La course n’a pas encore commencé.</translation>
    </message>
    <message>
        <source>The race is over.</source>
        <translation>La course est terminée.</translation>
    </message>
    <message>
        <source>You have left this race.</source>
        <translation>Vous avez quitté cette course.</translation>
    </message>
    <message>
        <source>You have played all your words in this race.</source>
        <translation>Vous avez joué tous vos mots dans cette course.</translation>
    </message>
    <message>
        <source>This word reached the race server out of turn.</source>
        <translation>Ce mot est arrivé au serveur de course hors de son tour.</translation>
    </message>
    <message>
        <source>This word differs from the one sent before for this turn.</source>
        <translation>Ce mot diffère de celui déjà envoyé pour ce tour.</translation>
    </message>
    <message>
        <source>A rematch waits until the race has finished.</source>
        <translation>Une revanche attend la fin de la course.</translation>
    </message>
    <message>
        <source>The rematch no longer takes you.</source>
        <translation>La revanche ne vous accepte plus.</translation>
    </message>
    <message>
        <source>This race can take no more events.</source>
        <translation>Cette course ne peut plus enregistrer d’événements.</translation>
    </message>
    <message>
        <source>This race is already open twice for you.</source>
        <translation>Vous avez déjà ouvert cette course deux fois.</translation>
    </message>
    <message>
        <source>The request was too large for the race server.</source>
        <translation>La requête était trop volumineuse pour le serveur de course.</translation>
    </message>
    <message>
        <source>Too many race requests from here; wait a minute.</source>
        <translation>Trop de requêtes de course depuis ce poste&#xa0;; attendez une minute.</translation>
    </message>
    <message>
        <source>The race server is full; try again in a minute.</source>
        <translation>Le serveur de course est plein&#xa0;; réessayez dans une minute.</translation>
    </message>
    <message>
        <source>This race has as many watchers as it can take.</source>
        <translation>Cette course a déjà autant de spectateurs qu’elle peut en accueillir.</translation>
    </message>
    <message>
        <source>The race server cannot answer now; try again shortly.</source>
        <translation>Le serveur de course ne peut pas répondre pour l’instant&#xa0;; réessayez bientôt.</translation>
    </message>
</context>
<context>
    <name>RaceStrip</name>
    <message>
        <source>Race standings</source>
        <translation>Classement de la course</translation>
    </message>
    <message>
        <source>LIVE RACE</source>
        <translation>COURSE EN DIRECT</translation>
    </message>
    <message>
        <source>%1 %2 points, %3 of %4 words.</source>
        <translation>%1 %2 points, %3 mots sur %4.</translation>
    </message>
    <message>
        <source>out</source>
        <translation>éliminé</translation>
    </message>
    <message>
        <source>away</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fini</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>prêt</translation>
    </message>
    <message>
        <source>, %1 points, %2 of %3 words</source>
        <translation>, %1 points, %2 mots sur %3</translation>
    </message>
    <message>
        <source>+word</source>
        <translation>+mot</translation>
    </message>
    <message>
        <source>Race line: %1.</source>
        <translation>Liaison avec la course&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 is away, their line is down.</source>
        <translation>%1 est absent, sa liaison est coupée.</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1 est de retour.</translation>
    </message>
</context>
<context>
    <name>RaceTexts</name>
    <message>
        <source>connecting…</source>
        <translation>connexion…</translation>
    </message>
    <message>
        <source>reconnecting…</source>
        <translation>reconnexion…</translation>
    </message>
    <message>
        <source>line closed</source>
        <translation>liaison fermée</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1er</translation>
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
        <translation>chronos contrôlés</translation>
    </message>
    <message>
        <source>1 clock unchecked</source>
        <translation>1 chrono non contrôlé</translation>
    </message>
    <message numerus="yes">
        <source>%n clocks unchecked</source>
        <translation>
            <numerusform>%n chrono non contrôlé</numerusform>
            <numerusform>%n chronos non contrôlés</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (vous)</translation>
    </message>
    <message>
        <source>creator</source>
        <translation>créateur</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>prêt</translation>
    </message>
    <message>
        <source>not ready</source>
        <translation>pas prêt</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 words</source>
        <translation>%1 mots sur %2</translation>
    </message>
    <message>
        <source>out</source>
        <translation>éliminé</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fini</translation>
    </message>
    <message>
        <source>Waiting for a rival to join. Send them the invitation.</source>
        <translation>En attente d’un adversaire. Envoyez-lui l’invitation.</translation>
    </message>
    <message>
        <source>Press START when everyone is in.</source>
        <translation>Appuyez sur DÉMARRER quand tout le monde est là.</translation>
    </message>
    <message>
        <source>Waiting for the room&apos;s creator to start. Press READY when you are.</source>
        <translation>En attente du lancement par le créateur du salon. Appuyez sur PRÊT quand vous l’êtes.</translation>
    </message>
    <message>
        <source>The race is about to start.</source>
        <translation>La course va commencer.</translation>
    </message>
    <message>
        <source>The race is on.</source>
        <translation>La course est lancée.</translation>
    </message>
    <message>
        <source>The race is over.</source>
        <translation>La course est terminée.</translation>
    </message>
    <message>
        <source>The room closed before a race was run.</source>
        <translation>Le salon a fermé avant qu’une course ait eu lieu.</translation>
    </message>
    <message>
        <source>proved</source>
        <translation>vérifié</translation>
    </message>
    <message numerus="yes">
        <source>left after %n words</source>
        <translation>
            <numerusform>parti après %n mot</numerusform>
            <numerusform>parti après %n mots</numerusform>
        </translation>
    </message>
    <message>
        <source>word %1</source>
        <translation>mot %1</translation>
    </message>
</context>
<context>
    <name>RaceWindow</name>
    <message>
        <source>Racers: %1.</source>
        <translation>Joueurs&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Quarnel Solo - Race</source>
        <translation>Quarnel Solo - Course</translation>
    </message>
    <message>
        <source>Quarnel Solo Race</source>
        <translation>Course Quarnel Solo</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>FERMER</translation>
    </message>
    <message>
        <source>Close the race window</source>
        <translation>Fermer la fenêtre de course</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Votre nom&#xa0;:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>The name the other racers see, up to 10 characters</source>
        <translation>Le nom que voient les autres joueurs, 10 caractères au plus</translation>
    </message>
    <message>
        <source>Start a race</source>
        <translation>Lancer une course</translation>
    </message>
    <message>
        <source>On a fresh board, dealt at random</source>
        <translation>Sur un nouveau plateau tiré au hasard</translation>
    </message>
    <message>
        <source>On board number:</source>
        <translation>Sur le plateau numéro&#xa0;:</translation>
    </message>
    <message>
        <source>Board number</source>
        <translation>Numéro de plateau</translation>
    </message>
    <message>
        <source>A board number from 0 to 4294967295</source>
        <translation>Un numéro de plateau de 0 à 4294967295</translation>
    </message>
    <message>
        <source>CREATE RACE</source>
        <translation>CRÉER LA COURSE</translation>
    </message>
    <message>
        <source>Open a race room for others to join</source>
        <translation>Ouvrir un salon de course que d’autres peuvent rejoindre</translation>
    </message>
    <message>
        <source>Join a race</source>
        <translation>Rejoindre une course</translation>
    </message>
    <message>
        <source>Room name or link:</source>
        <translation>Nom ou lien du salon&#xa0;:</translation>
    </message>
    <message>
        <source>Room name or link</source>
        <translation>Nom ou lien du salon</translation>
    </message>
    <message>
        <source>The room&apos;s name, such as amber-otter-482913, or its link</source>
        <translation>Le nom du salon, par exemple amber-otter-482913, ou son lien</translation>
    </message>
    <message>
        <source>JOIN RACE</source>
        <translation>REJOINDRE</translation>
    </message>
    <message>
        <source>Join the room named above</source>
        <translation>Rejoindre le salon indiqué ci-dessus</translation>
    </message>
    <message>
        <source>COPY INVITATION</source>
        <translation>COPIER L’INVITATION</translation>
    </message>
    <message>
        <source>Copy an invitation to this race to the clipboard</source>
        <translation>Copier dans le presse-papiers une invitation à cette course</translation>
    </message>
    <message>
        <source>START</source>
        <translation>DÉMARRER</translation>
    </message>
    <message>
        <source>Start the race&apos;s countdown; needs two racers or more</source>
        <translation>Lancer le compte à rebours&#xa0;; il faut au moins deux joueurs</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>PRÊT</translation>
    </message>
    <message>
        <source>Tell the room you are ready to race</source>
        <translation>Annoncer au salon que vous êtes prêt</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Racer / word</source>
        <translation>Joueur / mot</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Secs</source>
        <translation>Sec.</translation>
    </message>
    <message>
        <source>Proof</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Chrono</translation>
    </message>
    <message>
        <source>Seconds left on the word&apos;s clock</source>
        <translation>Secondes restantes au chrono du mot</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>Every racer by place, each with their words</source>
        <translation>Tous les joueurs par rang, chacun avec ses mots</translation>
    </message>
    <message>
        <source>REMATCH</source>
        <translation>REVANCHE</translation>
    </message>
    <message>
        <source>Race the same rivals again on a new board</source>
        <translation>Affronter les mêmes adversaires sur un nouveau plateau</translation>
    </message>
    <message>
        <source>Start a race, or join one.</source>
        <translation>Lancez une course ou rejoignez-en une.</translation>
    </message>
    <message>
        <source>Room link %1</source>
        <translation>Lien du salon %1</translation>
    </message>
    <message>
        <source>This race&apos;s page</source>
        <translation>Page de cette course</translation>
    </message>
    <message>
        <source>Room %1</source>
        <translation>Salon %1</translation>
    </message>
    <message>
        <source>Room %1. %2 %3</source>
        <translation>Salon %1. %2 %3</translation>
    </message>
    <message>
        <source>Standings of %1</source>
        <translation>Classement de %1</translation>
    </message>
    <message>
        <source> A rematch is open: %1.</source>
        <translation> Une revanche est ouverte&#xa0;: %1.</translation>
    </message>
    <message>
        <source>out</source>
        <translation>éliminé</translation>
    </message>
    <message>
        <source>✓ proved</source>
        <translation>✓ vérifié</translation>
    </message>
    <message>
        <source>✓ all</source>
        <translation>✓ tous</translation>
    </message>
    <message numerus="yes">
        <source>%n unchecked</source>
        <translation>
            <numerusform>%n non contrôlé</numerusform>
            <numerusform>%n non contrôlés</numerusform>
        </translation>
    </message>
    <message>
        <source>unchecked</source>
        <translation>non contrôlé</translation>
    </message>
    <message>
        <source>Board %1&apos;s page</source>
        <translation>Page du plateau %1</translation>
    </message>
    <message>
        <source>%1 Final standings: %2.</source>
        <translation>%1 Classement final&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Type your name first: the other racers see it.</source>
        <translation>Entrez d’abord votre nom&#xa0;: les autres joueurs le voient.</translation>
    </message>
    <message>
        <source>A board number is a whole number from 0 to 4294967295.</source>
        <translation>Un numéro de plateau est un nombre entier de 0 à 4294967295.</translation>
    </message>
    <message>
        <source>That is no room&apos;s name: a room is named like amber-otter-482913.</source>
        <translation>Ce n’est pas un nom de salon&#xa0;: un salon s’appelle par exemple amber-otter-482913.</translation>
    </message>
    <message>
        <source>Invitation copied: paste it to a friend.</source>
        <translation>Invitation copiée&#xa0;: collez-la dans un message à un ami.</translation>
    </message>
</context>
<context>
    <name>ScoreClient</name>
    <message>
        <source>No answer from the high-score server.</source>
        <translation>Le serveur des scores ne répond pas.</translation>
    </message>
    <message>
        <source>The high-score server&apos;s answer was too long.</source>
        <translation>La réponse du serveur des scores était trop longue.</translation>
    </message>
    <message>
        <source>The high-score server sent a page that is not a high-score list.</source>
        <translation>Le serveur des scores a envoyé une page qui n’est pas un classement.</translation>
    </message>
    <message>
        <source>The high-score server answered with an error (HTTP %1).</source>
        <translation>Le serveur des scores a répondu par une erreur (HTTP %1).</translation>
    </message>
</context>
<context>
    <name>ScoreListView</name>
    <message>
        <source>Place</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Best Word</source>
        <translation>Meilleur mot</translation>
    </message>
    <message>
        <source>Word Score</source>
        <translation>Points du mot</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>High score table</source>
        <translation>Tableau du classement</translation>
    </message>
    <message>
        <source>Proved results only</source>
        <translation>Résultats vérifiés uniquement</translation>
    </message>
    <message>
        <source>No high-score list has arrived yet.</source>
        <translation>Aucun classement n’est encore arrivé.</translation>
    </message>
</context>
<context>
    <name>ScoreRefusal</name>
    <message>
        <source>The score was sent incomplete; the server did not take it.</source>
        <translation>Le score est arrivé incomplet&#xa0;; le serveur l’a refusé.</translation>
    </message>
    <message>
        <source>The score was sent garbled; the server did not take it.</source>
        <translation>Le score est arrivé brouillé&#xa0;; le serveur l’a refusé.</translation>
    </message>
    <message>
        <source>The list does not take this name; use 1 to 10 plain characters.</source>
        <translation>Le classement n’accepte pas ce nom&#xa0;; utilisez de 1 à 10 caractères simples.</translation>
    </message>
    <message>
        <source>The server could not read the date of this game.</source>
        <translation>Le serveur n’a pas pu lire la date de cette partie.</translation>
    </message>
    <message>
        <source>The date of this game is not a real day.</source>
        <translation>La date de cette partie n’est pas un jour qui existe.</translation>
    </message>
    <message>
        <source>The best word of this game is not one the list can hold.</source>
        <translation>Le classement ne peut pas contenir le meilleur mot de cette partie.</translation>
    </message>
    <message>
        <source>The server does not know the best word of this game.</source>
        <translation>Le serveur ne connaît pas le meilleur mot de cette partie.</translation>
    </message>
    <message>
        <source>The server could not read the best word&apos;s score.</source>
        <translation>Le serveur n’a pas pu lire le score du meilleur mot.</translation>
    </message>
    <message>
        <source>The server could not read the game&apos;s score.</source>
        <translation>Le serveur n’a pas pu lire le score de la partie.</translation>
    </message>
    <message>
        <source>The best word cannot score what was sent.</source>
        <translation>Le meilleur mot ne peut pas rapporter le score envoyé.</translation>
    </message>
    <message>
        <source>No game with this best word can reach this score.</source>
        <translation>Aucune partie avec ce meilleur mot ne peut atteindre ce score.</translation>
    </message>
    <message>
        <source>The game&apos;s board and its record must be sent together.</source>
        <translation>Le plateau et l’historique de la partie doivent être envoyés ensemble.</translation>
    </message>
    <message>
        <source>A result for the day&apos;s board needs the game&apos;s board and record.</source>
        <translation>Un résultat sur le plateau du jour exige le plateau et l’historique de la partie.</translation>
    </message>
    <message>
        <source>The server could not read the board number of this game.</source>
        <translation>Le serveur n’a pas pu lire le numéro de plateau de cette partie.</translation>
    </message>
    <message>
        <source>The server could not read the record of this game.</source>
        <translation>Le serveur n’a pas pu lire l’historique de cette partie.</translation>
    </message>
    <message>
        <source>The record of this game belongs to another board.</source>
        <translation>L’historique de cette partie appartient à un autre plateau.</translation>
    </message>
    <message>
        <source>The server replayed this game and could not play it through.</source>
        <translation>Le serveur a rejoué cette partie et n’a pas pu la mener à son terme.</translation>
    </message>
    <message>
        <source>The server replayed this game and found another best word.</source>
        <translation>Le serveur a rejoué cette partie et trouvé un autre meilleur mot.</translation>
    </message>
    <message>
        <source>The server replayed this game and its best word scored otherwise.</source>
        <translation>Le serveur a rejoué cette partie et son meilleur mot a rapporté un autre score.</translation>
    </message>
    <message>
        <source>The server replayed this game and found another total.</source>
        <translation>Le serveur a rejoué cette partie et trouvé un autre total.</translation>
    </message>
    <message>
        <source>The server could not read the day of this board.</source>
        <translation>Le serveur n’a pas pu lire le jour de ce plateau.</translation>
    </message>
    <message>
        <source>A day&apos;s board counts only on its day and the day after.</source>
        <translation>Un plateau du jour ne compte que le jour même et le lendemain.</translation>
    </message>
    <message>
        <source>This game was not played on that day&apos;s board.</source>
        <translation>Cette partie n’a pas été jouée sur le plateau de ce jour.</translation>
    </message>
    <message>
        <source>The list keeps this name off; choose another name.</source>
        <translation>Le classement refuse ce nom&#xa0;; choisissez-en un autre.</translation>
    </message>
    <message>
        <source>Too many scores sent from here; wait a minute and try again.</source>
        <translation>Trop de scores envoyés depuis ce poste&#xa0;; attendez une minute et réessayez.</translation>
    </message>
    <message>
        <source>The high-score server cannot store scores now; try again later.</source>
        <translation>Le serveur des scores ne peut pas enregistrer de score pour l’instant&#xa0;; réessayez plus tard.</translation>
    </message>
    <message>
        <source>The high-score server has no such page.</source>
        <translation>Le serveur des scores n’a pas cette page.</translation>
    </message>
    <message>
        <source>The high-score server does not take this request.</source>
        <translation>Le serveur des scores n’accepte pas cette requête.</translation>
    </message>
    <message>
        <source>The high-score server does not take a request with a body.</source>
        <translation>Le serveur des scores n’accepte pas de requête avec un contenu.</translation>
    </message>
    <message>
        <source>The request was too long for the high-score server.</source>
        <translation>La requête était trop longue pour le serveur des scores.</translation>
    </message>
    <message>
        <source>The request was too large for the high-score server.</source>
        <translation>La requête était trop volumineuse pour le serveur des scores.</translation>
    </message>
    <message>
        <source>The high-score server does not show this page here.</source>
        <translation>Le serveur des scores n’affiche pas cette page ici.</translation>
    </message>
    <message>
        <source>The download asked for more than the file holds.</source>
        <translation>Le téléchargement demandait plus que ce que contient le fichier.</translation>
    </message>
    <message>
        <source>The download asked for several parts at once.</source>
        <translation>Le téléchargement demandait plusieurs parties à la fois.</translation>
    </message>
    <message>
        <source>The high-score server does not take this address.</source>
        <translation>Le serveur des scores n’accepte pas cette adresse.</translation>
    </message>
    <message>
        <source>The date of this game is not today&apos;s; check the computer&apos;s date.</source>
        <translation>La date de cette partie n’est pas celle d’aujourd’hui&#xa0;; vérifiez la date de l’ordinateur.</translation>
    </message>
    <message>
        <source>This game is on its board&apos;s list already.</source>
        <translation>Cette partie figure déjà au classement de son plateau.</translation>
    </message>
</context>
<context>
    <name>Tabout</name>
    <message>
        <source>Quarnel Solo - About</source>
        <translation>Quarnel Solo - À propos</translation>
    </message>
    <message>
        <source>Programmed by the Quarnel Solo developers</source>
        <translation>Programmé par les développeurs de Quarnel Solo</translation>
    </message>
    <message>
        <source>Copyright 2026 -</source>
        <translation>Copyright 2026 -</translation>
    </message>
    <message>
        <source>the developers</source>
        <translation>les développeurs</translation>
    </message>
    <message>
        <source>Free software under the MIT License.</source>
        <translation>Logiciel libre sous licence MIT.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>Thelp</name>
    <message>
        <source>Quarnel Solo - Help File</source>
        <translation>Quarnel Solo - Aide</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>Game Play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>les développeurs</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>Thighscore</name>
    <message>
        <source>Quarnel Solo - High Scores</source>
        <translation>Quarnel Solo - Classement</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>TERMINÉ</translation>
    </message>
    <message>
        <source>Fetching the high-score list...</source>
        <translation>Chargement du classement...</translation>
    </message>
    <message>
        <source>The high-score list could not be fetched. Check the connection and try again.</source>
        <translation>Impossible de charger le classement. Vérifiez la connexion et réessayez.</translation>
    </message>
</context>
<context>
    <name>Tmain</name>
    <message>
        <source>Enter Your Name</source>
        <translation>Entrez votre nom</translation>
    </message>
    <message>
        <source>Welcome to Quarnel Solo</source>
        <translation>Bienvenue dans Quarnel Solo</translation>
    </message>
    <message>
        <source>CLEAR ALL</source>
        <translation>EFFACER</translation>
    </message>
    <message>
        <source>Time: 0:00</source>
        <translation>Temps&#xa0;: 0:00</translation>
    </message>
    <message>
        <source>ENTER</source>
        <translation>VALIDER</translation>
    </message>
    <message>
        <source>Quarnel Solo logo, link to %1</source>
        <translation>Logo de Quarnel Solo, lien vers %1</translation>
    </message>
    <message>
        <source>TOTAL SCORE: 0</source>
        <translation>SCORE TOTAL&#xa0;: 0</translation>
    </message>
    <message>
        <source>START GAME</source>
        <translation>NOUVELLE PARTIE</translation>
    </message>
    <message>
        <source>ENTER YOUR NAME</source>
        <translation>ENTREZ VOTRE NOM</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>TERMINÉ</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>PARTIE TERMINÉE</translation>
    </message>
    <message>
        <source>Your Score: </source>
        <translation>Votre score&#xa0;: </translation>
    </message>
    <message>
        <source>Best Word: </source>
        <translation>Meilleur mot&#xa0;: </translation>
    </message>
    <message>
        <source>SEND SCORE</source>
        <translation>ENVOYER</translation>
    </message>
    <message>
        <source>HIGH SCORE</source>
        <translation>CLASSEMENT</translation>
    </message>
    <message>
        <source>Posting Score, Please Wait......</source>
        <translation>Envoi du score, patientez......</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>Would you like to update now?</source>
        <translation>Mettre à jour maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Activer les sons</translation>
    </message>
    <message>
        <source>Reset Screen Location</source>
        <translation>Replacer la fenêtre</translation>
    </message>
    <message>
        <source>Change  Name</source>
        <translation>Changer de nom</translation>
    </message>
    <message>
        <source>Automatically Check for Updates</source>
        <translation>Mises à jour automatiques</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Afficha&amp;ge</translation>
    </message>
    <message>
        <source>Tally List</source>
        <translation>Bilan</translation>
    </message>
    <message>
        <source>View High Score List</source>
        <translation>Afficher le classement</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Check Out Multiplayer Quarnel!</source>
        <translation>Découvrir Quarnel multijoueur&#xa0;!</translation>
    </message>
    <message>
        <source>Reset Window Size</source>
        <translation>Rétablir la taille de la fenêtre</translation>
    </message>
</context>
<context>
    <name>Tmultiplayer</name>
    <message>
        <source>Quarnel Solo - Multiplayer</source>
        <translation>Quarnel Solo - Multijoueur</translation>
    </message>
    <message>
        <source>If you enjoy this game, check out the multiplayer version at %1!</source>
        <translation>Si ce jeu vous plaît, découvrez la version multijoueur sur %1&#xa0;!</translation>
    </message>
    <message>
        <source>Click HERE to learn how to Play Quarnel against others in The Vexhall!</source>
        <translation>Cliquez ICI pour apprendre à jouer à Quarnel contre d’autres joueurs dans The Vexhall&#xa0;!</translation>
    </message>
    <message>
        <source>Multiplayer Quarnel, link to %1</source>
        <translation>Quarnel multijoueur, lien vers %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>TodayBoardController</name>
    <message>
        <source>Play Today&apos;s Board</source>
        <translation>Jouer le plateau du jour</translation>
    </message>
    <message>
        <source>Today&apos;s Board, %1</source>
        <translation>Plateau du jour, %1</translation>
    </message>
    <message>
        <source>Today&apos;s Board, %1 (practice)</source>
        <translation>Plateau du jour, %1 (entraînement)</translation>
    </message>
    <message>
        <source>The days already played are not known (%1); this game counts for the day.</source>
        <translation>Les jours déjà joués sont inconnus (%1)&#xa0;; cette partie compte pour le jour.</translation>
    </message>
    <message>
        <source>The day&apos;s board is not noted as played: %1</source>
        <translation>Le plateau du jour n’a pas pu être noté comme joué&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Ttallylist</name>
    <message>
        <source>Quarnel Solo - Tally List</source>
        <translation>Quarnel Solo - Bilan</translation>
    </message>
    <message>
        <source>YOUR TALLY LIST</source>
        <translation>VOTRE BILAN</translation>
    </message>
    <message>
        <source>Total Games:</source>
        <translation>Parties jouées&#xa0;:</translation>
    </message>
    <message>
        <source>12 Letter Words:</source>
        <translation>Mots de 12 lettres&#xa0;:</translation>
    </message>
    <message>
        <source>Highest Scoring Word:</source>
        <translation>Meilleur mot&#xa0;:</translation>
    </message>
    <message>
        <source>HIGH SCORES</source>
        <translation>MEILLEURS SCORES</translation>
    </message>
    <message>
        <source>RESET TALLY</source>
        <translation>RÉINITIALISER</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>TERMINÉ</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Tally?</source>
        <translation>Voulez-vous vraiment réinitialiser votre bilan&#xa0;?</translation>
    </message>
    <message>
        <source>Unable to write to %1
%2</source>
        <translation>Impossible d’écrire dans %1
%2</translation>
    </message>
</context>
<context>
    <name>WordSlot</name>
    <message>
        <source>Word slot %1</source>
        <translation>Case %1 de la ligne du mot</translation>
    </message>
</context>
</TS>
