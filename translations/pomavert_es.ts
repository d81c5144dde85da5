<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>Build lines of five balls of one colour on a 9 x 9 board</source>
        <translation>Forma líneas de cinco bolas del mismo color en un tablero de 9 × 9</translation>
    </message>
    <message>
        <source>Pomavert is a puzzle game on a 9 x 9 board. Select a ball and click an empty cell: the ball travels there along a path of free cells. Five or more balls of one colour in a row, a column or a diagonal vanish and score; any other move brings three new balls, whose colours are shown in advance. The game ends when the board is full.</source>
        <translation>Pomavert es un juego de lógica en un tablero de 9 × 9. Elige una bola y haz clic en una casilla vacía: la bola llega allí por un camino de casillas libres. Cinco o más bolas del mismo color en fila, en columna o en diagonal desaparecen y suman puntos; cualquier otra jugada trae tres bolas nuevas, cuyos colores se muestran por adelantado. La partida termina cuando el tablero está lleno.</translation>
    </message>
    <message>
        <source>Five levels add colours, fixed balls that cannot be moved, bombs that blast their neighbours and a blocked cell. The game keeps a table of the eight best results of every level, saves an unfinished game on exit and plays its own music and sounds.</source>
        <translation>Cinco niveles añaden colores, bolas fijas que no se pueden mover, bombas que hacen estallar a sus vecinas y una casilla bloqueada. El juego guarda los récords con los ocho mejores resultados de cada nivel, guarda la partida sin terminar al salir y tiene su propia música y sus propios sonidos.</translation>
    </message>
    <message>
        <source>A game in progress on level 4, with a fixed ball and a bomb on the board</source>
        <translation>Una partida en curso en el nivel 4, con una bola fija y una bomba en el tablero</translation>
    </message>
    <message>
        <source>The first release for the Linux desktop: installs for all users and keeps each player&apos;s settings, saved game and high scores in their own folder.</source>
        <translation>La primera versión para el escritorio Linux: se instala para todos los usuarios y guarda los ajustes, la partida guardada y los récords de cada jugador en su propia carpeta.</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
