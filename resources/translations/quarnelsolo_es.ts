<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BoardNumberController</name>
    <message>
        <source>Board numbers are whole numbers from 0 to 4294967295.</source>
        <translation>Los números de tablero son números enteros del 0 al 4294967295.</translation>
    </message>
    <message>
        <source>Play Board Number</source>
        <translation>Jugar un número de tablero</translation>
    </message>
    <message>
        <source>Board number, 0 to 4294967295:</source>
        <translation>Número de tablero, del 0 al 4294967295:</translation>
    </message>
    <message>
        <source>Play Board Number…</source>
        <translation>Jugar un número de tablero…</translation>
    </message>
    <message>
        <source>Board Number %1</source>
        <translation>Tablero n.º %1</translation>
    </message>
</context>
<context>
    <name>BoardPaintBox</name>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>12 columns and 10 rows of letter tiles. Click the top tile of a column or type its letter to put it in the word; right-click or press Enter to submit the word. </source>
        <translation>12 columnas y 10 filas de fichas. Haz clic en la ficha de arriba de una columna o escribe su letra para añadirla a la palabra; clic derecho o Intro para enviar la palabra. </translation>
    </message>
</context>
<context>
    <name>ChallengeController</name>
    <message>
        <source>CHALLENGE</source>
        <translation>RETAR</translation>
    </message>
    <message>
        <source>Copy a challenge on this board to the clipboard</source>
        <translation>Copiar al portapapeles un reto en este tablero</translation>
    </message>
    <message>
        <source>Challenge copied: paste it to a friend.</source>
        <translation>Reto copiado: pégaselo a un amigo.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Give only one of --board, --today, --race and one link.</source>
        <translation>Indica solo una opción entre --board, --today, --race y un enlace.</translation>
    </message>
    <message>
        <source>--board needs a board number from 0 to 4294967295.</source>
        <translation>--board necesita un número de tablero del 0 al 4294967295.</translation>
    </message>
    <message>
        <source> The game starts as usual.</source>
        <translation> El juego se inicia como siempre.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; names no board: a board link reads quarnelsolo:board/ and a number from 0 to 4294967295.</source>
        <translation>El enlace «%1» no indica ningún tablero: un enlace de tablero es quarnelsolo:board/ seguido de un número del 0 al 4294967295.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; names no race: a race link reads quarnelsolo:race/ and a room&apos;s name such as amber-otter-482913.</source>
        <translation>El enlace «%1» no indica ninguna carrera: un enlace de carrera es quarnelsolo:race/ seguido del nombre de una sala, como amber-otter-482913.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no room&apos;s name: a room is named as amber-otter-482913.</source>
        <translation>«%1» no es un nombre de sala: una sala se llama, por ejemplo, amber-otter-482913.</translation>
    </message>
</context>
<context>
    <name>DictionaryGuard</name>
    <message>
        <source>The word list can no longer be read (%1); every word is refused from now on.</source>
        <translation>Ya no se puede leer la lista de palabras (%1); a partir de ahora se rechaza cualquier palabra.</translation>
    </message>
    <message>
        <source>English.dic dictionary not found!</source>
        <translation>¡No se encuentra el diccionario English.dic!</translation>
    </message>
    <message>
        <source>The word list copy %1 was changed while the game ran.</source>
        <translation>La copia de la lista de palabras %1 se modificó mientras el juego estaba abierto.</translation>
    </message>
    <message>
        <source>It could not be written again (%1), so the game goes on with the word list in memory.</source>
        <translation>No se pudo volver a escribir (%1), así que el juego sigue con la lista de palabras en memoria.</translation>
    </message>
    <message>
        <source>It has been written again.</source>
        <translation>Se ha vuelto a escribir.</translation>
    </message>
</context>
<context>
    <name>GameReviewController</name>
    <message>
        <source>Game Review</source>
        <translation>Repaso de la partida</translation>
    </message>
    <message>
        <source>Show Best Word After Each Word</source>
        <translation>Mejor palabra tras cada palabra</translation>
    </message>
    <message>
        <source>no word</source>
        <translation>ninguna palabra</translation>
    </message>
    <message>
        <source>Best for word %1: %2</source>
        <translation>Mejor para la palabra %1: %2</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Todavía no has terminado ninguna partida.</translation>
    </message>
    <message>
        <source>REVIEW</source>
        <translation>REPASO</translation>
    </message>
</context>
<context>
    <name>GameReviewWindow</name>
    <message>
        <source>Quarnel Solo - Game Review</source>
        <translation>Quarnel Solo - Repaso de la partida</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>LISTO</translation>
    </message>
    <message>
        <source>Word %1: %2, %3 points, %4 seconds left. </source>
        <translation>Palabra %1: %2, %3 puntos, quedaban %4 segundos. </translation>
    </message>
    <message>
        <source>Best word: %1, %2 points.</source>
        <translation>Mejor palabra: %1, %2 puntos.</translation>
    </message>
    <message>
        <source>No word of the list could be played.</source>
        <translation>No se podía jugar ninguna palabra de la lista.</translation>
    </message>
    <message>
        <source>Your total: %1    Best possible total: %2</source>
        <translation>Tu total: %1    Mejor total posible: %2</translation>
    </message>
    <message>
        <source>Board Number %1    </source>
        <translation>Tablero n.º %1    </translation>
    </message>
    <message>
        <source>no word</source>
        <translation>ninguna palabra</translation>
    </message>
    <message>
        <source>%1. %2
Best: %3</source>
        <translation>%1. %2
