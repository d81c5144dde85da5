<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>Build lines of five balls of one colour on a 9 x 9 board</source>
        <translation>Forme linhas de cinco bolas da mesma cor em um tabuleiro 9 × 9</translation>
    </message>
    <message>
        <source>Pomavert is a puzzle game on a 9 x 9 board. Select a ball and click an empty cell: the ball travels there along a path of free cells. Five or more balls of one colour in a row, a column or a diagonal vanish and score; any other move brings three new balls, whose colours are shown in advance. The game ends when the board is full.</source>
        <translation>Pomavert é um jogo de raciocínio em um tabuleiro 9 × 9. Selecione uma bola e clique em uma casa vazia: a bola vai até lá por um caminho de casas livres. Cinco ou mais bolas da mesma cor em linha, coluna ou diagonal desaparecem e marcam pontos; qualquer outra jogada traz três bolas novas, cujas cores são mostradas com antecedência. O jogo termina quando o tabuleiro fica cheio.</translation>
    </message>
    <message>
        <source>Five levels add colours, fixed balls that cannot be moved, bombs that blast their neighbours and a blocked cell. The game keeps a table of the eight best results of every level, saves an unfinished game on exit and plays its own music and sounds.</source>
        <translation>Cinco níveis acrescentam cores, bolas fixas que não podem ser movidas, bombas que explodem as vizinhas e uma casa bloqueada. O jogo guarda os recordes com os oito melhores resultados de cada nível, salva a partida não terminada ao sair e tem música e sons próprios.</translation>
    </message>
    <message>
        <source>A game in progress on level 4, with a fixed ball and a bomb on the board</source>
        <translation>Uma partida em andamento no nível 4, com uma bola fixa e uma bomba no tabuleiro</translation>
    </message>
    <message>
        <source>The first release for the Linux desktop: installs for all users and keeps each player&apos;s settings, saved game and high scores in their own folder.</source>
        <translation>A primeira versão para o desktop Linux: instala para todos os usuários e guarda as configurações, o jogo salvo e os recordes de cada jogador na sua própria pasta.</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>New Game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Minimizar</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: pomavert [--folder DIR] [--replay FILE | FILE]
Play Pomavert, a lines-of-five puzzle on a 9 x 9 board.

  --folder DIR   play from the installation in DIR (its Image/, Sounds/ and data/)
  --replay FILE  watch the game recorded in FILE (a .pomavert-replay file);
                 a FILE named alone is watched the same way
  -h, --help     show this help and exit
  --version      show the version and exit
</source>
        <translation>Uso: pomavert [--folder DIR] [--replay FILE | FILE]