Juega a Pomavert, un juego de lógica en el que formas líneas de cinco bolas en un tablero de 9 × 9.

  --folder DIR   juega con la instalación de la carpeta DIR (sus Image/, Sounds/ y data/)
  --replay FILE  mira la partida grabada en FILE (un archivo .pomavert-replay);
                 un FILE indicado sin opción se reproduce igual
  -h, --help     muestra esta ayuda y sale
  --version      muestra la versión y sale
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Lines of Five</source>
        <translation>Líneas de cinco</translation>
    </message>
    <message>
        <source>Move balls on a 9 x 9 board to build lines of five of one colour</source>
        <translation>Mueve bolas en un tablero de 9 × 9 para formar líneas de cinco del mismo color</translation>
    </message>
    <message>
        <source>lines;balls;puzzle;colour;board;</source>
        <translation>líneas;bolas;puzle;rompecabezas;color;tablero;</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Pomavert is a puzzle game on a board of 9 by 9 cells. Move the balls so that five or more of one colour stand in a line; the line vanishes and you score. Every move that makes no line brings three new balls. Keep the board from filling up for as long as you can.</source>
        <translation>Pomavert es un juego de lógica en un tablero de 9 por 9 casillas. Mueve las bolas para que cinco o más del mismo color queden en línea: la línea desaparece y sumas puntos. Cada jugada que no forma ninguna línea trae tres bolas nuevas. El objetivo es aguantar el mayor tiempo posible antes de que el tablero se llene.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source>Click a ball to pick it up: it starts to jump. Click another ball to pick that one instead.</source>
        <translation>Haz clic en una bola para seleccionarla: empezará a botar. Un clic en otra bola selecciona esa en su lugar.</translation>
    </message>
    <message>
        <source>Click an empty cell. If a path of empty cells leads there (up, down, left and right; not diagonally), the ball rolls to it. If there is no path, nothing happens.</source>
        <translation>Haz clic en una casilla vacía. Si un camino de casillas vacías lleva hasta allí (arriba, abajo, a la izquierda o a la derecha, nunca en diagonal), la bola rueda hasta ella. Si no hay camino, no pasa nada.</translation>
    </message>
    <message>
        <source>If the ball completes a straight line of five or more balls of its colour (across, down or on either diagonal), the line vanishes and its points are added to your score.</source>
        <translation>Si la bola completa una línea recta de cinco o más bolas de su color (horizontal, vertical o en cualquiera de las diagonales), la línea desaparece y sus puntos se suman a tu puntuación.</translation>
    </message>
    <message>
        <source>If it completes no line, three new balls arrive on random empty cells. Their colours are shown in advance under &lt;b&gt;NEXT&lt;/b&gt;. A new ball can complete a line too, and scores for you.</source>
        <translation>Si no completa ninguna línea, llegan tres bolas nuevas a casillas vacías al azar. Sus colores se muestran por adelantado en &lt;b&gt;PRÓXIMAS&lt;/b&gt;. Una bola nueva también puede completar una línea, y los puntos son para ti.</translation>
    </message>
    <message>
        <source>The game ends when there is no room left for new balls. If your score earns a place among the eight best of the level, you are asked for your name.</source>
        <translation>La partida termina cuando no queda sitio para bolas nuevas. Si tu puntuación entra entre las ocho mejores del nivel, el juego te pide tu nombre.</translation>
    </message>
    <message>
        <source>Every colour ball also carries a small mark (dot, triangle, square, diamond, star, ring, heart, moon), so colours can be told apart by shape as well.</source>
        <translation>Cada bola de color lleva además una pequeña marca (punto, triángulo, cuadrado, rombo, estrella, anillo, corazón, luna), así que los colores también se distinguen por la forma.</translation>
    </message>
    <message>
        <source>Special balls</source>
        <translation>Bolas especiales</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Bola</translation>
    </message>
    <message>
        <source>What it does</source>
        <comment>a ball in the table of special balls</comment>
        <translation>Qué hace</translation>
    </message>
    <message>
        <source>Fixed ball (with a steel collar and padlock)</source>
        <translation>Bola fija (con collar de acero y candado)</translation>
    </message>
    <message>
        <source>Cannot be moved. It counts as its colour in a line and vanishes with it.</source>
        <translation>No se puede mover. Cuenta como su color en una línea y desaparece con ella.</translation>
    </message>
    <message>
        <source>Plus bomb (glowing &lt;b&gt;+&lt;/b&gt;)</source>
        <translation>Bomba en cruz (&lt;b&gt;+&lt;/b&gt; brillante)</translation>
    </message>
    <message>
        <source>Move it like any ball. Where it stops it explodes, clearing itself and the four cells above, below, left and right of it. Scores nothing.</source>
        <translation>Se mueve como cualquier bola. Donde se detiene, explota y despeja su casilla y las cuatro de arriba, abajo, izquierda y derecha. No suma puntos.</translation>
    </message>
    <message>
        <source>Cross bomb (glowing &lt;b&gt;&amp;times;&lt;/b&gt;)</source>
        <translation>Bomba en aspa (&lt;b&gt;&amp;times;&lt;/b&gt; brillante)</translation>
    </message>
    <message>
        <source>As the plus bomb, but it clears the four diagonal neighbours.</source>
        <translation>Como la bomba en cruz, pero despeja las cuatro casillas vecinas en diagonal.</translation>
    </message>
    <message>
        <source>Blocked cell (stop sign)</source>
        <translation>Casilla bloqueada (señal de stop)</translation>
    </message>
    <message>
        <source>No ball can enter it or pass through it. Only a bomb blast clears it.</source>
        <translation>Ninguna bola puede entrar ni pasar por ella. Solo la explosión de una bomba la despeja.</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>none: the classic game</source>
        <translation>ninguno: el juego clásico</translation>
    </message>
    <message>
        <source>fixed balls and bombs sometimes arrive</source>
        <translation>a veces llegan bolas fijas y bombas</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>fixed balls and bombs arrive more often</source>
        <translation>las bolas fijas y las bombas llegan más a menudo</translation>
    </message>
    <message>
        <source>one blocked cell on the board</source>
        <translation>una casilla bloqueada en el tablero</translation>
    </message>
    <message>
        <source>Each level keeps its own table of the eight best results.</source>
        <translation>Cada nivel tiene su propia tabla con los ocho mejores resultados.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>One line, by its length:</source>
        <translation>Una línea, según su longitud:</translation>
    </message>
    <message>
        <source>Balls in the line</source>
        <translation>Bolas en la línea</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Several lines at once through the same ball score far more. With &lt;i&gt;S&lt;/i&gt; the sum of the points of the lines on their own:</source>
        <translation>Varias líneas a la vez a través de la misma bola dan muchos más puntos. Siendo &lt;i&gt;S&lt;/i&gt; la suma de los puntos de cada línea por separado:</translation>
    </message>
    <message>
        <source>Lines at once</source>
        <translation>Líneas a la vez</translation>
    </message>
    <message>
        <source>Example: all lines of five</source>
        <translation>Ejemplo: solo líneas de cinco</translation>
    </message>
    <message>
        <source>A line of five and a line of six together give 3 &amp;times; 22 &amp;minus; 15 = 51 points. Bomb blasts score nothing. The score stops at 32767.</source>
        <translation>Una línea de cinco y una de seis juntas dan 3 &amp;times; 22 &amp;minus; 15 = 51 puntos. Las explosiones de bombas no suman puntos. La puntuación máxima es 32&#xa0;767.</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>What it does</source>
        <comment>a button or control in the table of controls</comment>
        <translation>Qué hace</translation>
    </message>
    <message>
        <source>&lt;b&gt;New Game&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nueva partida&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Starts a new game at the current level.</source>
        <translation>Empieza una partida nueva en el nivel actual.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options&lt;/b&gt;</source>
        <translation>&lt;b&gt;Opciones&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Opens the options panel over the board: tick a level, background music and sound effects, then press &lt;b&gt;Save&lt;/b&gt;. A new level starts a new game.</source>
        <translation>Abre el panel de opciones sobre el tablero: elige un nivel, la música de fondo y los efectos de sonido, y pulsa &lt;b&gt;Guardar&lt;/b&gt;. Al cambiar de nivel empieza una partida nueva.</translation>
    </message>
    <message>
        <source>&lt;b&gt;High Scores&lt;/b&gt;</source>
        <translation>&lt;b&gt;Récords&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows the eight best results of each level. &lt;b&gt;Clear&lt;/b&gt; empties the table shown; &lt;b&gt;Upload&lt;/b&gt; sends new results to the online list.</source>
        <translation>Muestra los ocho mejores resultados de cada nivel. &lt;b&gt;Borrar&lt;/b&gt; vacía la tabla mostrada; &lt;b&gt;Enviar&lt;/b&gt; manda los resultados nuevos a la lista en línea.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ayuda&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows this page.</source>
        <translation>Muestra esta página.</translation>
    </message>
    <message>
        <source>Title strip</source>
        <translation>Barra de título</translation>
    </message>
    <message>
        <source>Drag it with the left mouse button to move the window.</source>
        <translation>Arrástrala con el botón izquierdo del ratón para mover la ventana.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&amp;ndash;&lt;/b&gt; and &lt;b&gt;&amp;times;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&amp;ndash;&lt;/b&gt; y &lt;b&gt;&amp;times;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Minimise and close the window. With auto-save on, an unfinished game is kept and comes back at the next start.</source>
        <translation>Minimizan y cierran la ventana. Con el guardado automático activado, una partida sin terminar se conserva y se recupera la próxima vez que abras el juego.</translation>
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
        <translation>Qué hace</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Flechas</translation>
    </message>
    <message>
        <source>Show a cursor on the board (first on the centre cell) and move it one cell at a time.</source>
        <translation>Muestran un cursor en el tablero (primero en la casilla central) y lo mueven casilla a casilla.</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Espacio o Intro</translation>
    </message>
    <message>
        <source>Do on the cursor&apos;s cell what a click there does: pick up a ball, or send the picked ball there. On a button reached with Tab, press that button.</source>
        <translation>Equivale a un clic en la casilla del cursor: seleccionar una bola o enviar allí la bola seleccionada. En un botón al que llegaste con Tab, pulsa ese botón.</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Move between the buttons of a window.</source>
        <translation>Pasa de un botón a otro de una ventana.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Start a new game.</source>
        <translation>Empieza una partida nueva.</translation>
    </message>
    <message>
        <source>Show this page.</source>
        <translation>Muestra esta página.</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Close the options panel without saving, or close a box.</source>
        <translation>Cierra el panel de opciones sin guardar, o cierra una ventana de mensaje.</translation>
    </message>
    <message>
        <source>Ctrl+Plus, Ctrl+Minus</source>
        <translation>Ctrl+Más, Ctrl+Menos</translation>
    </message>
    <message>
        <source>Make the window two or three times larger, or smaller again. The first start picks the largest size that fits the screen well; the game keeps your choice.</source>
        <translation>Hace la ventana dos o tres veces más grande, o de nuevo más pequeña. La primera vez, el juego elige el mayor tamaño que cabe bien en la pantalla; después recuerda tu elección.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pomavert Help</source>
        <translation>Ayuda de Pomavert</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Game over!</source>
        <translation>¡Fin de la partida!</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Escribe tu nombre.</translation>
    </message>
    <message>
        <source>Are you sure to clear the high score records of this level?</source>
        <translation>¿Seguro que quieres borrar los récords de este nivel?</translation>
    </message>
    <message>
        <source>Please enter your address.</source>
        <translation>Escribe tu dirección.</translation>
    </message>
    <message>
        <source>Sorry,can&apos;t open the help file.</source>
        <translation>Lo sentimos, no se puede abrir el archivo de ayuda.</translation>
    </message>
    <message>
        <source>1 score was not sent; it will go with the next upload.</source>
        <translation>No se envió 1 puntuación; irá con el próximo envío.</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were not sent; they will go with the next upload.</source>
        <translation>
            <numerusform>No se envió %n puntuación; irá con el próximo envío.</numerusform>
            <numerusform>No se enviaron %n puntuaciones; irán con el próximo envío.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your score could not be written to the high score file %1. It is not in the table.</source>
        <translation>No se pudo guardar tu puntuación en el archivo de récords: %1. No figura en la tabla.</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was cleared.</source>
        <translation>No se pudo escribir el archivo de récords: %1. No se borró nada.</translation>
    </message>
    <message>
        <source>Your game could not be saved in %1.</source>
        <translation>No se pudo guardar tu partida: %1.</translation>
    </message>
    <message>
        <source>The old saved game could not be removed: %1.</source>
        <translation>No se pudo borrar la partida guardada anterior: %1.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>SCORE</source>
        <translation>PUNTOS</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>PRÓXIMAS</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Música de fondo</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Efectos de sonido</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>Support mail</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>A new high score!</source>
        <translation>¡Nuevo récord!</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Escribe tu nombre:</translation>
    </message>
    <message>
        <source>Your result goes into the high score table of this level.</source>
        <translation>Tu resultado entra en los récords de este nivel.</translation>
    </message>
    <message>
        <source>Your e-mail or web address:</source>
        <translation>Tu correo o dirección web:</translation>
    </message>
    <message>
        <source>Sending scores</source>
        <translation>Enviando puntuaciones</translation>
    </message>
    <message>
        <source>New high scores go to the online list.</source>
        <translation>Los nuevos récords se publican en línea.</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Best of eight</source>
        <translation>Los ocho mejores</translation>
    </message>
    <message>
        <source>Level</source>
        <comment>beside the level buttons</comment>
        <translation>Nivel</translation>
    </message>