Mejor: %3</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Good Luck %1</source>
        <translation>Buena suerte, %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Tiempo: %1</translation>
    </message>
    <message>
        <source>TOTAL SCORE: %1</source>
        <translation>PUNTUACIÓN TOTAL: %1</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>Your TOTAL SCORE: %1</source>
        <translation>Tu PUNTUACIÓN TOTAL: %1</translation>
    </message>
    <message>
        <source>Word must be at least three letters.</source>
        <translation>La palabra debe tener al menos tres letras.</translation>
    </message>
    <message>
        <source>Error QuarnelSolo %1 - Contact Brisvane at %2</source>
        <translation>Error QuarnelSolo %1 - Contacta con Brisvane: %2</translation>
    </message>
</context>
<context>
    <name>GameWindows</name>
    <message>
        <source>Another Quarnel Solo is running with these settings; its games and yours are both kept</source>
        <translation>Hay otro Quarnel Solo abierto con esta configuración; se guardan sus partidas y las tuyas</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>The release&apos;s day, as QDate writes it: 15 December 2026.</extracomment>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <translation>Versión %1 - %2</translation>
    </message>
    <message>
        <source>Overview

Solo version of The Vexhall&apos;s popular game Quarnel. I figured this game 
would work great as a solo game so here it is!</source>
        <translation>Introducción

La versión en solitario de Quarnel, el popular juego de The Vexhall. Pensé que este juego 
funcionaría genial en solitario, ¡así que aquí está!</translation>
    </message>
    <message>
        <source>Game Play

Click on the top tile of a column to place it in the word.

Right click on the board to submit the word or click the Enter button.

Click on a tile in the word to remove it from the word.

Click the Clear All button to clear the word.

The game ends after you create 10 words. After each word, the tiles are 
shifted up one spot and new tiles are added to the bottom of each column.</source>
        <translation>Cómo se juega

Haz clic en la ficha de arriba de una columna para añadirla a la palabra.

Haz clic derecho en el tablero o pulsa el botón VALIDAR para enviar la palabra.

Haz clic en una ficha de la palabra para quitarla.

Pulsa el botón BORRAR para borrar la palabra entera.

La partida termina cuando formas 10 palabras. Tras cada palabra, las fichas 
suben una casilla y entran fichas nuevas por abajo en cada columna.</translation>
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
        <translation>Puntuación

Cada palabra te da tantos puntos como la suma de los números de las fichas 
que la forman.

Las palabras largas dan además una bonificación:
  Palabra de 6 letras = +10
  Palabra de 7 letras = +15
  Palabra de 8 letras = +20
  Palabra de 9 letras = +25
  Palabra de 10 letras = +30
  Palabra de 11 letras = +40
  Palabra de 12 letras = +50

También ganas tantos puntos como el tiempo que te quede.

