<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BoardNumberController</name>
    <message>
        <source>Board numbers are whole numbers from 0 to 4294967295.</source>
        <translation>Os números de tabuleiro são números inteiros de 0 a 4294967295.</translation>
    </message>
    <message>
        <source>Play Board Number</source>
        <translation>Jogar pelo número do tabuleiro</translation>
    </message>
    <message>
        <source>Board number, 0 to 4294967295:</source>
        <translation>Número do tabuleiro, de 0 a 4294967295:</translation>
    </message>
    <message>
        <source>Play Board Number…</source>
        <translation>Jogar pelo número do tabuleiro…</translation>
    </message>
    <message>
        <source>Board Number %1</source>
        <translation>Tabuleiro número %1</translation>
    </message>
</context>
<context>
    <name>BoardPaintBox</name>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>12 columns and 10 rows of letter tiles. Click the top tile of a column or type its letter to put it in the word; right-click or press Enter to submit the word. </source>
        <translation>12 colunas e 10 linhas de peças. Clique na peça de cima de uma coluna ou digite sua letra para colocá-la na palavra; clique com o botão direito ou pressione Enter para enviar a palavra. </translation>
    </message>
</context>
<context>
    <name>ChallengeController</name>
    <message>
        <source>CHALLENGE</source>
        <translation>DESAFIAR</translation>
    </message>
    <message>
        <source>Copy a challenge on this board to the clipboard</source>
        <translation>Copiar um desafio neste tabuleiro para a área de transferência</translation>
    </message>
    <message>
        <source>Challenge copied: paste it to a friend.</source>
        <translation>Desafio copiado: cole-o numa mensagem para um amigo.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Give only one of --board, --today, --race and one link.</source>
        <translation>Informe só um entre --board, --today, --race e um link.</translation>
    </message>
    <message>
        <source>--board needs a board number from 0 to 4294967295.</source>
        <translation>--board precisa de um número do tabuleiro de 0 a 4294967295.</translation>
    </message>
    <message>
        <source> The game starts as usual.</source>
        <translation> O jogo começa normalmente.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; names no board: a board link reads quarnelsolo:board/ and a number from 0 to 4294967295.</source>
        <translation>O link &quot;%1&quot; não indica um tabuleiro: um link de tabuleiro é quarnelsolo:board/ seguido de um número de 0 a 4294967295.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; names no race: a race link reads quarnelsolo:race/ and a room&apos;s name such as amber-otter-482913.</source>
        <translation>O link &quot;%1&quot; não indica uma corrida: um link de corrida é quarnelsolo:race/ seguido do nome de uma sala, como amber-otter-482913.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no room&apos;s name: a room is named as amber-otter-482913.</source>
        <translation>&quot;%1&quot; não é nome de sala: uma sala tem um nome como amber-otter-482913.</translation>
    </message>
</context>
<context>
    <name>DictionaryGuard</name>
    <message>
        <source>The word list can no longer be read (%1); every word is refused from now on.</source>
        <translation>A lista de palavras não pode mais ser lida (%1); a partir de agora toda palavra será recusada.</translation>
    </message>
    <message>
        <source>English.dic dictionary not found!</source>
        <translation>Dicionário English.dic não encontrado!</translation>
    </message>
    <message>
        <source>The word list copy %1 was changed while the game ran.</source>
        <translation>A cópia da lista de palavras %1 foi alterada durante o jogo.</translation>
    </message>
    <message>
        <source>It could not be written again (%1), so the game goes on with the word list in memory.</source>
        <translation>Não foi possível gravá-la de novo (%1), então o jogo continua com a lista de palavras da memória.</translation>
    </message>
    <message>
        <source>It has been written again.</source>
        <translation>Ela foi gravada de novo.</translation>
    </message>
</context>
<context>
    <name>GameReviewController</name>
    <message>
        <source>Game Review</source>
        <translation>Análise do jogo</translation>
    </message>
    <message>
        <source>Show Best Word After Each Word</source>
        <translation>Mostrar a melhor palavra após cada palavra</translation>
    </message>
    <message>
        <source>no word</source>
        <translation>nenhuma palavra</translation>
    </message>
    <message>
        <source>Best for word %1: %2</source>
        <translation>Melhor para a palavra %1: %2</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Nenhum jogo foi terminado ainda.</translation>
    </message>
    <message>
        <source>REVIEW</source>
        <translation>ANÁLISE</translation>
    </message>
</context>
<context>
    <name>GameReviewWindow</name>
    <message>
        <source>Quarnel Solo - Game Review</source>
        <translation>Quarnel Solo - Análise do jogo</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>PRONTO</translation>
    </message>
    <message>
        <source>Word %1: %2, %3 points, %4 seconds left. </source>
        <translation>Palavra %1: %2, %3 pontos, %4 segundos restantes. </translation>
    </message>
    <message>
        <source>Best word: %1, %2 points.</source>
        <translation>Melhor palavra: %1, %2 pontos.</translation>
    </message>
    <message>
        <source>No word of the list could be played.</source>
        <translation>Nenhuma palavra da lista pôde ser jogada.</translation>
    </message>
    <message>
        <source>Your total: %1    Best possible total: %2</source>
        <translation>Seu total: %1    Melhor total possível: %2</translation>
    </message>
    <message>
        <source>Board Number %1    </source>
        <translation>Tabuleiro número %1    </translation>
    </message>
    <message>
        <source>no word</source>
        <translation>nenhuma palavra</translation>
    </message>
    <message>
        <source>%1. %2
Best: %3</source>
        <translation>%1. %2