Jogue Pomavert, um jogo de raciocínio em que você forma linhas de cinco bolas em um tabuleiro 9 × 9.

  --folder DIR   joga usando a instalação da pasta DIR (suas pastas Image/, Sounds/ e data/)
  --replay FILE  assiste ao jogo gravado em FILE (um arquivo .pomavert-replay);
                 um FILE indicado sem opção é assistido da mesma forma
  -h, --help     mostra esta ajuda e sai
  --version      mostra a versão e sai
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Lines of Five</source>
        <translation>Linhas de cinco</translation>
    </message>
    <message>
        <source>Move balls on a 9 x 9 board to build lines of five of one colour</source>
        <translation>Mova bolas em um tabuleiro 9 × 9 para formar linhas de cinco da mesma cor</translation>
    </message>
    <message>
        <source>lines;balls;puzzle;colour;board;</source>
        <translation>linhas;bolas;quebra-cabeça;raciocínio;cor;tabuleiro;</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Pomavert is a puzzle game on a board of 9 by 9 cells. Move the balls so that five or more of one colour stand in a line; the line vanishes and you score. Every move that makes no line brings three new balls. Keep the board from filling up for as long as you can.</source>
        <translation>Pomavert é um jogo de raciocínio em um tabuleiro de 9 por 9 casas. Mova as bolas para que cinco ou mais da mesma cor fiquem em linha: a linha desaparece e você marca pontos. Cada jogada que não forma nenhuma linha traz três bolas novas. O objetivo é aguentar o máximo possível antes que o tabuleiro fique cheio.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>Click a ball to pick it up: it starts to jump. Click another ball to pick that one instead.</source>
        <translation>Clique em uma bola para selecioná-la: ela começa a quicar. Um clique em outra bola seleciona essa no lugar dela.</translation>
    </message>
    <message>
        <source>Click an empty cell. If a path of empty cells leads there (up, down, left and right; not diagonally), the ball rolls to it. If there is no path, nothing happens.</source>
        <translation>Clique em uma casa vazia. Se um caminho de casas vazias leva até lá (para cima, para baixo, para a esquerda ou para a direita, nunca na diagonal), a bola rola até ela. Se não há caminho, nada acontece.</translation>
    </message>
    <message>
        <source>If the ball completes a straight line of five or more balls of its colour (across, down or on either diagonal), the line vanishes and its points are added to your score.</source>
        <translation>Se a bola completa uma linha reta de cinco ou mais bolas da sua cor (na horizontal, na vertical ou em uma das diagonais), a linha desaparece e os pontos dela são somados à sua pontuação.</translation>
    </message>
    <message>
        <source>If it completes no line, three new balls arrive on random empty cells. Their colours are shown in advance under &lt;b&gt;NEXT&lt;/b&gt;. A new ball can complete a line too, and scores for you.</source>
        <translation>Se não completa nenhuma linha, três bolas novas aparecem em casas vazias ao acaso. As cores delas aparecem antes em &lt;b&gt;PRÓXIMAS&lt;/b&gt;. Uma bola nova também pode completar uma linha, e os pontos são seus.</translation>
    </message>
    <message>
        <source>The game ends when there is no room left for new balls. If your score earns a place among the eight best of the level, you are asked for your name.</source>
        <translation>O jogo termina quando não há mais lugar para bolas novas. Se a sua pontuação fica entre as oito melhores do nível, o jogo pede o seu nome.</translation>
    </message>
    <message>
        <source>Every colour ball also carries a small mark (dot, triangle, square, diamond, star, ring, heart, moon), so colours can be told apart by shape as well.</source>
        <translation>Cada bola colorida também tem uma pequena marca (ponto, triângulo, quadrado, losango, estrela, anel, coração, lua), então as cores também se distinguem pela forma.</translation>
    </message>
    <message>
        <source>Special balls</source>
        <translation>Bolas especiais</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Bola</translation>
    </message>
    <message>
        <source>What it does</source>
        <comment>a ball in the table of special balls</comment>
        <translation>O que ela faz</translation>
    </message>
    <message>
        <source>Fixed ball (with a steel collar and padlock)</source>
        <translation>Bola fixa (com colar de aço e cadeado)</translation>
    </message>
    <message>
        <source>Cannot be moved. It counts as its colour in a line and vanishes with it.</source>
        <translation>Não pode ser movida. Em uma linha, conta como bola da sua cor e desaparece com ela.</translation>
    </message>
    <message>
        <source>Plus bomb (glowing &lt;b&gt;+&lt;/b&gt;)</source>
        <translation>Bomba em cruz (&lt;b&gt;+&lt;/b&gt; brilhante)</translation>
    </message>
    <message>
        <source>Move it like any ball. Where it stops it explodes, clearing itself and the four cells above, below, left and right of it. Scores nothing.</source>
        <translation>Move-se como qualquer bola. Onde para, explode e limpa a própria casa e as quatro casas acima, abaixo, à esquerda e à direita. Não marca pontos.</translation>
    </message>
    <message>
        <source>Cross bomb (glowing &lt;b&gt;&amp;times;&lt;/b&gt;)</source>
        <translation>Bomba em X (&lt;b&gt;&amp;times;&lt;/b&gt; brilhante)</translation>
    </message>
    <message>
        <source>As the plus bomb, but it clears the four diagonal neighbours.</source>
        <translation>Como a bomba em cruz, mas limpa as quatro casas vizinhas na diagonal.</translation>
    </message>
    <message>
        <source>Blocked cell (stop sign)</source>
        <translation>Casa bloqueada (placa de pare)</translation>
    </message>
    <message>
        <source>No ball can enter it or pass through it. Only a bomb blast clears it.</source>
        <translation>Nenhuma bola pode entrar nela nem passar por ela. Só a explosão de uma bomba a libera.</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Níveis</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>none: the classic game</source>
        <translation>nenhum: o jogo clássico</translation>
    </message>
    <message>
        <source>fixed balls and bombs sometimes arrive</source>
        <translation>às vezes aparecem bolas fixas e bombas</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>fixed balls and bombs arrive more often</source>
        <translation>bolas fixas e bombas aparecem com mais frequência</translation>
    </message>
    <message>
        <source>one blocked cell on the board</source>
        <translation>uma casa bloqueada no tabuleiro</translation>
    </message>
    <message>
        <source>Each level keeps its own table of the eight best results.</source>
        <translation>Cada nível tem a sua própria tabela com os oito melhores resultados.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>One line, by its length:</source>
        <translation>Uma linha, conforme o comprimento:</translation>
    </message>
    <message>
        <source>Balls in the line</source>
        <translation>Bolas na linha</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Several lines at once through the same ball score far more. With &lt;i&gt;S&lt;/i&gt; the sum of the points of the lines on their own:</source>
        <translation>Várias linhas de uma vez passando pela mesma bola valem muito mais. Sendo &lt;i&gt;S&lt;/i&gt; a soma dos pontos das linhas contadas uma a uma:</translation>
    </message>
    <message>
        <source>Lines at once</source>
        <translation>Linhas de uma vez</translation>
    </message>
    <message>
        <source>Example: all lines of five</source>
        <translation>Exemplo: só linhas de cinco</translation>
    </message>
    <message>
        <source>A line of five and a line of six together give 3 &amp;times; 22 &amp;minus; 15 = 51 points. Bomb blasts score nothing. The score stops at 32767.</source>
        <translation>Uma linha de cinco e uma de seis juntas dão 3 &amp;times; 22 &amp;minus; 15 = 51 pontos. Explosões de bombas não marcam pontos. A pontuação máxima é 32.767.</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Controle</translation>
    </message>
    <message>
        <source>What it does</source>
        <comment>a button or control in the table of controls</comment>
        <translation>O que faz</translation>
    </message>
    <message>
        <source>&lt;b&gt;New Game&lt;/b&gt;</source>
        <translation>&lt;b&gt;Novo jogo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Starts a new game at the current level.</source>
        <translation>Começa um novo jogo no nível atual.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options&lt;/b&gt;</source>
        <translation>&lt;b&gt;Opções&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Opens the options panel over the board: tick a level, background music and sound effects, then press &lt;b&gt;Save&lt;/b&gt;. A new level starts a new game.</source>
        <translation>Abre o painel de opções sobre o tabuleiro: escolha um nível, a música de fundo e os efeitos sonoros e clique em &lt;b&gt;Salvar&lt;/b&gt;. Mudar de nível começa um novo jogo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;High Scores&lt;/b&gt;</source>
        <translation>&lt;b&gt;Recordes&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows the eight best results of each level. &lt;b&gt;Clear&lt;/b&gt; empties the table shown; &lt;b&gt;Upload&lt;/b&gt; sends new results to the online list.</source>
        <translation>Mostra os oito melhores resultados de cada nível. &lt;b&gt;Limpar&lt;/b&gt; esvazia a tabela mostrada; &lt;b&gt;Enviar&lt;/b&gt; manda os resultados novos para os recordes online.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ajuda&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows this page.</source>
        <translation>Mostra esta página.</translation>
    </message>
    <message>
        <source>Title strip</source>
        <translation>Barra de título</translation>
    </message>
    <message>
        <source>Drag it with the left mouse button to move the window.</source>
        <translation>Arraste-a com o botão esquerdo do mouse para mover a janela.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&amp;ndash;&lt;/b&gt; and &lt;b&gt;&amp;times;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&amp;ndash;&lt;/b&gt; e &lt;b&gt;&amp;times;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Minimise and close the window. With auto-save on, an unfinished game is kept and comes back at the next start.</source>
        <translation>Minimizam e fecham a janela. Com o salvamento automático ligado, um jogo não terminado é guardado e retomado na próxima vez que você abrir o jogo.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>What it does</source>
        <comment>a key in the table of keys</comment>
        <translation>O que faz</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Setas</translation>
    </message>
    <message>
        <source>Show a cursor on the board (first on the centre cell) and move it one cell at a time.</source>
        <translation>Mostram um cursor no tabuleiro (primeiro na casa do centro) e o movem uma casa por vez.</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Espaço ou Enter</translation>
    </message>
    <message>
        <source>Do on the cursor&apos;s cell what a click there does: pick up a ball, or send the picked ball there. On a button reached with Tab, press that button.</source>
        <translation>Equivale a um clique na casa do cursor: selecionar uma bola ou mandar para lá a bola selecionada. Em um botão alcançado com Tab, pressiona esse botão.</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Move between the buttons of a window.</source>
        <translation>Passa de um botão para outro em uma janela.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Start a new game.</source>
        <translation>Começa um novo jogo.</translation>
    </message>
    <message>
        <source>Show this page.</source>
        <translation>Mostra esta página.</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Close the options panel without saving, or close a box.</source>
        <translation>Fecha o painel de opções sem salvar, ou fecha uma janela de mensagem.</translation>
    </message>
    <message>
        <source>Ctrl+Plus, Ctrl+Minus</source>
        <translation>Ctrl+Mais, Ctrl+Menos</translation>
    </message>
    <message>
        <source>Make the window two or three times larger, or smaller again. The first start picks the largest size that fits the screen well; the game keeps your choice.</source>
        <translation>Deixa a janela duas ou três vezes maior, ou menor de novo. Na primeira vez, o jogo escolhe o maior tamanho que cabe bem na tela; depois ele lembra a sua escolha.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pomavert Help</source>
        <translation>Ajuda do Pomavert</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Game over!</source>
        <translation>Fim de jogo!</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Digite seu nome.</translation>
    </message>
    <message>
        <source>Are you sure to clear the high score records of this level?</source>
        <translation>Tem certeza de que quer limpar os recordes deste nível?</translation>
    </message>
    <message>
        <source>Please enter your address.</source>
        <translation>Digite seu endereço.</translation>
    </message>
    <message>
        <source>Sorry,can&apos;t open the help file.</source>
        <translation>Desculpe, não foi possível abrir o arquivo de ajuda.</translation>
    </message>
    <message>
        <source>1 score was not sent; it will go with the next upload.</source>
        <translation>1 pontuação não foi enviada; ela irá no próximo envio.</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were not sent; they will go with the next upload.</source>
        <translation>
            <numerusform>%n pontuação não foi enviada; ela irá no próximo envio.</numerusform>
            <numerusform>%n pontuações não foram enviadas; elas irão no próximo envio.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your score could not be written to the high score file %1. It is not in the table.</source>
        <translation>Não foi possível gravar sua pontuação no arquivo de recordes: %1. Ela não está na tabela.</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was cleared.</source>
        <translation>Não foi possível gravar o arquivo de recordes: %1. Nada foi limpo.</translation>
    </message>
    <message>
        <source>Your game could not be saved in %1.</source>
        <translation>Não foi possível salvar seu jogo: %1.</translation>
    </message>
    <message>
        <source>The old saved game could not be removed: %1.</source>
        <translation>Não foi possível remover o jogo salvo antigo: %1.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>SCORE</source>
        <translation>PONTOS</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>PRÓXIMAS</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Música de fundo</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Efeitos sonoros</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Support mail</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>A new high score!</source>
        <translation>Novo recorde!</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Digite seu nome:</translation>
    </message>
    <message>
        <source>Your result goes into the high score table of this level.</source>
        <translation>Seu resultado entra nos recordes deste nível.</translation>
    </message>
    <message>
        <source>Your e-mail or web address:</source>
        <translation>Seu e-mail ou endereço web:</translation>
    </message>
    <message>
        <source>Sending scores</source>
        <translation>Enviando pontuações</translation>
    </message>
    <message>
        <source>New high scores go to the online list.</source>
        <translation>Os novos recordes são publicados online.</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Best of eight</source>
        <translation>Os oito melhores</translation>
    </message>
    <message>
        <source>Level</source>
        <comment>beside the level buttons</comment>
        <translation>Nível</translation>
    </message>