</context>
<context>
    <name>ReplayFileType</name>
    <message>
        <source>Pomavert replay</source>
        <translation>Repetición de Pomavert</translation>
    </message>
</context>
<context>
    <name>ReplayStrip</name>
    <message>
        <source>Pause (Space)</source>
        <translation>Pausa (Espacio)</translation>
    </message>
    <message>
        <source>Next move (Right)</source>
        <translation>Siguiente jugada (Flecha derecha)</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Velocidad normal</translation>
    </message>
    <message>
        <source>Four times as fast</source>
        <translation>Cuatro veces más rápido</translation>
    </message>
    <message>
        <source>To the end (End)</source>
        <translation>Hasta el final (Fin)</translation>
    </message>
    <message>
        <source>Stop watching (Escape)</source>
        <translation>Dejar de ver (Esc)</translation>
    </message>
    <message>
        <source>Play (Space)</source>
        <translation>Reproducir (Espacio)</translation>
    </message>
</context>
<context>
    <name>ScorePages</name>
    <message>
        <source>Pomavert high scores, level {0}</source>
        <translation>Récords de Pomavert, nivel {0}</translation>
    </message>
    <message>
        <source>Pomavert high scores · level {0}</source>
        <translation>Récords de Pomavert · nivel {0}</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 días</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 días</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Clasificatorias</translation>
    </message>
    <message>
        <source>Replay checked</source>
        <translation>Repetición verificada</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Repetición</translation>
    </message>
    <message>
        <source>ranked</source>
        <translation>clasificatoria</translation>
    </message>
    <message>
        <source>replay checked</source>
        <translation>repetición verificada</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>sin verificar</translation>
    </message>
    <message>
        <source>No ranked scores yet for level {0}{1}.</source>
        <translation>Aún no hay puntuaciones clasificatorias en el nivel {0}{1}.</translation>
    </message>
    <message>
        <source>No verified scores yet for level {0}{1}.</source>
        <translation>Aún no hay puntuaciones verificadas en el nivel {0}{1}.</translation>
    </message>
    <message>
        <source>No scores yet for level {0}{1}.</source>
        <translation>Aún no hay puntuaciones en el nivel {0}{1}.</translation>
    </message>
    <message>
        <source>No more scores for level {0}{1}.</source>
        <translation>No hay más puntuaciones en el nivel {0}{1}.</translation>
    </message>
    <message>
        <source> ({0})</source>
        <translation> ({0})</translation>
    </message>
    <message>
        <source>Better</source>
        <translation>Mejores</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Page {0}</source>
        <translation>Página {0}</translation>
    </message>
    <message>
        <source>Pomavert replay</source>
        <translation>Repetición de Pomavert</translation>
    </message>
    <message>
        <source>The board</source>
        <translation>El tablero</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Jugada anterior</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Jugada siguiente</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>1 move/s</source>
        <translation>1 jugada/s</translation>
    </message>
    <message>
        <source>2 moves/s</source>
        <translation>2 jugadas/s</translation>
    </message>
    <message>
        <source>5 moves/s</source>
        <translation>5 jugadas/s</translation>
    </message>
    <message>
        <source>10 moves/s</source>
        <translation>10 jugadas/s</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Download the replay</source>
        <translation>Descargar la repetición</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Move {0} / {1}</source>
        <translation>Jugada {0} / {1}</translation>
    </message>
    <message>
        <source>Score {0}</source>
        <translation>Puntos: {0}</translation>
    </message>
    <message>
        <source>{0} · level {1} · {2} · {3} · {4}</source>
        <translation>{0} · nivel {1} · {2} · {3} · {4}</translation>
    </message>
    <message>
        <source>This replay could not be loaded.</source>
        <translation>No se pudo cargar esta repetición.</translation>
    </message>
    <message>
        <source>No such replay.</source>
        <translation>Esta repetición no existe.</translation>
    </message>
    <message>
        <source>No such list: {0}.</source>
        <translation>Esta lista no existe: {0}.</translation>
    </message>
    <message>
        <source>The score store is not available; try again later.</source>
        <translation>Los récords no están disponibles ahora. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>the query is not properly form-encoded or names a field twice</source>
        <translation>la dirección no está bien codificada o repite un campo</translation>
    </message>
    <message>
        <source>the level is not a whole number from {0} to {1}</source>
        <translation>el nivel no es un número entero del {0} al {1}</translation>
    </message>
    <message>
        <source>the period is not all, month, week or day</source>
        <translation>el periodo no es all, month, week ni day</translation>
    </message>
    <message>
        <source>the page is not a whole number from 1 to {0}</source>
        <translation>la página no es un número entero del 1 al {0}</translation>
    </message>
    <message>
        <source>show is not ranked, verified or all</source>
        <translation>show no es ranked, verified ni all</translation>
    </message>
    <message numerus="yes">
        <source>{0} points</source>
        <translation>
            <numerusform>{0} punto</numerusform>
            <numerusform>{0} puntos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Upload</name>
    <message>
        <source>No score server is set for this installation (ScoreServer in pomavert.ini).</source>
        <translation>Esta instalación no tiene servidor de puntuaciones (ScoreServer en pomavert.ini).</translation>
    </message>
    <message>
        <source>The upload cannot start: %1.</source>
        <translation>No se puede iniciar el envío: %1.</translation>
    </message>
    <message>
        <source>%1 is not the game&apos;s upload module.</source>
        <translation>%1 no es el módulo de envío del juego</translation>
    </message>
    <message>
        <source>%1 is missing from the game&apos;s installation.</source>
        <translation>falta %1 en la instalación del juego</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was sent.</source>
        <translation>No se pudo leer el archivo de récords: %1. No se envió nada.</translation>
    </message>
    <message>
        <source>The high score file could not be written (%1). Nothing was sent.</source>
        <translation>No se pudo escribir el archivo de récords (%1). No se envió nada.</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>
            <numerusform>Se envió %n puntuación, pero no se pudo escribir el archivo de récords (%1); sigue marcada como no enviada y se enviará de nuevo en el próximo envío.</numerusform>
            <numerusform>Se enviaron %n puntuaciones, pero no se pudo escribir el archivo de récords (%1); siguen marcadas como no enviadas y se enviarán de nuevo en el próximo envío.</numerusform>
        </translation>
    </message>
    <message>
        <source>The score server &quot;%1&quot; set in pomavert.ini is not a valid http or https address.</source>
        <translation>El servidor de puntuaciones «%1» indicado en pomavert.ini no es una dirección http o https válida.</translation>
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
        <translation>1 día</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>1 score was sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>Se envió 1 puntuación, pero no se pudo escribir el archivo de récords (%1); sigue marcada como no enviada y se enviará de nuevo en el próximo envío.</translation>
    </message>
    <message>
        <source>The score server is taking too many uploads just now (%1).</source>
        <translation>El servidor de puntuaciones está recibiendo demasiados envíos ahora mismo (%1).</translation>
    </message>
    <message>
        <source>The score server gave up waiting for the upload (%1).</source>
        <translation>El servidor de puntuaciones dejó de esperar el envío (%1).</translation>
    </message>
    <message>
        <source>The score server could not take the upload just now (%1).</source>
        <translation>El servidor de puntuaciones no pudo aceptar el envío ahora mismo (%1).</translation>
    </message>
    <message>
        <source>The score server sent the upload on to another place (%1), which is not given the scores.</source>
        <translation>El servidor de puntuaciones redirigió el envío a otro sitio (%1), al que no se envían las puntuaciones.</translation>
    </message>
    <message>
        <source>The score server did not take the upload (%1).</source>
        <translation>El servidor de puntuaciones no aceptó el envío (%1).</translation>
    </message>
    <message>
        <source>It asks to wait %1 before trying again.</source>
        <translation>Pide que esperes %1 antes de volver a intentarlo.</translation>
    </message>
    <message>
        <source>The score server did not answer within %1 seconds.</source>
        <translation>El servidor de puntuaciones no respondió en un plazo de %1 segundos.</translation>
    </message>
    <message>
        <source>The score server could not be reached: %1</source>
        <translation>No se puede conectar con el servidor de puntuaciones: %1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Ranked</source>
        <translation>Clasificatoria</translation>
    </message>
    <message>
        <source>Ranked games: the score server deals the balls of each new game, and the online list marks its score as ranked.</source>
        <translation>Partidas clasificatorias: el servidor de puntuaciones reparte las bolas de cada partida nueva, y los récords en línea marcan su puntuación como clasificatoria.</translation>
    </message>
    <message>
        <source>Ranked game: the score server deals the balls</source>
        <translation>Partida clasificatoria: el servidor de puntuaciones reparte las bolas</translation>
    </message>
    <message>
        <source>The score server could not deal this game: it goes on unranked.</source>
        <translation>El servidor de puntuaciones no pudo repartir esta partida: sigue fuera de la clasificación.</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Máx.:</translation>
    </message>
    <message>
        <source>The game&apos;s pictures cannot be read.</source>
        <translation>No se pueden leer las imágenes del juego.</translation>
    </message>
    <message>
        <source>Can&apos;t read the ball pictures %1</source>
        <translation>No se pueden leer las imágenes de las bolas: %1</translation>
    </message>