Melhor: %3</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Good Luck %1</source>
        <translation>Boa sorte, %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Tempo: %1</translation>
    </message>
    <message>
        <source>TOTAL SCORE: %1</source>
        <translation>PONTUAÇÃO TOTAL: %1</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <source>Your TOTAL SCORE: %1</source>
        <translation>Sua PONTUAÇÃO TOTAL: %1</translation>
    </message>
    <message>
        <source>Word must be at least three letters.</source>
        <translation>A palavra precisa ter pelo menos três letras.</translation>
    </message>
    <message>
        <source>Error QuarnelSolo %1 - Contact Brisvane at %2</source>
        <translation>Erro QuarnelSolo %1 - Contate a Brisvane em %2</translation>
    </message>
</context>
<context>
    <name>GameWindows</name>
    <message>
        <source>Another Quarnel Solo is running with these settings; its games and yours are both kept</source>
        <translation>Outro Quarnel Solo está aberto com estas configurações; os jogos dele e os seus são todos guardados</translation>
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
        <translation>Versão %1 - %2</translation>
    </message>
    <message>
        <source>Overview

Solo version of The Vexhall&apos;s popular game Quarnel. I figured this game 
would work great as a solo game so here it is!</source>
        <translation>Visão geral

Versão solo do popular jogo Quarnel, da The Vexhall. Achei que este jogo 
funcionaria muito bem para se jogar sozinho, então aqui está ele!</translation>
    </message>
    <message>
        <source>Game Play

Click on the top tile of a column to place it in the word.

Right click on the board to submit the word or click the Enter button.

Click on a tile in the word to remove it from the word.

Click the Clear All button to clear the word.

The game ends after you create 10 words. After each word, the tiles are 
shifted up one spot and new tiles are added to the bottom of each column.</source>
        <translation>Como jogar

Clique na peça de cima de uma coluna para colocá-la na palavra.

Clique com o botão direito no tabuleiro para enviar a palavra ou clique no 
botão CONFIRMAR.

Clique numa peça da palavra para tirá-la da palavra.

Clique no botão LIMPAR TUDO para apagar a palavra.

O jogo termina depois que você forma 10 palavras. Depois de cada palavra, as 
peças sobem uma casa e novas peças entram embaixo de cada coluna.</translation>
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
        <translation>Pontuação

Você ganha tantos pontos quanto a soma dos números escritos nas peças usadas 
na palavra.

Palavras mais longas também podem render um bônus.
  Palavra de 6 letras = +10
  Palavra de 7 letras = +15
  Palavra de 8 letras = +20
  Palavra de 9 letras = +25
  Palavra de 10 letras = +30
  Palavra de 11 letras = +40
  Palavra de 12 letras = +50

Você também ganha tantos pontos quanto o tempo que sobrou.