</context>
<context>
    <name>ReplayFileType</name>
    <message>
        <source>Pomavert replay</source>
        <translation>Replay do Pomavert</translation>
    </message>
</context>
<context>
    <name>ReplayStrip</name>
    <message>
        <source>Pause (Space)</source>
        <translation>Pausar (Espaço)</translation>
    </message>
    <message>
        <source>Next move (Right)</source>
        <translation>Próxima jogada (Seta para a direita)</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Velocidade normal</translation>
    </message>
    <message>
        <source>Four times as fast</source>
        <translation>Quatro vezes mais rápido</translation>
    </message>
    <message>
        <source>To the end (End)</source>
        <translation>Até o fim (End)</translation>
    </message>
    <message>
        <source>Stop watching (Escape)</source>
        <translation>Parar de assistir (Esc)</translation>
    </message>
    <message>
        <source>Play (Space)</source>
        <translation>Reproduzir (Espaço)</translation>
    </message>
</context>
<context>
    <name>ScorePages</name>
    <message>
        <source>Pomavert high scores, level {0}</source>
        <translation>Recordes do Pomavert, nível {0}</translation>
    </message>
    <message>
        <source>Pomavert high scores · level {0}</source>
        <translation>Recordes do Pomavert · nível {0}</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 dias</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 dias</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Ranqueadas</translation>
    </message>
    <message>
        <source>Replay checked</source>
        <translation>Replay verificado</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>ranked</source>
        <translation>ranqueada</translation>
    </message>
    <message>
        <source>replay checked</source>
        <translation>replay verificado</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>não verificado</translation>
    </message>
    <message>
        <source>No ranked scores yet for level {0}{1}.</source>
        <translation>Ainda não há pontuações ranqueadas no nível {0}{1}.</translation>
    </message>
    <message>
        <source>No verified scores yet for level {0}{1}.</source>
        <translation>Ainda não há pontuações verificadas no nível {0}{1}.</translation>
    </message>
    <message>
        <source>No scores yet for level {0}{1}.</source>
        <translation>Ainda não há pontuações no nível {0}{1}.</translation>
    </message>
    <message>
        <source>No more scores for level {0}{1}.</source>
        <translation>Não há mais pontuações no nível {0}{1}.</translation>
    </message>
    <message>
        <source> ({0})</source>
        <translation> ({0})</translation>
    </message>
    <message>
        <source>Better</source>
        <translation>Melhores</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Page {0}</source>
        <translation>Página {0}</translation>
    </message>
    <message>
        <source>Pomavert replay</source>
        <translation>Replay do Pomavert</translation>
    </message>
    <message>
        <source>The board</source>
        <translation>O tabuleiro</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Jogada anterior</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Próxima jogada</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>1 move/s</source>
        <translation>1 jogada/s</translation>
    </message>
    <message>
        <source>2 moves/s</source>
        <translation>2 jogadas/s</translation>
    </message>
    <message>
        <source>5 moves/s</source>
        <translation>5 jogadas/s</translation>
    </message>
    <message>
        <source>10 moves/s</source>
        <translation>10 jogadas/s</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Carregando…</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Download the replay</source>
        <translation>Baixar o replay</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Move {0} / {1}</source>
        <translation>Jogada {0} / {1}</translation>
    </message>
    <message>
        <source>Score {0}</source>
        <translation>Pontos: {0}</translation>
    </message>
    <message>
        <source>{0} · level {1} · {2} · {3} · {4}</source>
        <translation>{0} · nível {1} · {2} · {3} · {4}</translation>
    </message>
    <message>
        <source>This replay could not be loaded.</source>
        <translation>Não foi possível carregar este replay.</translation>
    </message>
    <message>
        <source>No such replay.</source>
        <translation>Este replay não existe.</translation>
    </message>
    <message>
        <source>No such list: {0}.</source>
        <translation>Esta lista não existe: {0}.</translation>
    </message>
    <message>
        <source>The score store is not available; try again later.</source>
        <translation>Os recordes não estão disponíveis agora. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>the query is not properly form-encoded or names a field twice</source>
        <translation>o endereço não está codificado corretamente ou repete um campo</translation>
    </message>
    <message>
        <source>the level is not a whole number from {0} to {1}</source>
        <translation>o nível não é um número inteiro de {0} a {1}</translation>
    </message>
    <message>
        <source>the period is not all, month, week or day</source>
        <translation>o período não é all, month, week nem day</translation>
    </message>
    <message>
        <source>the page is not a whole number from 1 to {0}</source>
        <translation>a página não é um número inteiro de 1 a {0}</translation>
    </message>
    <message>
        <source>show is not ranked, verified or all</source>
        <translation>show não é ranked, verified nem all</translation>
    </message>
    <message numerus="yes">
        <source>{0} points</source>
        <translation>
            <numerusform>{0} ponto</numerusform>
            <numerusform>{0} pontos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Upload</name>
    <message>
        <source>No score server is set for this installation (ScoreServer in pomavert.ini).</source>
        <translation>Nenhum servidor de pontuações definido nesta instalação (ScoreServer em pomavert.ini).</translation>
    </message>
    <message>
        <source>The upload cannot start: %1.</source>
        <translation>Não é possível iniciar o envio: %1.</translation>
    </message>
    <message>
        <source>%1 is not the game&apos;s upload module.</source>
        <translation>%1 não é o módulo de envio do jogo</translation>
    </message>
    <message>
        <source>%1 is missing from the game&apos;s installation.</source>
        <translation>%1 está faltando na instalação do jogo</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was sent.</source>
        <translation>Não foi possível ler o arquivo de recordes: %1. Nada foi enviado.</translation>
    </message>
    <message>
        <source>The high score file could not be written (%1). Nothing was sent.</source>
        <translation>Não foi possível gravar o arquivo de recordes (%1). Nada foi enviado.</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>
            <numerusform>%n pontuação foi enviada, mas não foi possível gravar o arquivo de recordes (%1); ela continua marcada como não enviada e será enviada de novo no próximo envio.</numerusform>
            <numerusform>%n pontuações foram enviadas, mas não foi possível gravar o arquivo de recordes (%1); elas continuam marcadas como não enviadas e serão enviadas de novo no próximo envio.</numerusform>
        </translation>
    </message>
    <message>
        <source>The score server &quot;%1&quot; set in pomavert.ini is not a valid http or https address.</source>
        <translation>O servidor de pontuações “%1” definido em pomavert.ini não é um endereço http ou https válido.</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dia</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>1 score was sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>1 pontuação foi enviada, mas não foi possível gravar o arquivo de recordes (%1); ela continua marcada como não enviada e será enviada de novo no próximo envio.</translation>
    </message>
    <message>
        <source>The score server is taking too many uploads just now (%1).</source>
        <translation>O servidor de pontuações está recebendo envios demais agora (%1).</translation>
    </message>
    <message>
        <source>The score server gave up waiting for the upload (%1).</source>
        <translation>O servidor de pontuações desistiu de esperar pelo envio (%1).</translation>
    </message>
    <message>
        <source>The score server could not take the upload just now (%1).</source>
        <translation>O servidor de pontuações não pôde aceitar o envio agora (%1).</translation>
    </message>
    <message>
        <source>The score server sent the upload on to another place (%1), which is not given the scores.</source>
        <translation>O servidor de pontuações redirecionou o envio para outro lugar (%1), que não recebe as pontuações.</translation>
    </message>
    <message>
        <source>The score server did not take the upload (%1).</source>
        <translation>O servidor de pontuações não aceitou o envio (%1).</translation>
    </message>
    <message>
        <source>It asks to wait %1 before trying again.</source>
        <translation>Ele pede que você espere %1 antes de tentar de novo.</translation>
    </message>
    <message>
        <source>The score server did not answer within %1 seconds.</source>
        <translation>O servidor de pontuações não respondeu dentro de %1 segundos.</translation>
    </message>
    <message>
        <source>The score server could not be reached: %1</source>
        <translation>Não foi possível conectar ao servidor de pontuações: %1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Ranked</source>
        <translation>Ranqueada</translation>
    </message>
    <message>
        <source>Ranked games: the score server deals the balls of each new game, and the online list marks its score as ranked.</source>
        <translation>Partidas ranqueadas: o servidor de pontuações distribui as bolas de cada novo jogo, e os recordes online marcam a pontuação como ranqueada.</translation>
    </message>
    <message>
        <source>Ranked game: the score server deals the balls</source>
        <translation>Partida ranqueada: o servidor de pontuações distribui as bolas</translation>
    </message>
    <message>
        <source>The score server could not deal this game: it goes on unranked.</source>
        <translation>O servidor de pontuações não conseguiu distribuir este jogo: ele continua sem ranqueamento.</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Máx.:</translation>
    </message>
    <message>
        <source>The game&apos;s pictures cannot be read.</source>
        <translation>Não foi possível ler as imagens do jogo.</translation>
    </message>
    <message>
        <source>Can&apos;t read the ball pictures %1</source>
        <translation>Não foi possível ler as imagens das bolas: %1</translation>
    </message>