Al final de la partida puedes enviar tu puntuación y tu mejor palabra 
a la tabla de récords.</translation>
    </message>
    <message>
        <source>First release for Linux, written in C++ with Qt 6.</source>
        <translation>Primera versión para Linux, escrita en C++ con Qt 6.</translation>
    </message>
    <message>
        <source>- The solo game: ten words a game, 25 seconds for each word and a bonus for words of six letters or more.</source>
        <translation>- El juego en solitario: diez palabras por partida, 25 segundos por palabra y una bonificación por palabras de seis letras o más.</translation>
    </message>
    <message>
        <source>- The built-in English word list.</source>
        <translation>- La lista de palabras en inglés incorporada.</translation>
    </message>
    <message>
        <source>- The tally list with your local top ten, kept in a compressed file.</source>
        <translation>- El balance con tus diez mejores partidas, guardado en un archivo comprimido.</translation>
    </message>
    <message>
        <source>- Eight sound effects, switched on and off with Options &gt; Play Sounds.</source>
        <translation>- Ocho efectos de sonido, que se activan y desactivan con Opciones &gt; Activar sonidos.</translation>
    </message>
    <message>
        <source>- Help, About and Multiplayer windows; their links open in your web browser.</source>
        <translation>- Ventanas de Ayuda, Acerca de y Multijugador; sus enlaces se abren en tu navegador.</translation>
    </message>
    <message>
        <source>- Your name, the sound switch and the window&apos;s place are kept in a settings file. An installed game keeps it in ~/.config/quarnelsolo and the tally in ~/.local/state/quarnelsolo; a copy unpacked into a folder of its own keeps both beside the program; --config-dir names another folder for both.</source>
        <translation>- Tu nombre, el interruptor del sonido y la posición de la ventana se guardan en un archivo de configuración. Un juego instalado lo guarda en ~/.config/quarnelsolo y el balance en ~/.local/state/quarnelsolo; una copia descomprimida en su propia carpeta guarda ambos junto al programa; --config-dir indica otra carpeta para ambos.</translation>
    </message>
    <message>
        <source>- SEND SCORE posts your result to the online high score list; HIGH SCORE and View High Score List show that list.</source>
        <translation>- ENVIAR PUNTOS publica tu resultado en la tabla de récords en línea; RÉCORDS y Ver tabla de récords muestran esa tabla.</translation>
    </message>
    <message>
        <source>- Play with the keyboard: type a letter to take it, Tab to take it from the next column, Backspace to give it back, Enter to submit, Escape to clear, F2 for a new game.</source>
        <translation>- Juega con el teclado: escribe una letra para tomarla, Tab para tomarla de la columna siguiente, Retroceso para devolverla, Intro para enviar, Esc para borrar, F2 para una partida nueva.</translation>
    </message>
    <message>
        <source>- Every game has a board number; File &gt; Play Board Number deals the same board again.</source>
        <translation>- Cada partida tiene un número de tablero; Archivo &gt; Jugar un número de tablero reparte de nuevo el mismo tablero.</translation>
    </message>
    <message>
        <source>- File &gt; Play Today&apos;s Board (or quarnelsolo --today) deals the board of the day, the same for everyone (by the UTC date). Your first finished game on it goes to the day&apos;s list; later games on it are practice.</source>
        <translation>- Archivo &gt; Jugar el tablero del día (o quarnelsolo --today) reparte el tablero del día, el mismo para todos (según la fecha UTC). Tu primera partida terminada en él entra en la tabla del día; las siguientes son de práctica.</translation>
    </message>
    <message>
        <source>- CHALLENGE on the game-over panel copies a challenge for a friend: your score, a quarnelsolo:board/N link that opens the game on your board, and the board&apos;s page on the score server. quarnelsolo --board N does the same as the link.</source>
        <translation>- RETAR, al final de la partida, copia un reto para un amigo: tu puntuación, un enlace quarnelsolo:board/N que abre el juego en tu tablero y la página del tablero en el servidor de puntuaciones. quarnelsolo --board N hace lo mismo que el enlace.</translation>
    </message>
    <message>
        <source>- SEND SCORE sends the record of your game too: the server replays it, marks the score as verified and tells you your place on the board.</source>
        <translation>- ENVIAR PUNTOS envía también el registro de tu partida: el servidor la vuelve a jugar, marca la puntuación como verificada y te dice tu puesto en el tablero.</translation>
    </message>
    <message>
        <source>- View &gt; Game Review shows the best word that was possible on each of your turns.</source>
        <translation>- Ver &gt; Repaso de la partida muestra la mejor palabra posible en cada uno de tus turnos.</translation>
    </message>
    <message>
        <source>- Options &gt; Show Best Word After Each Word shows the best word of the board you just left.</source>
        <translation>- Opciones &gt; Mejor palabra tras cada palabra muestra la mejor palabra del tablero que acabas de dejar.</translation>
    </message>
    <message>
        <source>- Every panel and window works from the keyboard: Tab moves between its buttons, Return or Space presses one, Escape closes a window. Screen readers read the buttons, the review and the high score list.</source>
        <translation>- Todos los paneles y ventanas funcionan con el teclado: Tab pasa de un botón a otro, Intro o Espacio pulsa uno, Esc cierra una ventana. Los lectores de pantalla leen los botones, el repaso y la tabla de récords.</translation>
    </message>
    <message>
        <source>- With Options &gt; Automatically Check for Updates on, the game looks for a newer version when it starts and offers to install it; only an installer signed by us is run.</source>
        <translation>- Con Opciones &gt; Buscar actualizaciones automáticamente activado, el juego busca una versión más nueva al arrancar y te ofrece instalarla; solo se ejecuta un instalador firmado por nosotros.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Acuerdo de licencia</translation>
    </message>
    <message>
        <source>Quarnel Solo is free software under the MIT License:</source>
        <translation>Quarnel Solo es software libre bajo la licencia MIT:</translation>
    </message>
    <message>
        <source>The English word list comes from the npm package word-list 4.1.0 by Sindre Sorhus, used under the MIT License:</source>
        <translation>La lista de palabras en inglés procede del paquete npm word-list 4.1.0 de Sindre Sorhus, usado bajo la licencia MIT:</translation>
    </message>
</context>
<context>
    <name>HighScoreController</name>
    <message>
        <source>Posting Score, Please Wait</source>
        <translation>Enviando puntos, espera</translation>
    </message>
    <message>
        <source>Posting Failed.</source>
        <translation>Error al enviar.</translation>
    </message>
</context>
<context>
    <name>InstallProgressWindow</name>
    <message>
        <source>Installing Quarnel Solo %1...</source>
        <translation>Instalando Quarnel Solo %1...</translation>
    </message>
    <message>
        <source>Quarnel Solo Setup</source>
        <translation>Instalación de Quarnel Solo</translation>
    </message>
</context>
<context>
    <name>RaceController</name>
    <message>
        <source>The result is on the race&apos;s standings and the board&apos;s page.</source>
        <translation>El resultado aparece en la clasificación de la carrera y en la página del tablero.</translation>
    </message>
    <message>
        <source>Race a Friend…</source>
        <translation>Echar una carrera con un amigo…</translation>
    </message>
    <message>
        <source>word %1 refused: out</source>
        <translation>palabra %1 rechazada: fuera</translation>
    </message>
    <message>
        <source>Word %1 was refused (%2): you are out of the race, and the game goes on as practice.</source>
        <translation>La palabra %1 fue rechazada (%2): quedas fuera de la carrera y la partida sigue como práctica.</translation>
    </message>
    <message>
        <source>Out of the race: this game was practice.</source>
        <translation>Fuera de la carrera: esta partida fue de práctica.</translation>
    </message>
</context>
<context>
    <name>RaceCountdown</name>
    <message>
        <source>The race starts in %1.</source>
        <translation>La carrera empieza en %1.</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>¡Ya!</translation>
    </message>
    <message>
        <source>GET READY</source>
        <translation>PREPÁRATE</translation>
    </message>