</context>
<context>
    <name>frmTopList</name>
    <message>
        <source>Save the replay</source>
        <translation>Guardar la repetición</translation>
    </message>
    <message>
        <source>Pomavert replays (*.pomavert-replay)</source>
        <translation>Repeticiones de Pomavert (*.pomavert-replay)</translation>
    </message>
    <message>
        <source>High Score Online</source>
        <translation>Récords en línea</translation>
    </message>
    <message>
        <source>Watch the replay</source>
        <translation>Ver la repetición</translation>
    </message>
    <message>
        <source>Save the replay as...</source>
        <translation>Guardar la repetición como…</translation>
    </message>
    <message>
        <source>This record has no replay to watch.</source>
        <translation>Este récord no tiene repetición que ver.</translation>
    </message>
</context>
<context>
    <name>ReplayTexts</name>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>the game may not open the file</source>
        <translation>el juego no tiene permiso para abrir el archivo</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the disk cannot be written to</source>
        <translation>no se puede escribir en el disco</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>el sistema informa: %1</translation>
    </message>
    <message>
        <source>the file is far larger than any replay</source>
        <translation>el archivo es mucho más grande que cualquier repetición</translation>
    </message>
    <message>
        <source>the file is not a Pomavert replay</source>
        <translation>el archivo no es una repetición de Pomavert</translation>
    </message>
    <message>
        <source>it was recorded by another version of the game (replay version %1)</source>
        <translation>se grabó con otra versión del juego (repetición de versión %1)</translation>
    </message>
    <message>
        <source>the file is damaged or cut short</source>
        <translation>el archivo está dañado o incompleto</translation>
    </message>
    <message>
        <source>move %1: the ball is moved onto itself</source>
        <translation>jugada %1: la bola se mueve a su propia casilla</translation>
    </message>
    <message>
        <source>move %1: there is no ball on the starting cell</source>
        <translation>jugada %1: no hay ninguna bola en la casilla de salida</translation>
    </message>
    <message>
        <source>move %1: the blocked cell cannot move</source>
        <translation>jugada %1: la casilla bloqueada no se puede mover</translation>
    </message>
    <message>
        <source>move %1: a fixed ball cannot move</source>
        <translation>jugada %1: una bola fija no se puede mover</translation>
    </message>
    <message>
        <source>move %1: the target is the blocked cell</source>
        <translation>jugada %1: el destino es la casilla bloqueada</translation>
    </message>
    <message>
        <source>move %1: the target cell is not empty</source>
        <translation>jugada %1: la casilla de destino no está vacía</translation>
    </message>
    <message>
        <source>move %1: no path reaches the target</source>
        <translation>jugada %1: ningún camino llega al destino</translation>
    </message>
    <message>
        <source>the balls it holds are not the ones its game brought</source>
        <translation>sus bolas no son las que trajo su partida</translation>
    </message>
    <message>
        <source>it ends a game that is not over</source>
        <translation>termina una partida que no ha acabado</translation>
    </message>
    <message>
        <source>it goes on after its game is over</source>
        <translation>sigue después de que su partida terminó</translation>
    </message>
    <message>
        <source>This replay cannot be watched: %1.</source>
        <translation>Esta repetición no se puede ver: %1.</translation>
    </message>
    <message>
        <source>The replay could not be saved: %1.</source>
        <translation>La repetición no se pudo guardar: %1.</translation>
    </message>
</context>
</TS>