No fim do jogo, você pode enviar sua pontuação e a sua palavra de maior 
pontuação para a lista de recordes.</translation>
    </message>
    <message>
        <source>First release for Linux, written in C++ with Qt 6.</source>
        <translation>Primeira versão para Linux, escrita em C++ com Qt 6.</translation>
    </message>
    <message>
        <source>- The solo game: ten words a game, 25 seconds for each word and a bonus for words of six letters or more.</source>
        <translation>- O jogo solo: dez palavras por jogo, 25 segundos para cada palavra e um bônus para palavras de seis letras ou mais.</translation>
    </message>
    <message>
        <source>- The built-in English word list.</source>
        <translation>- A lista de palavras em inglês embutida no jogo.</translation>
    </message>
    <message>
        <source>- The tally list with your local top ten, kept in a compressed file.</source>
        <translation>- O balanço com o seu top 10 local, guardado num arquivo compactado.</translation>
    </message>
    <message>
        <source>- Eight sound effects, switched on and off with Options &gt; Play Sounds.</source>
        <translation>- Oito efeitos sonoros, ligados e desligados em Opções &gt; Tocar sons.</translation>
    </message>
    <message>
        <source>- Help, About and Multiplayer windows; their links open in your web browser.</source>
        <translation>- As janelas Ajuda, Sobre e Multijogador; os links delas abrem no seu navegador.</translation>
    </message>
    <message>
        <source>- Your name, the sound switch and the window&apos;s place are kept in a settings file. An installed game keeps it in ~/.config/quarnelsolo and the tally in ~/.local/state/quarnelsolo; a copy unpacked into a folder of its own keeps both beside the program; --config-dir names another folder for both.</source>
        <translation>- Seu nome, a chave do som e a posição da janela ficam guardados num arquivo de configurações. Um jogo instalado guarda esse arquivo em ~/.config/quarnelsolo e o balanço em ~/.local/state/quarnelsolo; uma cópia descompactada numa pasta própria guarda os dois ao lado do programa; --config-dir indica outra pasta para os dois.</translation>
    </message>
    <message>
        <source>- SEND SCORE posts your result to the online high score list; HIGH SCORE and View High Score List show that list.</source>
        <translation>- ENVIAR PONTOS publica o seu resultado na lista de recordes online; RECORDES e Ver lista de recordes mostram essa lista.</translation>
    </message>
    <message>
        <source>- Play with the keyboard: type a letter to take it, Tab to take it from the next column, Backspace to give it back, Enter to submit, Escape to clear, F2 for a new game.</source>
        <translation>- Jogue pelo teclado: digite uma letra para pegá-la, Tab para pegá-la da próxima coluna, Backspace para devolvê-la, Enter para enviar, Esc para limpar, F2 para um novo jogo.</translation>
    </message>
    <message>
        <source>- Every game has a board number; File &gt; Play Board Number deals the same board again.</source>
        <translation>- Todo jogo tem um número do tabuleiro; Arquivo &gt; Jogar pelo número do tabuleiro distribui o mesmo tabuleiro de novo.</translation>
    </message>
    <message>
        <source>- File &gt; Play Today&apos;s Board (or quarnelsolo --today) deals the board of the day, the same for everyone (by the UTC date). Your first finished game on it goes to the day&apos;s list; later games on it are practice.</source>
        <translation>- Arquivo &gt; Jogar o tabuleiro do dia (ou quarnelsolo --today) distribui o tabuleiro do dia, o mesmo para todos (pela data UTC). Seu primeiro jogo concluído nele entra na lista do dia; os jogos seguintes nele são treino.</translation>
    </message>
    <message>
        <source>- CHALLENGE on the game-over panel copies a challenge for a friend: your score, a quarnelsolo:board/N link that opens the game on your board, and the board&apos;s page on the score server. quarnelsolo --board N does the same as the link.</source>
        <translation>- DESAFIAR no painel de fim de jogo copia um desafio para um amigo: sua pontuação, um link quarnelsolo:board/N que abre o jogo no seu tabuleiro e a página do tabuleiro no servidor de pontuações. quarnelsolo --board N faz o mesmo que o link.</translation>
    </message>
    <message>
        <source>- SEND SCORE sends the record of your game too: the server replays it, marks the score as verified and tells you your place on the board.</source>
        <translation>- ENVIAR PONTOS também envia o registro do seu jogo: o servidor o reproduz, marca a pontuação como verificada e informa a sua posição no tabuleiro.</translation>
    </message>
    <message>
        <source>- View &gt; Game Review shows the best word that was possible on each of your turns.</source>
        <translation>- Exibir &gt; Análise do jogo mostra a melhor palavra possível em cada uma das suas jogadas.</translation>
    </message>
    <message>
        <source>- Options &gt; Show Best Word After Each Word shows the best word of the board you just left.</source>
        <translation>- Opções &gt; Mostrar a melhor palavra após cada palavra mostra a melhor palavra do tabuleiro que você acabou de deixar.</translation>
    </message>
    <message>
        <source>- Every panel and window works from the keyboard: Tab moves between its buttons, Return or Space presses one, Escape closes a window. Screen readers read the buttons, the review and the high score list.</source>
        <translation>- Todo painel e janela funciona pelo teclado: Tab passa de um botão a outro, Return ou Espaço aperta um deles, Esc fecha uma janela. Leitores de tela leem os botões, a análise e a lista de recordes.</translation>
    </message>
    <message>
        <source>- With Options &gt; Automatically Check for Updates on, the game looks for a newer version when it starts and offers to install it; only an installer signed by us is run.</source>
        <translation>- Com Opções &gt; Procurar atualizações automaticamente ligado, o jogo procura uma versão mais nova ao iniciar e oferece instalá-la; só é executado um instalador assinado por nós.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Contrato de licença</translation>
    </message>
    <message>
        <source>Quarnel Solo is free software under the MIT License:</source>
        <translation>Quarnel Solo é software livre sob a Licença MIT:</translation>
    </message>
    <message>
        <source>The English word list comes from the npm package word-list 4.1.0 by Sindre Sorhus, used under the MIT License:</source>
        <translation>A lista de palavras em inglês vem do pacote npm word-list 4.1.0, de Sindre Sorhus, usado sob a Licença MIT:</translation>
    </message>
</context>
<context>
    <name>HighScoreController</name>
    <message>
        <source>Posting Score, Please Wait</source>
        <translation>Enviando pontos, aguarde</translation>
    </message>
    <message>
        <source>Posting Failed.</source>
        <translation>Falha no envio.</translation>
    </message>
</context>
<context>
    <name>InstallProgressWindow</name>
    <message>
        <source>Installing Quarnel Solo %1...</source>
        <translation>Instalando o Quarnel Solo %1...</translation>
    </message>
    <message>
        <source>Quarnel Solo Setup</source>
        <translation>Instalação do Quarnel Solo</translation>
    </message>
</context>
<context>
    <name>RaceController</name>
    <message>
        <source>The result is on the race&apos;s standings and the board&apos;s page.</source>
        <translation>O resultado está na classificação da corrida e na página do tabuleiro.</translation>
    </message>
    <message>
        <source>Race a Friend…</source>
        <translation>Correr contra um amigo…</translation>
    </message>
    <message>
        <source>word %1 refused: out</source>
        <translation>palavra %1 recusada: fora</translation>
    </message>
    <message>
        <source>Word %1 was refused (%2): you are out of the race, and the game goes on as practice.</source>
        <translation>A palavra %1 foi recusada (%2): você está fora da corrida e o jogo continua como treino.</translation>
    </message>
    <message>
        <source>Out of the race: this game was practice.</source>
        <translation>Fora da corrida: este jogo foi um treino.</translation>
    </message>
</context>
<context>
    <name>RaceCountdown</name>
    <message>
        <source>The race starts in %1.</source>
        <translation>A corrida começa em %1.</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Vai!</translation>
    </message>
    <message>
        <source>GET READY</source>
        <translation>PREPARE-SE</translation>
    </message>