</context>
<context>
    <name>RaceRefusal</name>
    <message>
        <source>The race server could not read the request.</source>
        <translation>El servidor de carreras no pudo leer la petición.</translation>
    </message>
    <message>
        <source>The race does not take this name: use 1 to 10 characters.</source>
        <translation>La carrera no acepta este nombre: usa de 1 a 10 caracteres.</translation>
    </message>
    <message>
        <source>The race server could not read the board number.</source>
        <translation>El servidor de carreras no pudo leer el número de tablero.</translation>
    </message>
    <message>
        <source>The race server could not read this word.</source>
        <translation>El servidor de carreras no pudo leer esta palabra.</translation>
    </message>
    <message>
        <source>The race server could not play this word on the board.</source>
        <translation>El servidor de carreras no pudo jugar esta palabra en el tablero.</translation>
    </message>
    <message>
        <source>The race server did not see your ticket for this race.</source>
        <translation>El servidor de carreras no recibió tu entrada para esta carrera.</translation>
    </message>
    <message>
        <source>Your ticket is not one of this race&apos;s.</source>
        <translation>Tu entrada no es de esta carrera.</translation>
    </message>
    <message>
        <source>Your ticket belongs to another racer.</source>
        <translation>Tu entrada es de otro corredor.</translation>
    </message>
    <message>
        <source>Only the racer who opened the race can start it.</source>
        <translation>Solo quien abrió la carrera puede empezarla.</translation>
    </message>
    <message>
        <source>There is no race of that name.</source>
        <translation>No hay ninguna carrera con ese nombre.</translation>
    </message>
    <message>
        <source>The race server has no such page.</source>
        <translation>El servidor de carreras no tiene esa página.</translation>
    </message>
    <message>
        <source>The race server does not take this request here.</source>
        <translation>El servidor de carreras no acepta esta petición aquí.</translation>
    </message>
    <message>
        <source>This race is no longer open.</source>
        <translation>Esta carrera ya no está abierta.</translation>
    </message>
    <message>
        <source>This race is full.</source>
        <translation>Esta carrera está completa.</translation>
    </message>
    <message>
        <source>A racer in this race already has this name; choose another.</source>
        <translation>Alguien de esta carrera ya tiene este nombre; elige otro.</translation>
    </message>
    <message>
        <source>This race takes no more joins.</source>
        <translation>Esta carrera ya no admite más corredores.</translation>
    </message>
    <message>
        <source>The race needs more racers before it can start.</source>
        <translation>La carrera necesita más corredores para empezar.</translation>
    </message>
    <message>
        <source>The race has not started yet.</source>
        <translation>La carrera aún no ha empezado.</translation>
    </message>
    <message>
        <source>The race is over.</source>
        <translation>La carrera ha terminado.</translation>
    </message>
    <message>
        <source>You have left this race.</source>
        <translation>Has abandonado esta carrera.</translation>
    </message>
    <message>
        <source>You have played all your words in this race.</source>
        <translation>Ya has jugado todas tus palabras en esta carrera.</translation>
    </message>
    <message>
        <source>This word reached the race server out of turn.</source>
        <translation>Esta palabra llegó al servidor de carreras fuera de turno.</translation>
    </message>
    <message>
        <source>This word differs from the one sent before for this turn.</source>
        <translation>Esta palabra no coincide con la que ya se envió en este turno.</translation>
    </message>
    <message>
        <source>A rematch waits until the race has finished.</source>
        <translation>La revancha espera a que termine la carrera.</translation>
    </message>
    <message>
        <source>The rematch no longer takes you.</source>
        <translation>La revancha ya no te admite.</translation>
    </message>
    <message>
        <source>This race can take no more events.</source>
        <translation>Esta carrera no admite más eventos.</translation>
    </message>
    <message>
        <source>This race is already open twice for you.</source>
        <translation>Ya tienes esta carrera abierta dos veces.</translation>
    </message>
    <message>
        <source>The request was too large for the race server.</source>
        <translation>La petición era demasiado grande para el servidor de carreras.</translation>
    </message>
    <message>
        <source>Too many race requests from here; wait a minute.</source>
        <translation>Demasiadas peticiones de carrera desde aquí; espera un minuto.</translation>
    </message>
    <message>
        <source>The race server is full; try again in a minute.</source>
        <translation>El servidor de carreras está lleno; inténtalo de nuevo en un minuto.</translation>
    </message>
    <message>
        <source>This race has as many watchers as it can take.</source>
        <translation>Esta carrera ya tiene todos los espectadores que admite.</translation>
    </message>
    <message>
        <source>The race server cannot answer now; try again shortly.</source>
        <translation>El servidor de carreras no puede responder ahora; inténtalo de nuevo en breve.</translation>
    </message>
</context>
<context>
    <name>RaceStrip</name>
    <message>
        <source>Race standings</source>
        <translation>Clasificación de la carrera</translation>
    </message>
    <message>
        <source>LIVE RACE</source>
        <translation>CARRERA EN VIVO</translation>
    </message>
    <message>
        <source>%1 %2 points, %3 of %4 words.</source>
        <translation>%1 %2 puntos, %3 de %4 palabras.</translation>
    </message>
    <message>
        <source>out</source>
        <translation>fuera</translation>
    </message>
    <message>
        <source>away</source>
        <translation>ausente</translation>
    </message>
    <message>
        <source>done</source>
        <translation>terminó</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>preparado</translation>
    </message>
    <message>
        <source>, %1 points, %2 of %3 words</source>
        <translation>, %1 puntos, %2 de %3 palabras</translation>
    </message>
    <message>
        <source>+word</source>
        <translation>+palabra</translation>
    </message>
    <message>
        <source>Race line: %1.</source>
        <translation>Conexión con la carrera: %1.</translation>
    </message>
    <message>
        <source>%1 is away, their line is down.</source>
        <translation>%1 está ausente, se ha cortado su conexión.</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1 ha vuelto.</translation>
    </message>