</context>
<context>
    <name>frmTopList</name>
    <message>
        <source>Save the replay</source>
        <translation>Salvar o replay</translation>
    </message>
    <message>
        <source>Pomavert replays (*.pomavert-replay)</source>
        <translation>Replays do Pomavert (*.pomavert-replay)</translation>
    </message>
    <message>
        <source>High Score Online</source>
        <translation>Recordes online</translation>
    </message>
    <message>
        <source>Watch the replay</source>
        <translation>Assistir ao replay</translation>
    </message>
    <message>
        <source>Save the replay as...</source>
        <translation>Salvar o replay como…</translation>
    </message>
    <message>
        <source>This record has no replay to watch.</source>
        <translation>Este recorde não tem replay para assistir.</translation>
    </message>
</context>
<context>
    <name>ReplayTexts</name>
    <message>
        <source>the file does not exist</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>the game may not open the file</source>
        <translation>o jogo não tem permissão para abrir o arquivo</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the disk cannot be written to</source>
        <translation>não é possível gravar no disco</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>o sistema informa: %1</translation>
    </message>
    <message>
        <source>the file is far larger than any replay</source>
        <translation>o arquivo é muito maior que qualquer replay</translation>
    </message>
    <message>
        <source>the file is not a Pomavert replay</source>
        <translation>o arquivo não é um replay do Pomavert</translation>
    </message>
    <message>
        <source>it was recorded by another version of the game (replay version %1)</source>
        <translation>foi gravado por outra versão do jogo (replay de versão %1)</translation>
    </message>
    <message>
        <source>the file is damaged or cut short</source>
        <translation>o arquivo está danificado ou incompleto</translation>
    </message>
    <message>
        <source>move %1: the ball is moved onto itself</source>
        <translation>jogada %1: a bola é movida para a própria casa</translation>
    </message>
    <message>
        <source>move %1: there is no ball on the starting cell</source>
        <translation>jogada %1: não há bola na casa de partida</translation>
    </message>
    <message>
        <source>move %1: the blocked cell cannot move</source>
        <translation>jogada %1: a casa bloqueada não pode ser movida</translation>
    </message>
    <message>
        <source>move %1: a fixed ball cannot move</source>
        <translation>jogada %1: uma bola fixa não pode ser movida</translation>
    </message>
    <message>
        <source>move %1: the target is the blocked cell</source>
        <translation>jogada %1: o destino é a casa bloqueada</translation>
    </message>
    <message>
        <source>move %1: the target cell is not empty</source>
        <translation>jogada %1: a casa de destino não está vazia</translation>
    </message>
    <message>
        <source>move %1: no path reaches the target</source>
        <translation>jogada %1: nenhum caminho leva ao destino</translation>
    </message>
    <message>
        <source>the balls it holds are not the ones its game brought</source>
        <translation>as bolas dele não são as que o jogo trouxe</translation>
    </message>
    <message>
        <source>it ends a game that is not over</source>
        <translation>ele encerra um jogo que não terminou</translation>
    </message>
    <message>
        <source>it goes on after its game is over</source>
        <translation>ele continua depois que o jogo terminou</translation>
    </message>
    <message>
        <source>This replay cannot be watched: %1.</source>
        <translation>Este replay não pode ser assistido: %1.</translation>
    </message>
    <message>
        <source>The replay could not be saved: %1.</source>
        <translation>O replay não pôde ser salvo: %1.</translation>
    </message>
</context>
</TS>