</context>
<context>
    <name>RaceRefusal</name>
    <message>
        <source>The race server could not read the request.</source>
        <translation>O servidor de corridas não conseguiu ler o pedido.</translation>
    </message>
    <message>
        <source>The race does not take this name: use 1 to 10 characters.</source>
        <translation>A corrida não aceita este nome: use de 1 a 10 caracteres.</translation>
    </message>
    <message>
        <source>The race server could not read the board number.</source>
        <translation>O servidor de corridas não conseguiu ler o número do tabuleiro.</translation>
    </message>
    <message>
        <source>The race server could not read this word.</source>
        <translation>O servidor de corridas não conseguiu ler esta palavra.</translation>
    </message>
    <message>
        <source>The race server could not play this word on the board.</source>
        <translation>O servidor de corridas não conseguiu jogar esta palavra no tabuleiro.</translation>
    </message>
    <message>
        <source>The race server did not see your ticket for this race.</source>
        <translation>O servidor de corridas não recebeu o seu ingresso para esta corrida.</translation>
    </message>
    <message>
        <source>Your ticket is not one of this race&apos;s.</source>
        <translation>O seu ingresso não é desta corrida.</translation>
    </message>
    <message>
        <source>Your ticket belongs to another racer.</source>
        <translation>O seu ingresso pertence a outro participante.</translation>
    </message>
    <message>
        <source>Only the racer who opened the race can start it.</source>
        <translation>Só o participante que abriu a corrida pode iniciá-la.</translation>
    </message>
    <message>
        <source>There is no race of that name.</source>
        <translation>Não existe corrida com esse nome.</translation>
    </message>
    <message>
        <source>The race server has no such page.</source>
        <translation>O servidor de corridas não tem essa página.</translation>
    </message>
    <message>
        <source>The race server does not take this request here.</source>
        <translation>O servidor de corridas não aceita este pedido aqui.</translation>
    </message>
    <message>
        <source>This race is no longer open.</source>
        <translation>Esta corrida não está mais aberta.</translation>
    </message>
    <message>
        <source>This race is full.</source>
        <translation>Esta corrida está lotada.</translation>
    </message>
    <message>
        <source>A racer in this race already has this name; choose another.</source>
        <translation>Um participante desta corrida já tem este nome; escolha outro.</translation>
    </message>
    <message>
        <source>This race takes no more joins.</source>
        <translation>Esta corrida não aceita mais participantes.</translation>
    </message>
    <message>
        <source>The race needs more racers before it can start.</source>
        <translation>A corrida precisa de mais participantes para começar.</translation>
    </message>
    <message>
        <source>The race has not started yet.</source>
        <translation>A corrida ainda não começou.</translation>
    </message>
    <message>
        <source>The race is over.</source>
        <translation>A corrida terminou.</translation>
    </message>
    <message>
        <source>You have left this race.</source>
        <translation>Você saiu desta corrida.</translation>
    </message>
    <message>
        <source>You have played all your words in this race.</source>
        <translation>Você já jogou todas as suas palavras nesta corrida.</translation>
    </message>
    <message>
        <source>This word reached the race server out of turn.</source>
        <translation>Esta palavra chegou ao servidor de corridas fora da vez.</translation>
    </message>
    <message>
        <source>This word differs from the one sent before for this turn.</source>
        <translation>Esta palavra é diferente da que foi enviada antes para esta jogada.</translation>
    </message>
    <message>
        <source>A rematch waits until the race has finished.</source>
        <translation>A revanche só pode começar quando a corrida terminar.</translation>
    </message>
    <message>
        <source>The rematch no longer takes you.</source>
        <translation>A revanche não aceita mais você.</translation>
    </message>
    <message>
        <source>This race can take no more events.</source>
        <translation>Esta corrida não comporta mais eventos.</translation>
    </message>
    <message>
        <source>This race is already open twice for you.</source>
        <translation>Você já está com esta corrida aberta duas vezes.</translation>
    </message>
    <message>
        <source>The request was too large for the race server.</source>
        <translation>O pedido era grande demais para o servidor de corridas.</translation>
    </message>
    <message>
        <source>Too many race requests from here; wait a minute.</source>
        <translation>Pedidos de corrida demais a partir daqui; aguarde um minuto.</translation>
    </message>
    <message>
        <source>The race server is full; try again in a minute.</source>
        <translation>O servidor de corridas está lotado; tente de novo daqui a um minuto.</translation>
    </message>
    <message>
        <source>This race has as many watchers as it can take.</source>
        <translation>Esta corrida já tem o máximo de espectadores.</translation>
    </message>
    <message>
        <source>The race server cannot answer now; try again shortly.</source>
        <translation>O servidor de corridas não pode responder agora; tente de novo em instantes.</translation>
    </message>