</context>
<context>
    <name>RaceTexts</name>
    <message>
        <source>connecting…</source>
        <translation>conectando…</translation>
    </message>
    <message>
        <source>reconnecting…</source>
        <translation>reconectando…</translation>
    </message>
    <message>
        <source>line closed</source>
        <translation>conexión cerrada</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>clocks checked</source>
        <translation>relojes comprobados</translation>
    </message>
    <message>
        <source>1 clock unchecked</source>
        <translation>1 reloj sin comprobar</translation>
    </message>
    <message numerus="yes">
        <source>%n clocks unchecked</source>
        <translation>
            <numerusform>%n reloj sin comprobar</numerusform>
            <numerusform>%n relojes sin comprobar</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (tú)</translation>
    </message>
    <message>
        <source>creator</source>
        <translation>creador</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>preparado</translation>
    </message>
    <message>
        <source>not ready</source>
        <translation>no preparado</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 words</source>
        <translation>%1 de %2 palabras</translation>
    </message>
    <message>
        <source>out</source>
        <translation>fuera</translation>
    </message>
    <message>
        <source>done</source>
        <translation>terminó</translation>
    </message>
    <message>
        <source>Waiting for a rival to join. Send them the invitation.</source>
        <translation>Esperando a que se una un rival. Mándale la invitación.</translation>
    </message>
    <message>
        <source>Press START when everyone is in.</source>
        <translation>Pulsa EMPEZAR cuando estén todos.</translation>
    </message>
    <message>
        <source>Waiting for the room&apos;s creator to start. Press READY when you are.</source>
        <translation>Esperando a que el creador de la sala empiece. Pulsa PREPARADO cuando lo estés.</translation>
    </message>
    <message>
        <source>The race is about to start.</source>
        <translation>La carrera está a punto de empezar.</translation>
    </message>
    <message>
        <source>The race is on.</source>
        <translation>La carrera está en marcha.</translation>
    </message>
    <message>
        <source>The race is over.</source>
        <translation>La carrera ha terminado.</translation>
    </message>
    <message>
        <source>The room closed before a race was run.</source>
        <translation>La sala se cerró antes de que se corriera una carrera.</translation>
    </message>
    <message>
        <source>proved</source>
        <translation>verificado</translation>
    </message>
    <message numerus="yes">
        <source>left after %n words</source>
        <translation>
            <numerusform>se fue tras %n palabra</numerusform>
            <numerusform>se fue tras %n palabras</numerusform>
        </translation>
    </message>
    <message>
        <source>word %1</source>
        <translation>palabra %1</translation>
    </message>
</context>
<context>
    <name>RaceWindow</name>
    <message>
        <source>Racers: %1.</source>
        <translation>Corredores: %1.</translation>
    </message>
    <message>
        <source>Quarnel Solo - Race</source>
        <translation>Quarnel Solo - Carrera</translation>
    </message>
    <message>
        <source>Quarnel Solo Race</source>
        <translation>Carrera Quarnel Solo</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>CERRAR</translation>
    </message>
    <message>
        <source>Close the race window</source>
        <translation>Cerrar la ventana de la carrera</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Tu nombre:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>The name the other racers see, up to 10 characters</source>
        <translation>El nombre que ven los demás corredores, hasta 10 caracteres</translation>
    </message>
    <message>
        <source>Start a race</source>
        <translation>Empezar una carrera</translation>
    </message>
    <message>
        <source>On a fresh board, dealt at random</source>
        <translation>En un tablero nuevo, repartido al azar</translation>
    </message>
    <message>
        <source>On board number:</source>
        <translation>En el tablero número:</translation>
    </message>
    <message>
        <source>Board number</source>
        <translation>Número de tablero</translation>
    </message>
    <message>
        <source>A board number from 0 to 4294967295</source>
        <translation>Un número de tablero del 0 al 4294967295</translation>
    </message>
    <message>
        <source>CREATE RACE</source>
        <translation>CREAR CARRERA</translation>
    </message>
    <message>
        <source>Open a race room for others to join</source>
        <translation>Abrir una sala de carrera a la que otros puedan unirse</translation>
    </message>
    <message>
        <source>Join a race</source>
        <translation>Unirse a una carrera</translation>
    </message>
    <message>
        <source>Room name or link:</source>
        <translation>Sala o enlace:</translation>
    </message>
    <message>
        <source>Room name or link</source>
        <translation>Nombre o enlace de la sala</translation>
    </message>
    <message>
        <source>The room&apos;s name, such as amber-otter-482913, or its link</source>
        <translation>El nombre de la sala, como amber-otter-482913, o su enlace</translation>
    </message>
    <message>
        <source>JOIN RACE</source>
        <translation>UNIRSE</translation>
    </message>
    <message>
        <source>Join the room named above</source>
        <translation>Unirse a la sala indicada arriba</translation>
    </message>
    <message>
        <source>COPY INVITATION</source>
        <translation>COPIAR INVITACIÓN</translation>
    </message>
    <message>
        <source>Copy an invitation to this race to the clipboard</source>
        <translation>Copiar al portapapeles una invitación a esta carrera</translation>
    </message>
    <message>
        <source>START</source>
        <translation>EMPEZAR</translation>
    </message>
    <message>
        <source>Start the race&apos;s countdown; needs two racers or more</source>
        <translation>Iniciar la cuenta atrás; hacen falta dos corredores o más</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>PREPARADO</translation>
    </message>
    <message>
        <source>Tell the room you are ready to race</source>
        <translation>Avisar a la sala de que estás preparado</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Racer / word</source>
        <translation>Corredor / palabra</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Secs</source>
        <translation>Seg.</translation>
    </message>
    <message>
        <source>Proof</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Seconds left on the word&apos;s clock</source>
        <translation>Segundos que le quedaban al reloj de la palabra</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Every racer by place, each with their words</source>
        <translation>Todos los corredores por puesto, cada uno con sus palabras</translation>
    </message>
    <message>
        <source>REMATCH</source>
        <translation>REVANCHA</translation>
    </message>
    <message>
        <source>Race the same rivals again on a new board</source>
        <translation>Volver a correr contra los mismos rivales en un tablero nuevo</translation>
    </message>
    <message>
        <source>Start a race, or join one.</source>
        <translation>Empieza una carrera o únete a una.</translation>
    </message>
    <message>
        <source>Room link %1</source>
        <translation>Enlace de la sala %1</translation>
    </message>
    <message>
        <source>This race&apos;s page</source>
        <translation>Página de esta carrera</translation>
    </message>
    <message>
        <source>Room %1</source>
        <translation>Sala %1</translation>
    </message>
    <message>
        <source>Room %1. %2 %3</source>
        <translation>Sala %1. %2 %3</translation>
    </message>
    <message>
        <source>Standings of %1</source>
        <translation>Clasificación de %1</translation>
    </message>
    <message>
        <source> A rematch is open: %1.</source>
        <translation> Hay una revancha abierta: %1.</translation>
    </message>
    <message>
        <source>out</source>
        <translation>fuera</translation>
    </message>
    <message>
        <source>✓ proved</source>
        <translation>✓ verificado</translation>
    </message>
    <message>
        <source>✓ all</source>
        <translation>✓ todos</translation>
    </message>
    <message numerus="yes">
        <source>%n unchecked</source>
        <translation>
            <numerusform>%n sin comprobar</numerusform>
            <numerusform>%n sin comprobar</numerusform>
        </translation>
    </message>
    <message>
        <source>unchecked</source>
        <translation>sin comprobar</translation>
    </message>
    <message>
        <source>Board %1&apos;s page</source>
        <translation>Página del tablero %1</translation>
    </message>
    <message>
        <source>%1 Final standings: %2.</source>
        <translation>%1 Clasificación final: %2.</translation>
    </message>
    <message>
        <source>Type your name first: the other racers see it.</source>
        <translation>Escribe primero tu nombre: los demás corredores lo ven.</translation>
    </message>
    <message>
        <source>A board number is a whole number from 0 to 4294967295.</source>
        <translation>Un número de tablero es un número entero del 0 al 4294967295.</translation>
    </message>
    <message>
        <source>That is no room&apos;s name: a room is named like amber-otter-482913.</source>
        <translation>Eso no es un nombre de sala: una sala se llama, por ejemplo, amber-otter-482913.</translation>
    </message>
    <message>
        <source>Invitation copied: paste it to a friend.</source>
        <translation>Invitación copiada: pégasela a un amigo.</translation>
    </message>
</context>
<context>
    <name>ScoreClient</name>
    <message>
        <source>No answer from the high-score server.</source>
        <translation>El servidor de récords no responde.</translation>
    </message>
    <message>
        <source>The high-score server&apos;s answer was too long.</source>
        <translation>La respuesta del servidor de récords era demasiado larga.</translation>
    </message>
    <message>
        <source>The high-score server sent a page that is not a high-score list.</source>
        <translation>El servidor de récords envió una página que no es una tabla de récords.</translation>
    </message>
    <message>
        <source>The high-score server answered with an error (HTTP %1).</source>
        <translation>El servidor de récords respondió con un error (HTTP %1).</translation>
    </message>
</context>
<context>
    <name>ScoreListView</name>
    <message>
        <source>Place</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Best Word</source>
        <translation>Mejor palabra</translation>
    </message>
    <message>
        <source>Word Score</source>
        <translation>Puntos palabra</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Tabla de récords</translation>
    </message>
    <message>
        <source>High score table</source>
        <translation>Tabla de puntuaciones</translation>
    </message>
    <message>
        <source>Proved results only</source>
        <translation>Solo resultados verificados</translation>
    </message>
    <message>
        <source>No high-score list has arrived yet.</source>
        <translation>Todavía no ha llegado ninguna tabla de récords.</translation>
    </message>