</context>
<context>
    <name>RaceStrip</name>
    <message>
        <source>Race standings</source>
        <translation>Classificação da corrida</translation>
    </message>
    <message>
        <source>LIVE RACE</source>
        <translation>CORRIDA AO VIVO</translation>
    </message>
    <message>
        <source>%1 %2 points, %3 of %4 words.</source>
        <translation>%1 %2 pontos, %3 de %4 palavras.</translation>
    </message>
    <message>
        <source>out</source>
        <translation>fora</translation>
    </message>
    <message>
        <source>away</source>
        <translation>ausente</translation>
    </message>
    <message>
        <source>done</source>
        <translation>terminou</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>pronto</translation>
    </message>
    <message>
        <source>, %1 points, %2 of %3 words</source>
        <translation>, %1 pontos, %2 de %3 palavras</translation>
    </message>
    <message>
        <source>+word</source>
        <translation>+palavra</translation>
    </message>
    <message>
        <source>Race line: %1.</source>
        <translation>Conexão da corrida: %1.</translation>
    </message>
    <message>
        <source>%1 is away, their line is down.</source>
        <translation>%1 está ausente, a conexão caiu.</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1 voltou.</translation>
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
        <translation>conexão encerrada</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1º</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1º</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1º</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1º</translation>
    </message>
    <message>
        <source>clocks checked</source>
        <translation>relógios conferidos</translation>
    </message>
    <message>
        <source>1 clock unchecked</source>
        <translation>1 relógio não conferido</translation>
    </message>
    <message numerus="yes">
        <source>%n clocks unchecked</source>
        <translation>
            <numerusform>%n relógio não conferido</numerusform>
            <numerusform>%n relógios não conferidos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (você)</translation>
    </message>
    <message>
        <source>creator</source>
        <translation>criador</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>pronto</translation>
    </message>
    <message>
        <source>not ready</source>
        <translation>não está pronto</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n ponto</numerusform>
            <numerusform>%n pontos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 words</source>
        <translation>%1 de %2 palavras</translation>
    </message>
    <message>
        <source>out</source>
        <translation>fora</translation>
    </message>
    <message>
        <source>done</source>
        <translation>terminou</translation>
    </message>
    <message>
        <source>Waiting for a rival to join. Send them the invitation.</source>
        <translation>Esperando um rival entrar. Envie o convite.</translation>
    </message>
    <message>
        <source>Press START when everyone is in.</source>
        <translation>Pressione INICIAR quando todos tiverem entrado.</translation>
    </message>
    <message>
        <source>Waiting for the room&apos;s creator to start. Press READY when you are.</source>
        <translation>Esperando o criador da sala iniciar. Pressione PRONTO quando quiser.</translation>
    </message>
    <message>
        <source>The race is about to start.</source>
        <translation>A corrida vai começar.</translation>
    </message>
    <message>
        <source>The race is on.</source>
        <translation>A corrida começou.</translation>
    </message>
    <message>
        <source>The race is over.</source>
        <translation>A corrida acabou.</translation>
    </message>
    <message>
        <source>The room closed before a race was run.</source>
        <translation>A sala fechou antes de uma corrida acontecer.</translation>
    </message>
    <message>
        <source>proved</source>
        <translation>verificado</translation>
    </message>
    <message numerus="yes">
        <source>left after %n words</source>
        <translation>
            <numerusform>saiu após %n palavra</numerusform>
            <numerusform>saiu após %n palavras</numerusform>
        </translation>
    </message>
    <message>
        <source>word %1</source>
        <translation>palavra %1</translation>
    </message>
</context>
<context>
    <name>RaceWindow</name>
    <message>
        <source>Racers: %1.</source>
        <translation>Participantes: %1.</translation>
    </message>
    <message>
        <source>Quarnel Solo - Race</source>
        <translation>Quarnel Solo - Corrida</translation>
    </message>
    <message>
        <source>Quarnel Solo Race</source>
        <translation>Corrida Quarnel Solo</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>FECHAR</translation>
    </message>
    <message>
        <source>Close the race window</source>
        <translation>Fechar a janela da corrida</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Seu nome:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>The name the other racers see, up to 10 characters</source>
        <translation>O nome que os outros participantes veem, até 10 caracteres</translation>
    </message>
    <message>
        <source>Start a race</source>
        <translation>Criar uma corrida</translation>
    </message>
    <message>
        <source>On a fresh board, dealt at random</source>
        <translation>Em um tabuleiro novo, sorteado</translation>
    </message>
    <message>
        <source>On board number:</source>
        <translation>No tabuleiro número:</translation>
    </message>
    <message>
        <source>Board number</source>
        <translation>Número do tabuleiro</translation>
    </message>
    <message>
        <source>A board number from 0 to 4294967295</source>
        <translation>Um número do tabuleiro de 0 a 4294967295</translation>
    </message>
    <message>
        <source>CREATE RACE</source>
        <translation>CRIAR CORRIDA</translation>
    </message>
    <message>
        <source>Open a race room for others to join</source>
        <translation>Abrir uma sala de corrida para outros entrarem</translation>
    </message>
    <message>
        <source>Join a race</source>
        <translation>Entrar em uma corrida</translation>
    </message>
    <message>
        <source>Room name or link:</source>
        <translation>Nome ou link da sala:</translation>
    </message>
    <message>
        <source>Room name or link</source>
        <translation>Nome ou link da sala</translation>
    </message>
    <message>
        <source>The room&apos;s name, such as amber-otter-482913, or its link</source>
        <translation>O nome da sala, como amber-otter-482913, ou o link dela</translation>
    </message>
    <message>
        <source>JOIN RACE</source>
        <translation>ENTRAR</translation>
    </message>
    <message>
        <source>Join the room named above</source>
        <translation>Entrar na sala indicada acima</translation>
    </message>
    <message>
        <source>COPY INVITATION</source>
        <translation>COPIAR CONVITE</translation>
    </message>
    <message>
        <source>Copy an invitation to this race to the clipboard</source>
        <translation>Copiar um convite para esta corrida para a área de transferência</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIAR</translation>
    </message>
    <message>
        <source>Start the race&apos;s countdown; needs two racers or more</source>
        <translation>Iniciar a contagem regressiva da corrida; precisa de dois participantes ou mais</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>PRONTO</translation>
    </message>
    <message>
        <source>Tell the room you are ready to race</source>
        <translation>Avisar a sala que você está pronto para correr</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Racer / word</source>
        <translation>Participante / palavra</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Secs</source>
        <translation>Seg.</translation>
    </message>
    <message>
        <source>Proof</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Relógio</translation>
    </message>
    <message>
        <source>Seconds left on the word&apos;s clock</source>
        <translation>Segundos restantes no relógio da palavra</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Classificação</translation>
    </message>
    <message>
        <source>Every racer by place, each with their words</source>
        <translation>Cada participante por posição, com suas palavras</translation>
    </message>
    <message>
        <source>REMATCH</source>
        <translation>REVANCHE</translation>
    </message>
    <message>
        <source>Race the same rivals again on a new board</source>
        <translation>Correr de novo contra os mesmos rivais em outro tabuleiro</translation>
    </message>
    <message>
        <source>Start a race, or join one.</source>
        <translation>Crie uma corrida ou entre em uma.</translation>
    </message>
    <message>
        <source>Room link %1</source>
        <translation>Link da sala %1</translation>
    </message>
    <message>
        <source>This race&apos;s page</source>
        <translation>Página desta corrida</translation>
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
        <translation>Classificação de %1</translation>
    </message>
    <message>
        <source> A rematch is open: %1.</source>
        <translation> Uma revanche está aberta: %1.</translation>
    </message>
    <message>
        <source>out</source>
        <translation>fora</translation>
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
            <numerusform>%n não conferido</numerusform>
            <numerusform>%n não conferidos</numerusform>
        </translation>
    </message>
    <message>
        <source>unchecked</source>
        <translation>não conferido</translation>
    </message>
    <message>
        <source>Board %1&apos;s page</source>
        <translation>Página do tabuleiro %1</translation>
    </message>
    <message>
        <source>%1 Final standings: %2.</source>
        <translation>%1 Classificação final: %2.</translation>
    </message>
    <message>
        <source>Type your name first: the other racers see it.</source>
        <translation>Digite seu nome primeiro: os outros participantes o veem.</translation>
    </message>
    <message>
        <source>A board number is a whole number from 0 to 4294967295.</source>
        <translation>Um número do tabuleiro é um número inteiro de 0 a 4294967295.</translation>
    </message>
    <message>
        <source>That is no room&apos;s name: a room is named like amber-otter-482913.</source>
        <translation>Isso não é nome de sala: uma sala tem um nome como amber-otter-482913.</translation>
    </message>
    <message>
        <source>Invitation copied: paste it to a friend.</source>
        <translation>Convite copiado: cole e envie a um amigo.</translation>
    </message>
</context>
<context>
    <name>ScoreClient</name>
    <message>
        <source>No answer from the high-score server.</source>
        <translation>Sem resposta do servidor de recordes.</translation>
    </message>
    <message>
        <source>The high-score server&apos;s answer was too long.</source>
        <translation>A resposta do servidor de recordes era longa demais.</translation>
    </message>
    <message>
        <source>The high-score server sent a page that is not a high-score list.</source>
        <translation>O servidor de recordes enviou uma página que não é uma lista de recordes.</translation>
    </message>
    <message>
        <source>The high-score server answered with an error (HTTP %1).</source>
        <translation>O servidor de recordes respondeu com um erro (HTTP %1).</translation>
    </message>
</context>
<context>
    <name>ScoreListView</name>
    <message>
        <source>Place</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Best Word</source>
        <translation>Melhor palavra</translation>
    </message>
    <message>
        <source>Word Score</source>
        <translation>Pontos da palavra</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>High score table</source>
        <translation>Tabela de recordes</translation>
    </message>
    <message>
        <source>Proved results only</source>
        <translation>Só resultados verificados</translation>
    </message>
    <message>
        <source>No high-score list has arrived yet.</source>
        <translation>Nenhuma lista de recordes chegou ainda.</translation>
    </message>
</context>
<context>
    <name>ScoreRefusal</name>
    <message>
        <source>The score was sent incomplete; the server did not take it.</source>
        <translation>A pontuação chegou incompleta; o servidor não a aceitou.</translation>
    </message>
    <message>
        <source>The score was sent garbled; the server did not take it.</source>
        <translation>A pontuação chegou corrompida; o servidor não a aceitou.</translation>
    </message>
    <message>
        <source>The list does not take this name; use 1 to 10 plain characters.</source>
        <translation>A lista não aceita este nome; use de 1 a 10 caracteres simples.</translation>
    </message>
    <message>
        <source>The server could not read the date of this game.</source>
        <translation>O servidor não conseguiu ler a data deste jogo.</translation>
    </message>
    <message>
        <source>The date of this game is not a real day.</source>
        <translation>A data deste jogo não é um dia que exista.</translation>
    </message>
    <message>
        <source>The best word of this game is not one the list can hold.</source>
        <translation>A melhor palavra deste jogo não pode entrar na lista.</translation>
    </message>
    <message>
        <source>The server does not know the best word of this game.</source>
        <translation>O servidor não conhece a melhor palavra deste jogo.</translation>
    </message>
    <message>
        <source>The server could not read the best word&apos;s score.</source>
        <translation>O servidor não conseguiu ler a pontuação da melhor palavra.</translation>
    </message>
    <message>
        <source>The server could not read the game&apos;s score.</source>
        <translation>O servidor não conseguiu ler a pontuação do jogo.</translation>
    </message>
    <message>
        <source>The best word cannot score what was sent.</source>
        <translation>A melhor palavra não pode valer o que foi enviado.</translation>
    </message>
    <message>
        <source>No game with this best word can reach this score.</source>
        <translation>Nenhum jogo com esta melhor palavra pode chegar a esta pontuação.</translation>
    </message>
    <message>
        <source>The game&apos;s board and its record must be sent together.</source>
        <translation>O tabuleiro do jogo e o seu registro precisam ser enviados juntos.</translation>
    </message>
    <message>
        <source>A result for the day&apos;s board needs the game&apos;s board and record.</source>
        <translation>Um resultado no tabuleiro do dia precisa do tabuleiro e do registro do jogo.</translation>
    </message>
    <message>
        <source>The server could not read the board number of this game.</source>
        <translation>O servidor não conseguiu ler o número do tabuleiro deste jogo.</translation>
    </message>
    <message>
        <source>The server could not read the record of this game.</source>
        <translation>O servidor não conseguiu ler o registro deste jogo.</translation>
    </message>
    <message>
        <source>The record of this game belongs to another board.</source>
        <translation>O registro deste jogo pertence a outro tabuleiro.</translation>
    </message>
    <message>
        <source>The server replayed this game and could not play it through.</source>
        <translation>O servidor reproduziu este jogo e não conseguiu jogá-lo até o fim.</translation>
    </message>
    <message>
        <source>The server replayed this game and found another best word.</source>
        <translation>O servidor reproduziu este jogo e encontrou outra melhor palavra.</translation>
    </message>
    <message>
        <source>The server replayed this game and its best word scored otherwise.</source>
        <translation>O servidor reproduziu este jogo e a melhor palavra fez outra pontuação.</translation>
    </message>
    <message>
        <source>The server replayed this game and found another total.</source>
        <translation>O servidor reproduziu este jogo e chegou a outro total.</translation>
    </message>
    <message>
        <source>The server could not read the day of this board.</source>
        <translation>O servidor não conseguiu ler o dia deste tabuleiro.</translation>
    </message>
    <message>
        <source>A day&apos;s board counts only on its day and the day after.</source>
        <translation>Um tabuleiro do dia só conta no seu dia e no dia seguinte.</translation>
    </message>
    <message>
        <source>This game was not played on that day&apos;s board.</source>
        <translation>Este jogo não foi jogado no tabuleiro daquele dia.</translation>
    </message>
    <message>
        <source>The list keeps this name off; choose another name.</source>
        <translation>A lista não admite este nome; escolha outro nome.</translation>
    </message>
    <message>
        <source>Too many scores sent from here; wait a minute and try again.</source>
        <translation>Pontuações demais enviadas daqui; aguarde um minuto e tente de novo.</translation>
    </message>
    <message>
        <source>The high-score server cannot store scores now; try again later.</source>
        <translation>O servidor de recordes não pode guardar pontuações agora; tente de novo mais tarde.</translation>
    </message>
    <message>
        <source>The high-score server has no such page.</source>
        <translation>O servidor de recordes não tem essa página.</translation>
    </message>
    <message>
        <source>The high-score server does not take this request.</source>
        <translation>O servidor de recordes não aceita este pedido.</translation>
    </message>
    <message>
        <source>The high-score server does not take a request with a body.</source>
        <translation>O servidor de recordes não aceita um pedido com corpo.</translation>
    </message>
    <message>
        <source>The request was too long for the high-score server.</source>
        <translation>O pedido era longo demais para o servidor de recordes.</translation>
    </message>
    <message>
        <source>The request was too large for the high-score server.</source>
        <translation>O pedido era grande demais para o servidor de recordes.</translation>
    </message>
    <message>
        <source>The high-score server does not show this page here.</source>
        <translation>O servidor de recordes não mostra esta página aqui.</translation>
    </message>
    <message>
        <source>The download asked for more than the file holds.</source>
        <translation>O download pediu mais do que o arquivo contém.</translation>
    </message>
    <message>
        <source>The download asked for several parts at once.</source>
        <translation>O download pediu várias partes de uma vez.</translation>
    </message>
    <message>
        <source>The high-score server does not take this address.</source>
        <translation>O servidor de recordes não aceita este endereço.</translation>
    </message>
    <message>
        <source>The date of this game is not today&apos;s; check the computer&apos;s date.</source>
        <translation>A data deste jogo não é a de hoje; confira a data do computador.</translation>
    </message>
    <message>
        <source>This game is on its board&apos;s list already.</source>
        <translation>Este jogo já está na lista do seu tabuleiro.</translation>
    </message>