</context>
<context>
    <name>ScoreRefusal</name>
    <message>
        <source>The score was sent incomplete; the server did not take it.</source>
        <translation>La puntuación llegó incompleta; el servidor no la aceptó.</translation>
    </message>
    <message>
        <source>The score was sent garbled; the server did not take it.</source>
        <translation>La puntuación llegó dañada; el servidor no la aceptó.</translation>
    </message>
    <message>
        <source>The list does not take this name; use 1 to 10 plain characters.</source>
        <translation>La tabla no acepta este nombre; usa de 1 a 10 caracteres sencillos.</translation>
    </message>
    <message>
        <source>The server could not read the date of this game.</source>
        <translation>El servidor no pudo leer la fecha de esta partida.</translation>
    </message>
    <message>
        <source>The date of this game is not a real day.</source>
        <translation>La fecha de esta partida no es un día que exista.</translation>
    </message>
    <message>
        <source>The best word of this game is not one the list can hold.</source>
        <translation>La tabla no puede guardar la mejor palabra de esta partida.</translation>
    </message>
    <message>
        <source>The server does not know the best word of this game.</source>
        <translation>El servidor no conoce la mejor palabra de esta partida.</translation>
    </message>
    <message>
        <source>The server could not read the best word&apos;s score.</source>
        <translation>El servidor no pudo leer la puntuación de la mejor palabra.</translation>
    </message>
    <message>
        <source>The server could not read the game&apos;s score.</source>
        <translation>El servidor no pudo leer la puntuación de la partida.</translation>
    </message>
    <message>
        <source>The best word cannot score what was sent.</source>
        <translation>La mejor palabra no puede dar la puntuación enviada.</translation>
    </message>
    <message>
        <source>No game with this best word can reach this score.</source>
        <translation>Ninguna partida con esta mejor palabra puede llegar a esta puntuación.</translation>
    </message>
    <message>
        <source>The game&apos;s board and its record must be sent together.</source>
        <translation>El tablero y el registro de la partida deben enviarse juntos.</translation>
    </message>
    <message>
        <source>A result for the day&apos;s board needs the game&apos;s board and record.</source>
        <translation>Un resultado del tablero del día necesita el tablero y el registro de la partida.</translation>
    </message>
    <message>
        <source>The server could not read the board number of this game.</source>
        <translation>El servidor no pudo leer el número de tablero de esta partida.</translation>
    </message>
    <message>
        <source>The server could not read the record of this game.</source>
        <translation>El servidor no pudo leer el registro de esta partida.</translation>
    </message>
    <message>
        <source>The record of this game belongs to another board.</source>
        <translation>El registro de esta partida es de otro tablero.</translation>
    </message>
    <message>
        <source>The server replayed this game and could not play it through.</source>
        <translation>El servidor volvió a jugar esta partida y no pudo llegar al final.</translation>
    </message>
    <message>
        <source>The server replayed this game and found another best word.</source>
        <translation>El servidor volvió a jugar esta partida y encontró otra mejor palabra.</translation>
    </message>
    <message>
        <source>The server replayed this game and its best word scored otherwise.</source>
        <translation>El servidor volvió a jugar esta partida y su mejor palabra dio otra puntuación.</translation>
    </message>
    <message>
        <source>The server replayed this game and found another total.</source>
        <translation>El servidor volvió a jugar esta partida y obtuvo otro total.</translation>
    </message>
    <message>
        <source>The server could not read the day of this board.</source>
        <translation>El servidor no pudo leer el día de este tablero.</translation>
    </message>
    <message>
        <source>A day&apos;s board counts only on its day and the day after.</source>
        <translation>Un tablero del día solo cuenta ese día y el siguiente.</translation>
    </message>
    <message>
        <source>This game was not played on that day&apos;s board.</source>
        <translation>Esta partida no se jugó en el tablero de ese día.</translation>
    </message>
    <message>
        <source>The list keeps this name off; choose another name.</source>
        <translation>La tabla no admite este nombre; elige otro.</translation>
    </message>
    <message>
        <source>Too many scores sent from here; wait a minute and try again.</source>
        <translation>Se han enviado demasiadas puntuaciones desde aquí; espera un minuto y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The high-score server cannot store scores now; try again later.</source>
        <translation>El servidor de récords no puede guardar puntuaciones ahora; inténtalo más tarde.</translation>
    </message>
    <message>
        <source>The high-score server has no such page.</source>
        <translation>El servidor de récords no tiene esa página.</translation>
    </message>
    <message>
        <source>The high-score server does not take this request.</source>
        <translation>El servidor de récords no acepta esta petición.</translation>
    </message>
    <message>
        <source>The high-score server does not take a request with a body.</source>
        <translation>El servidor de récords no acepta peticiones con contenido.</translation>
    </message>
    <message>
        <source>The request was too long for the high-score server.</source>
        <translation>La petición era demasiado larga para el servidor de récords.</translation>
    </message>
    <message>
        <source>The request was too large for the high-score server.</source>
        <translation>La petición era demasiado grande para el servidor de récords.</translation>
    </message>
    <message>
        <source>The high-score server does not show this page here.</source>
        <translation>El servidor de récords no muestra esta página aquí.</translation>
    </message>
    <message>
        <source>The download asked for more than the file holds.</source>
        <translation>La descarga pedía más de lo que contiene el archivo.</translation>
    </message>
    <message>
        <source>The download asked for several parts at once.</source>
        <translation>La descarga pedía varias partes a la vez.</translation>
    </message>
    <message>
        <source>The high-score server does not take this address.</source>
        <translation>El servidor de récords no acepta esta dirección.</translation>
    </message>
    <message>
        <source>The date of this game is not today&apos;s; check the computer&apos;s date.</source>
        <translation>La fecha de esta partida no es la de hoy; revisa la fecha del ordenador.</translation>
    </message>
    <message>
        <source>This game is on its board&apos;s list already.</source>
        <translation>Esta partida ya está en la tabla de su tablero.</translation>
    </message>