</context>
<context>
    <name>Tabout</name>
    <message>
        <source>Quarnel Solo - About</source>
        <translation>Quarnel Solo - Sobre</translation>
    </message>
    <message>
        <source>Programmed by the Quarnel Solo developers</source>
        <translation>Programado pelos desenvolvedores do Quarnel Solo</translation>
    </message>
    <message>
        <source>Copyright 2026 -</source>
        <translation>Copyright 2026 -</translation>
    </message>
    <message>
        <source>the developers</source>
        <translation>os desenvolvedores</translation>
    </message>
    <message>
        <source>Free software under the MIT License.</source>
        <translation>Software livre sob a Licença MIT.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Pronto</translation>
    </message>
</context>
<context>
    <name>Thelp</name>
    <message>
        <source>Quarnel Solo - Help File</source>
        <translation>Quarnel Solo - Ajuda</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Visão geral</translation>
    </message>
    <message>
        <source>Game Play</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentação</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licença</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Copyright 2026 -</source>
        <translation>Copyright 2026 -</translation>
    </message>
    <message>
        <source>the developers</source>
        <translation>os desenvolvedores</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Pronto</translation>
    </message>
</context>
<context>
    <name>Thighscore</name>
    <message>
        <source>Quarnel Solo - High Scores</source>
        <translation>Quarnel Solo - Recordes</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>PRONTO</translation>
    </message>
    <message>
        <source>Fetching the high-score list...</source>
        <translation>Carregando a lista de recordes...</translation>
    </message>
    <message>
        <source>The high-score list could not be fetched. Check the connection and try again.</source>
        <translation>Não foi possível carregar a lista de recordes. Verifique a conexão e tente de novo.</translation>
    </message>