</context>
<context>
    <name>Tabout</name>
    <message>
        <source>Quarnel Solo - About</source>
        <translation>Quarnel Solo - Acerca de</translation>
    </message>
    <message>
        <source>Programmed by the Quarnel Solo developers</source>
        <translation>Programado por los desarrolladores de Quarnel Solo</translation>
    </message>
    <message>
        <source>Copyright 2026 -</source>
        <translation>Copyright 2026 -</translation>
    </message>
    <message>
        <source>the developers</source>
        <translation>los desarrolladores</translation>
    </message>
    <message>
        <source>Free software under the MIT License.</source>
        <translation>Software libre bajo la licencia MIT.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>Thelp</name>
    <message>
        <source>Quarnel Solo - Help File</source>
        <translation>Quarnel Solo - Ayuda</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Introducción</translation>
    </message>
    <message>
        <source>Game Play</source>
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentación</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Copyright 2026 -</source>
        <translation>Copyright 2026 -</translation>
    </message>
    <message>
        <source>the developers</source>
        <translation>los desarrolladores</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>Thighscore</name>
    <message>
        <source>Quarnel Solo - High Scores</source>
        <translation>Quarnel Solo - Récords</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>LISTO</translation>
    </message>
    <message>
        <source>Fetching the high-score list...</source>
        <translation>Cargando la tabla de récords...</translation>
    </message>
    <message>
        <source>The high-score list could not be fetched. Check the connection and try again.</source>
        <translation>No se pudo cargar la tabla de récords. Comprueba la conexión y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>Tmain</name>
    <message>
        <source>Enter Your Name</source>
        <translation>Escribe tu nombre</translation>
    </message>
    <message>
        <source>Welcome to Quarnel Solo</source>
        <translation>Bienvenido a Quarnel Solo</translation>
    </message>
    <message>
        <source>CLEAR ALL</source>
        <translation>BORRAR</translation>
    </message>
    <message>
        <source>Time: 0:00</source>
        <translation>Tiempo: 0:00</translation>
    </message>
    <message>
        <source>ENTER</source>
        <translation>VALIDAR</translation>
    </message>
    <message>
        <source>Quarnel Solo logo, link to %1</source>
        <translation>Logotipo de Quarnel Solo, enlace a %1</translation>
    </message>
    <message>
        <source>TOTAL SCORE: 0</source>
        <translation>PUNTUACIÓN TOTAL: 0</translation>
    </message>
    <message>
        <source>START GAME</source>
        <translation>NUEVA PARTIDA</translation>
    </message>
    <message>
        <source>ENTER YOUR NAME</source>
        <translation>ESCRIBE TU NOMBRE</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>LISTO</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>FIN DE LA PARTIDA</translation>
    </message>
    <message>
        <source>Your Score: </source>
        <translation>Tu puntuación: </translation>
    </message>
    <message>
        <source>Best Word: </source>
        <translation>Mejor palabra: </translation>
    </message>
    <message>
        <source>SEND SCORE</source>
        <translation>ENVIAR PUNTOS</translation>
    </message>
    <message>
        <source>HIGH SCORE</source>
        <translation>RÉCORDS</translation>
    </message>
    <message>
        <source>Posting Score, Please Wait......</source>
        <translation>Enviando puntos, espera......</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>Would you like to update now?</source>
        <translation>¿Quieres actualizar ahora?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ACEPTAR</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Activar sonidos</translation>
    </message>
    <message>
        <source>Reset Screen Location</source>
        <translation>Restablecer posición de la ventana</translation>
    </message>
    <message>
        <source>Change  Name</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Automatically Check for Updates</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Tally List</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>View High Score List</source>
        <translation>Ver tabla de récords</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Check Out Multiplayer Quarnel!</source>
        <translation>¡Descubre Quarnel multijugador!</translation>
    </message>
    <message>
        <source>Reset Window Size</source>
        <translation>Restablecer tamaño de la ventana</translation>
    </message>
</context>
<context>
    <name>Tmultiplayer</name>
    <message>
        <source>Quarnel Solo - Multiplayer</source>
        <translation>Quarnel Solo - Multijugador</translation>
    </message>
    <message>
        <source>If you enjoy this game, check out the multiplayer version at %1!</source>
        <translation>Si te gusta este juego, ¡prueba la versión multijugador en %1!</translation>
    </message>
    <message>
        <source>Click HERE to learn how to Play Quarnel against others in The Vexhall!</source>
        <translation>¡Haz clic AQUÍ para aprender a jugar a Quarnel contra otros en The Vexhall!</translation>
    </message>
    <message>
        <source>Multiplayer Quarnel, link to %1</source>
        <translation>Quarnel multijugador, enlace a %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>TodayBoardController</name>
    <message>
        <source>Play Today&apos;s Board</source>
        <translation>Jugar el tablero del día</translation>
    </message>
    <message>
        <source>Today&apos;s Board, %1</source>
        <translation>Tablero del día, %1</translation>
    </message>
    <message>
        <source>Today&apos;s Board, %1 (practice)</source>
        <translation>Tablero del día, %1 (práctica)</translation>
    </message>
    <message>
        <source>The days already played are not known (%1); this game counts for the day.</source>
        <translation>No se sabe qué días ya se han jugado (%1); esta partida cuenta para el día.</translation>
    </message>
    <message>
        <source>The day&apos;s board is not noted as played: %1</source>
        <translation>El tablero del día no se ha podido anotar como jugado: %1</translation>
    </message>
</context>
<context>
    <name>Ttallylist</name>
    <message>
        <source>Quarnel Solo - Tally List</source>
        <translation>Quarnel Solo - Balance</translation>
    </message>
    <message>
        <source>YOUR TALLY LIST</source>
        <translation>TU BALANCE</translation>
    </message>
    <message>
        <source>Total Games:</source>
        <translation>Partidas jugadas:</translation>
    </message>
    <message>
        <source>12 Letter Words:</source>
        <translation>Palabras de 12 letras:</translation>
    </message>
    <message>
        <source>Highest Scoring Word:</source>
        <translation>Mejor palabra:</translation>
    </message>
    <message>
        <source>HIGH SCORES</source>
        <translation>RÉCORDS</translation>
    </message>
    <message>
        <source>RESET TALLY</source>
        <translation>PONER A CERO</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>LISTO</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Tally?</source>
        <translation>¿Seguro que quieres poner a cero el balance?</translation>
    </message>
    <message>
        <source>Unable to write to %1
%2</source>
        <translation>No se puede escribir en %1
%2</translation>
    </message>
</context>
<context>
    <name>WordSlot</name>
    <message>
        <source>Word slot %1</source>
        <translation>Casilla %1 de la línea de palabra</translation>
    </message>
</context>
</TS>