</context>
<context>
    <name>Tmain</name>
    <message>
        <source>Enter Your Name</source>
        <translation>Digite seu nome</translation>
    </message>
    <message>
        <source>Welcome to Quarnel Solo</source>
        <translation>Bem-vindo ao Quarnel Solo</translation>
    </message>
    <message>
        <source>CLEAR ALL</source>
        <translation>LIMPAR TUDO</translation>
    </message>
    <message>
        <source>Time: 0:00</source>
        <translation>Tempo: 0:00</translation>
    </message>
    <message>
        <source>ENTER</source>
        <translation>CONFIRMAR</translation>
    </message>
    <message>
        <source>Quarnel Solo logo, link to %1</source>
        <translation>Logotipo do Quarnel Solo, link para %1</translation>
    </message>
    <message>
        <source>TOTAL SCORE: 0</source>
        <translation>PONTUAÇÃO TOTAL: 0</translation>
    </message>
    <message>
        <source>START GAME</source>
        <translation>INICIAR JOGO</translation>
    </message>
    <message>
        <source>ENTER YOUR NAME</source>
        <translation>DIGITE SEU NOME</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>PRONTO</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>FIM DE JOGO</translation>
    </message>
    <message>
        <source>Your Score: </source>
        <translation>Sua pontuação: </translation>
    </message>
    <message>
        <source>Best Word: </source>
        <translation>Melhor palavra: </translation>
    </message>
    <message>
        <source>SEND SCORE</source>
        <translation>ENVIAR PONTOS</translation>
    </message>
    <message>
        <source>HIGH SCORE</source>
        <translation>RECORDES</translation>
    </message>
    <message>
        <source>Posting Score, Please Wait......</source>
        <translation>Enviando pontos, aguarde......</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>Would you like to update now?</source>
        <translation>Deseja atualizar agora?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Iniciar jogo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Tocar sons</translation>
    </message>
    <message>
        <source>Reset Screen Location</source>
        <translation>Restaurar posição da janela</translation>
    </message>
    <message>
        <source>Change  Name</source>
        <translation>Mudar nome</translation>
    </message>
    <message>
        <source>Automatically Check for Updates</source>
        <translation>Procurar atualizações automaticamente</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>Tally List</source>
        <translation>Balanço</translation>
    </message>
    <message>
        <source>View High Score List</source>
        <translation>Ver lista de recordes</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Check Out Multiplayer Quarnel!</source>
        <translation>Conheça o Quarnel multijogador!</translation>
    </message>
    <message>
        <source>Reset Window Size</source>
        <translation>Restaurar tamanho da janela</translation>
    </message>
</context>
<context>
    <name>Tmultiplayer</name>
    <message>
        <source>Quarnel Solo - Multiplayer</source>
        <translation>Quarnel Solo - Multijogador</translation>
    </message>
    <message>
        <source>If you enjoy this game, check out the multiplayer version at %1!</source>
        <translation>Se você gosta deste jogo, conheça a versão multijogador em %1!</translation>
    </message>
    <message>
        <source>Click HERE to learn how to Play Quarnel against others in The Vexhall!</source>
        <translation>Clique AQUI para aprender a jogar Quarnel contra outras pessoas na The Vexhall!</translation>
    </message>
    <message>
        <source>Multiplayer Quarnel, link to %1</source>
        <translation>Quarnel multijogador, link para %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Pronto</translation>
    </message>
</context>
<context>
    <name>TodayBoardController</name>
    <message>
        <source>Play Today&apos;s Board</source>
        <translation>Jogar o tabuleiro do dia</translation>
    </message>
    <message>
        <source>Today&apos;s Board, %1</source>
        <translation>Tabuleiro do dia, %1</translation>
    </message>
    <message>
        <source>Today&apos;s Board, %1 (practice)</source>
        <translation>Tabuleiro do dia, %1 (treino)</translation>
    </message>
    <message>
        <source>The days already played are not known (%1); this game counts for the day.</source>
        <translation>Não se sabe quais dias já foram jogados (%1); este jogo conta para o dia.</translation>
    </message>
    <message>
        <source>The day&apos;s board is not noted as played: %1</source>
        <translation>O tabuleiro do dia não ficou anotado como jogado: %1</translation>
    </message>
</context>
<context>
    <name>Ttallylist</name>
    <message>
        <source>Quarnel Solo - Tally List</source>
        <translation>Quarnel Solo - Balanço</translation>
    </message>
    <message>
        <source>YOUR TALLY LIST</source>
        <translation>SEU BALANÇO</translation>
    </message>
    <message>
        <source>Total Games:</source>
        <translation>Total de jogos:</translation>
    </message>
    <message>
        <source>12 Letter Words:</source>
        <translation>Palavras de 12 letras:</translation>
    </message>
    <message>
        <source>Highest Scoring Word:</source>
        <translation>Palavra de maior pontuação:</translation>
    </message>
    <message>
        <source>HIGH SCORES</source>
        <translation>RECORDES</translation>
    </message>
    <message>
        <source>RESET TALLY</source>
        <translation>ZERAR BALANÇO</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>PRONTO</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Tally?</source>
        <translation>Tem certeza de que deseja zerar o balanço?</translation>
    </message>
    <message>
        <source>Unable to write to %1
%2</source>
        <translation>Não foi possível gravar em %1
%2</translation>
    </message>
</context>
<context>
    <name>WordSlot</name>
    <message>
        <source>Word slot %1</source>
        <translation>Casa %1 da palavra</translation>
    </message>
</context>
</TS>
