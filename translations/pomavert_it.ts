<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>Build lines of five balls of one colour on a 9 x 9 board</source>
        <translation>Forma linee di cinque biglie dello stesso colore su un campo 9 × 9</translation>
    </message>
    <message>
        <source>Pomavert is a puzzle game on a 9 x 9 board. Select a ball and click an empty cell: the ball travels there along a path of free cells. Five or more balls of one colour in a row, a column or a diagonal vanish and score; any other move brings three new balls, whose colours are shown in advance. The game ends when the board is full.</source>
        <translation>Pomavert è un rompicapo su un campo di 9 × 9 caselle. Seleziona una biglia e fai clic su una casella vuota: la biglia ci arriva lungo un percorso di caselle libere. Cinque o più biglie dello stesso colore in riga, in colonna o in diagonale spariscono e fanno punti; ogni altra mossa porta tre nuove biglie, i cui colori sono mostrati in anticipo. La partita finisce quando il campo è pieno.</translation>
    </message>
    <message>
        <source>Five levels add colours, fixed balls that cannot be moved, bombs that blast their neighbours and a blocked cell. The game keeps a table of the eight best results of every level, saves an unfinished game on exit and plays its own music and sounds.</source>
        <translation>Cinque livelli aggiungono colori, biglie fisse che non si possono spostare, bombe che fanno esplodere le vicine e una casella bloccata. Il gioco tiene i record degli otto migliori risultati di ogni livello, salva la partita non finita all’uscita e ha musica ed effetti sonori tutti suoi.</translation>
    </message>
    <message>
        <source>A game in progress on level 4, with a fixed ball and a bomb on the board</source>
        <translation>Una partita in corso al livello 4, con una biglia fissa e una bomba sul campo</translation>
    </message>
    <message>
        <source>The first release for the Linux desktop: installs for all users and keeps each player&apos;s settings, saved game and high scores in their own folder.</source>
        <translation>La prima versione per il desktop Linux: si installa per tutti gli utenti e conserva le impostazioni, la partita salvata e i record di ogni giocatore nella sua cartella.</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Riduci a icona</translation>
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
Gioca a Pomavert, un rompicapo in cui si allineano cinque biglie su un campo 9 × 9.

  --folder DIR   gioca con l’installazione nella cartella DIR (con Image/, Sounds/ e data/)
  --replay FILE  guarda la partita registrata in FILE (un file .pomavert-replay);
                 un FILE indicato da solo viene riprodotto allo stesso modo
  -h, --help     mostra questo aiuto ed esci
  --version      mostra la versione ed esci
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Lines of Five</source>
        <translation>Linee di cinque</translation>
    </message>
    <message>
        <source>Move balls on a 9 x 9 board to build lines of five of one colour</source>
        <translation>Sposta le biglie su un campo 9 × 9 per formare linee di cinque dello stesso colore</translation>
    </message>
    <message>
        <source>lines;balls;puzzle;colour;board;</source>
        <translation>linee;biglie;palline;rompicapo;puzzle;colore;</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Pomavert is a puzzle game on a board of 9 by 9 cells. Move the balls so that five or more of one colour stand in a line; the line vanishes and you score. Every move that makes no line brings three new balls. Keep the board from filling up for as long as you can.</source>
        <translation>Pomavert è un rompicapo su un campo di 9 per 9 caselle. Sposta le biglie in modo che cinque o più dello stesso colore stiano in fila: la fila sparisce e fai punti. Ogni mossa che non forma una fila porta tre nuove biglie. Lo scopo è resistere il più a lungo possibile prima che il campo si riempia.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>Click a ball to pick it up: it starts to jump. Click another ball to pick that one instead.</source>
        <translation>Fai clic su una biglia per selezionarla: comincia a saltellare. Un clic su un’altra biglia seleziona invece quella.</translation>
    </message>
    <message>
        <source>Click an empty cell. If a path of empty cells leads there (up, down, left and right; not diagonally), the ball rolls to it. If there is no path, nothing happens.</source>
        <translation>Fai clic su una casella vuota. Se un percorso di caselle vuote porta fin lì (in su, in giù, a sinistra o a destra, mai in diagonale), la biglia ci rotola. Se non c’è un percorso, non succede nulla.</translation>
    </message>
    <message>
        <source>If the ball completes a straight line of five or more balls of its colour (across, down or on either diagonal), the line vanishes and its points are added to your score.</source>
        <translation>Se la biglia completa una fila dritta di cinque o più biglie del suo colore (in orizzontale, in verticale o su una delle diagonali), la fila sparisce e i suoi punti si aggiungono al tuo punteggio.</translation>
    </message>
    <message>
        <source>If it completes no line, three new balls arrive on random empty cells. Their colours are shown in advance under &lt;b&gt;NEXT&lt;/b&gt;. A new ball can complete a line too, and scores for you.</source>
        <translation>Se non completa nessuna fila, arrivano tre nuove biglie su caselle vuote a caso. I loro colori sono mostrati in anticipo sotto &lt;b&gt;PROSSIME&lt;/b&gt;. Anche una nuova biglia può completare una fila, e i punti vanno a te.</translation>
    </message>
    <message>
        <source>The game ends when there is no room left for new balls. If your score earns a place among the eight best of the level, you are asked for your name.</source>
        <translation>La partita finisce quando non c’è più posto per nuove biglie. Se il tuo punteggio entra fra gli otto migliori del livello, ti viene chiesto il nome.</translation>
    </message>
    <message>
        <source>Every colour ball also carries a small mark (dot, triangle, square, diamond, star, ring, heart, moon), so colours can be told apart by shape as well.</source>
        <translation>Ogni biglia colorata porta anche un piccolo segno (punto, triangolo, quadrato, rombo, stella, anello, cuore, luna), così i colori si distinguono anche dalla forma.</translation>
    </message>
    <message>
        <source>Special balls</source>
        <translation>Biglie speciali</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Biglia</translation>
    </message>
    <message>
        <source>What it does</source>
        <comment>a ball in the table of special balls</comment>
        <translation>Che cosa fa</translation>
    </message>
    <message>
        <source>Fixed ball (with a steel collar and padlock)</source>
        <translation>Biglia fissa (con collare d’acciaio e lucchetto)</translation>
    </message>
    <message>
        <source>Cannot be moved. It counts as its colour in a line and vanishes with it.</source>
        <translation>Non si può spostare. In una fila conta come il suo colore e sparisce con essa.</translation>
    </message>
    <message>
        <source>Plus bomb (glowing &lt;b&gt;+&lt;/b&gt;)</source>
        <translation>Bomba a croce (&lt;b&gt;+&lt;/b&gt; luminoso)</translation>
    </message>
    <message>
        <source>Move it like any ball. Where it stops it explodes, clearing itself and the four cells above, below, left and right of it. Scores nothing.</source>
        <translation>Si sposta come ogni biglia. Dove si ferma, esplode e libera la sua casella e le quattro caselle sopra, sotto, a sinistra e a destra. Non fa punti.</translation>
    </message>
    <message>
        <source>Cross bomb (glowing &lt;b&gt;&amp;times;&lt;/b&gt;)</source>
        <translation>Bomba a X (&lt;b&gt;&amp;times;&lt;/b&gt; luminoso)</translation>
    </message>
    <message>
        <source>As the plus bomb, but it clears the four diagonal neighbours.</source>
        <translation>Come la bomba a croce, ma libera le quattro caselle vicine in diagonale.</translation>
    </message>
    <message>
        <source>Blocked cell (stop sign)</source>
        <translation>Casella bloccata (cartello di stop)</translation>
    </message>
    <message>
        <source>No ball can enter it or pass through it. Only a bomb blast clears it.</source>
        <translation>Nessuna biglia può entrarci o attraversarla. Solo l’esplosione di una bomba la libera.</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>none: the classic game</source>
        <translation>nessuno: il gioco classico</translation>
    </message>
    <message>
        <source>fixed balls and bombs sometimes arrive</source>
        <translation>a volte arrivano biglie fisse e bombe</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>fixed balls and bombs arrive more often</source>
        <translation>biglie fisse e bombe arrivano più spesso</translation>
    </message>
    <message>
        <source>one blocked cell on the board</source>
        <translation>una casella bloccata sul campo</translation>
    </message>
    <message>
        <source>Each level keeps its own table of the eight best results.</source>
        <translation>Ogni livello ha la sua tabella degli otto migliori risultati.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>One line, by its length:</source>
        <translation>Una fila, secondo la sua lunghezza:</translation>
    </message>
    <message>
        <source>Balls in the line</source>
        <translation>Biglie nella fila</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Several lines at once through the same ball score far more. With &lt;i&gt;S&lt;/i&gt; the sum of the points of the lines on their own:</source>
        <translation>Più file insieme attraverso la stessa biglia valgono molto di più. Con &lt;i&gt;S&lt;/i&gt; la somma dei punti delle file prese una per una:</translation>
    </message>
    <message>
        <source>Lines at once</source>
        <translation>File insieme</translation>
    </message>
    <message>
        <source>Example: all lines of five</source>
        <translation>Esempio: solo file da cinque</translation>
    </message>
    <message>
        <source>A line of five and a line of six together give 3 &amp;times; 22 &amp;minus; 15 = 51 points. Bomb blasts score nothing. The score stops at 32767.</source>
        <translation>Una fila da cinque e una da sei insieme danno 3 &amp;times; 22 &amp;minus; 15 = 51 punti. Le esplosioni delle bombe non fanno punti. Il punteggio massimo è 32.767.</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>What it does</source>
        <comment>a button or control in the table of controls</comment>
        <translation>Che cosa fa</translation>
    </message>
    <message>
        <source>&lt;b&gt;New Game&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nuova partita&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Starts a new game at the current level.</source>
        <translation>Comincia una nuova partita al livello attuale.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options&lt;/b&gt;</source>
        <translation>&lt;b&gt;Opzioni&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Opens the options panel over the board: tick a level, background music and sound effects, then press &lt;b&gt;Save&lt;/b&gt;. A new level starts a new game.</source>
        <translation>Apre il pannello delle opzioni sopra il campo: scegli un livello, la musica di sottofondo e gli effetti sonori, poi fai clic su &lt;b&gt;Salva&lt;/b&gt;. Cambiando livello comincia una nuova partita.</translation>
    </message>
    <message>
        <source>&lt;b&gt;High Scores&lt;/b&gt;</source>
        <translation>&lt;b&gt;Record&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows the eight best results of each level. &lt;b&gt;Clear&lt;/b&gt; empties the table shown; &lt;b&gt;Upload&lt;/b&gt; sends new results to the online list.</source>
        <translation>Mostra gli otto migliori risultati di ogni livello. &lt;b&gt;Cancella&lt;/b&gt; svuota la tabella mostrata; &lt;b&gt;Invia&lt;/b&gt; manda i nuovi risultati ai record online.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aiuto&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows this page.</source>
        <translation>Mostra questa pagina.</translation>
    </message>
    <message>
        <source>Title strip</source>
        <translation>Barra del titolo</translation>
    </message>
    <message>
        <source>Drag it with the left mouse button to move the window.</source>
        <translation>Trascinala con il tasto sinistro del mouse per spostare la finestra.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&amp;ndash;&lt;/b&gt; and &lt;b&gt;&amp;times;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&amp;ndash;&lt;/b&gt; e &lt;b&gt;&amp;times;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Minimise and close the window. With auto-save on, an unfinished game is kept and comes back at the next start.</source>
        <translation>Riducono a icona e chiudono la finestra. Con il salvataggio automatico attivo, una partita non finita viene conservata e ripresa all’avvio successivo.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tasto</translation>
    </message>
    <message>
        <source>What it does</source>
        <comment>a key in the table of keys</comment>
        <translation>Che cosa fa</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Frecce</translation>
    </message>
    <message>
        <source>Show a cursor on the board (first on the centre cell) and move it one cell at a time.</source>
        <translation>Mostrano un cursore sul campo (all’inizio sulla casella centrale) e lo spostano di una casella alla volta.</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Spazio o Invio</translation>
    </message>
    <message>
        <source>Do on the cursor&apos;s cell what a click there does: pick up a ball, or send the picked ball there. On a button reached with Tab, press that button.</source>
        <translation>Equivale a un clic sulla casella del cursore: selezionare una biglia o mandarci la biglia selezionata. Su un pulsante raggiunto con Tab, preme quel pulsante.</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Move between the buttons of a window.</source>
        <translation>Passa da un pulsante all’altro di una finestra.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Start a new game.</source>
        <translation>Comincia una nuova partita.</translation>
    </message>
    <message>
        <source>Show this page.</source>
        <translation>Mostra questa pagina.</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Close the options panel without saving, or close a box.</source>
        <translation>Chiude il pannello delle opzioni senza salvare, o chiude una finestra di messaggio.</translation>
    </message>
    <message>
        <source>Ctrl+Plus, Ctrl+Minus</source>
        <translation>Ctrl+Più, Ctrl+Meno</translation>
    </message>
    <message>
        <source>Make the window two or three times larger, or smaller again. The first start picks the largest size that fits the screen well; the game keeps your choice.</source>
        <translation>Rende la finestra due o tre volte più grande, o di nuovo più piccola. Al primo avvio il gioco sceglie la dimensione più grande che sta bene sullo schermo; poi ricorda la tua scelta.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pomavert Help</source>
        <translation>Aiuto di Pomavert</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Game over!</source>
        <translation>Partita finita!</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Inserisci il tuo nome.</translation>
    </message>
    <message>
        <source>Are you sure to clear the high score records of this level?</source>
        <translation>Vuoi davvero cancellare i record di questo livello?</translation>
    </message>
    <message>
        <source>Please enter your address.</source>
        <translation>Inserisci il tuo indirizzo.</translation>
    </message>
    <message>
        <source>Sorry,can&apos;t open the help file.</source>
        <translation>Spiacenti, impossibile aprire il file di aiuto.</translation>
    </message>
    <message>
        <source>1 score was not sent; it will go with the next upload.</source>
        <translation>1 punteggio non è stato inviato; partirà con il prossimo invio.</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were not sent; they will go with the next upload.</source>
        <translation>
            <numerusform>%n punteggio non è stato inviato; partirà con il prossimo invio.</numerusform>
            <numerusform>%n punteggi non sono stati inviati; partiranno con il prossimo invio.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your score could not be written to the high score file %1. It is not in the table.</source>
        <translation>Impossibile scrivere il tuo punteggio nel file dei record: %1. Non compare tra i record.</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was cleared.</source>
        <translation>Impossibile scrivere il file dei record: %1. Non è stato cancellato nulla.</translation>
    </message>
    <message>
        <source>Your game could not be saved in %1.</source>
        <translation>Impossibile salvare la partita: %1.</translation>
    </message>
    <message>
        <source>The old saved game could not be removed: %1.</source>
        <translation>Impossibile rimuovere la vecchia partita salvata: %1.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>SCORE</source>
        <translation>PUNTEGGIO</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>PROSSIME</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Musica di sottofondo</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suoni</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Effetti sonori</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Support mail</source>
        <translation>Supporto</translation>
    </message>
    <message>
        <source>A new high score!</source>
        <translation>Nuovo record!</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Inserisci il tuo nome:</translation>
    </message>
    <message>
        <source>Your result goes into the high score table of this level.</source>
        <translation>Il tuo risultato entra nei record di questo livello.</translation>
    </message>
    <message>
        <source>Your e-mail or web address:</source>
        <translation>Il tuo indirizzo e-mail o web:</translation>
    </message>
    <message>
        <source>Sending scores</source>
        <translation>Invio dei punteggi</translation>
    </message>
    <message>
        <source>New high scores go to the online list.</source>
        <translation>I nuovi record vengono pubblicati online.</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Best of eight</source>
        <translation>Gli otto migliori</translation>
    </message>
    <message>
        <source>Level</source>
        <comment>beside the level buttons</comment>
        <translation>Livello</translation>
    </message>
</context>
<context>
    <name>ReplayFileType</name>
    <message>
        <source>Pomavert replay</source>
        <translation>Replay di Pomavert</translation>
    </message>
</context>
<context>
    <name>ReplayStrip</name>
    <message>
        <source>Pause (Space)</source>
        <translation>Pausa (Spazio)</translation>
    </message>
    <message>
        <source>Next move (Right)</source>
        <translation>Mossa successiva (Freccia destra)</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Velocità normale</translation>
    </message>
    <message>
        <source>Four times as fast</source>
        <translation>Quattro volte più veloce</translation>
    </message>
    <message>
        <source>To the end (End)</source>
        <translation>Fino alla fine (Fine)</translation>
    </message>
    <message>
        <source>Stop watching (Escape)</source>
        <translation>Smetti di guardare (Esc)</translation>
    </message>
    <message>
        <source>Play (Space)</source>
        <translation>Riproduci (Spazio)</translation>
    </message>
</context>
<context>
    <name>ScorePages</name>
    <message>
        <source>Pomavert high scores, level {0}</source>
        <translation>Record di Pomavert, livello {0}</translation>
    </message>
    <message>
        <source>Pomavert high scores · level {0}</source>
        <translation>Record di Pomavert · livello {0}</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Voci</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 giorni</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 giorni</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Classificate</translation>
    </message>
    <message>
        <source>Replay checked</source>
        <translation>Replay verificato</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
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
        <translation>classificata</translation>
    </message>
    <message>
        <source>replay checked</source>
        <translation>replay verificato</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>non verificato</translation>
    </message>
    <message>
        <source>No ranked scores yet for level {0}{1}.</source>
        <translation>Ancora nessun punteggio in classifica per il livello {0}{1}.</translation>
    </message>
    <message>
        <source>No verified scores yet for level {0}{1}.</source>
        <translation>Ancora nessun punteggio verificato per il livello {0}{1}.</translation>
    </message>
    <message>
        <source>No scores yet for level {0}{1}.</source>
        <translation>Ancora nessun punteggio per il livello {0}{1}.</translation>
    </message>
    <message>
        <source>No more scores for level {0}{1}.</source>
        <translation>Nessun altro punteggio per il livello {0}{1}.</translation>
    </message>
    <message>
        <source> ({0})</source>
        <translation> ({0})</translation>
    </message>
    <message>
        <source>Better</source>
        <translation>Migliori</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altri</translation>
    </message>
    <message>
        <source>Page {0}</source>
        <translation>Pagina {0}</translation>
    </message>
    <message>
        <source>Pomavert replay</source>
        <translation>Replay di Pomavert</translation>
    </message>
    <message>
        <source>The board</source>
        <translation>Il campo di gioco</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Mossa precedente</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Mossa successiva</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>1 move/s</source>
        <translation>1 mossa/s</translation>
    </message>
    <message>
        <source>2 moves/s</source>
        <translation>2 mosse/s</translation>
    </message>
    <message>
        <source>5 moves/s</source>
        <translation>5 mosse/s</translation>
    </message>
    <message>
        <source>10 moves/s</source>
        <translation>10 mosse/s</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Download the replay</source>
        <translation>Scarica il replay</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Move {0} / {1}</source>
        <translation>Mossa {0} / {1}</translation>
    </message>
    <message>
        <source>Score {0}</source>
        <translation>Punteggio: {0}</translation>
    </message>
    <message>
        <source>{0} · level {1} · {2} · {3} · {4}</source>
        <translation>{0} · livello {1} · {2} · {3} · {4}</translation>
    </message>
    <message>
        <source>This replay could not be loaded.</source>
        <translation>Impossibile caricare questo replay.</translation>
    </message>
    <message>
        <source>No such replay.</source>
        <translation>Questo replay non esiste.</translation>
    </message>
    <message>
        <source>No such list: {0}.</source>
        <translation>Questa classifica non esiste: {0}.</translation>
    </message>
    <message>
        <source>The score store is not available; try again later.</source>
        <translation>I record non sono disponibili al momento. Riprova più tardi.</translation>
    </message>
    <message>
        <source>the query is not properly form-encoded or names a field twice</source>
        <translation>l’indirizzo non è codificato correttamente o ripete un campo</translation>
    </message>
    <message>
        <source>the level is not a whole number from {0} to {1}</source>
        <translation>il livello non è un numero intero da {0} a {1}</translation>
    </message>
    <message>
        <source>the period is not all, month, week or day</source>
        <translation>il periodo non è all, month, week o day</translation>
    </message>
    <message>
        <source>the page is not a whole number from 1 to {0}</source>
        <translation>la pagina non è un numero intero da 1 a {0}</translation>
    </message>
    <message>
        <source>show is not ranked, verified or all</source>
        <translation>show non è ranked, verified o all</translation>
    </message>
    <message numerus="yes">
        <source>{0} points</source>
        <translation>
            <numerusform>{0} punto</numerusform>
            <numerusform>{0} punti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Upload</name>
    <message>
        <source>No score server is set for this installation (ScoreServer in pomavert.ini).</source>
        <translation>Nessun server dei punteggi impostato per questa installazione (ScoreServer in pomavert.ini).</translation>
    </message>
    <message>
        <source>The upload cannot start: %1.</source>
        <translation>Impossibile avviare l’invio: %1.</translation>
    </message>
    <message>
        <source>%1 is not the game&apos;s upload module.</source>
        <translation>%1 non è il modulo di invio del gioco</translation>
    </message>
    <message>
        <source>%1 is missing from the game&apos;s installation.</source>
        <translation>%1 non è presente nell’installazione del gioco</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was sent.</source>
        <translation>Impossibile leggere il file dei record: %1. Non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>The high score file could not be written (%1). Nothing was sent.</source>
        <translation>Impossibile scrivere il file dei record (%1). Non è stato inviato nulla.</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>
            <numerusform>%n punteggio è stato inviato, ma non è stato possibile scrivere il file dei record (%1); resta segnato come non inviato e verrà inviato di nuovo al prossimo invio.</numerusform>
            <numerusform>%n punteggi sono stati inviati, ma non è stato possibile scrivere il file dei record (%1); restano segnati come non inviati e verranno inviati di nuovo al prossimo invio.</numerusform>
        </translation>
    </message>
    <message>
        <source>The score server &quot;%1&quot; set in pomavert.ini is not a valid http or https address.</source>
        <translation>Il server dei punteggi «%1» impostato in pomavert.ini non è un indirizzo http o https valido.</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 secondo</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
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
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 ora</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 giorno</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>1 score was sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>1 punteggio è stato inviato, ma non è stato possibile scrivere il file dei record (%1); resta segnato come non inviato e verrà inviato di nuovo al prossimo invio.</translation>
    </message>
    <message>
        <source>The score server is taking too many uploads just now (%1).</source>
        <translation>Il server dei punteggi sta ricevendo troppi invii in questo momento (%1).</translation>
    </message>
    <message>
        <source>The score server gave up waiting for the upload (%1).</source>
        <translation>Il server dei punteggi ha smesso di attendere l’invio (%1).</translation>
    </message>
    <message>
        <source>The score server could not take the upload just now (%1).</source>
        <translation>Il server dei punteggi non ha potuto accettare l’invio in questo momento (%1).</translation>
    </message>
    <message>
        <source>The score server sent the upload on to another place (%1), which is not given the scores.</source>
        <translation>Il server dei punteggi ha reindirizzato l’invio altrove (%1); lì i punteggi non vengono inviati.</translation>
    </message>
    <message>
        <source>The score server did not take the upload (%1).</source>
        <translation>Il server dei punteggi non ha accettato l’invio (%1).</translation>
    </message>
    <message>
        <source>It asks to wait %1 before trying again.</source>
        <translation>Chiede di attendere %1 prima di riprovare.</translation>
    </message>
    <message>
        <source>The score server did not answer within %1 seconds.</source>
        <translation>Il server dei punteggi non ha risposto entro %1 secondi.</translation>
    </message>
    <message>
        <source>The score server could not be reached: %1</source>
        <translation>Impossibile raggiungere il server dei punteggi: %1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Ranked</source>
        <translation>In classifica</translation>
    </message>
    <message>
        <source>Ranked games: the score server deals the balls of each new game, and the online list marks its score as ranked.</source>
        <translation>Partite in classifica: il server dei punteggi distribuisce le biglie di ogni nuova partita, e i record online segnano il suo punteggio come in classifica.</translation>
    </message>
    <message>
        <source>Ranked game: the score server deals the balls</source>
        <translation>Partita in classifica: il server dei punteggi distribuisce le biglie</translation>
    </message>
    <message>
        <source>The score server could not deal this game: it goes on unranked.</source>
        <translation>Il server dei punteggi non ha potuto distribuire questa partita: continua fuori classifica.</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>The game&apos;s pictures cannot be read.</source>
        <translation>Impossibile leggere le immagini del gioco.</translation>
    </message>
    <message>
        <source>Can&apos;t read the ball pictures %1</source>
        <translation>Impossibile leggere le immagini delle biglie: %1</translation>
    </message>
</context>
<context>
    <name>frmTopList</name>
    <message>
        <source>Save the replay</source>
        <translation>Salva il replay</translation>
    </message>
    <message>
        <source>Pomavert replays (*.pomavert-replay)</source>
        <translation>Replay di Pomavert (*.pomavert-replay)</translation>
    </message>
    <message>
        <source>High Score Online</source>
        <translation>Record online</translation>
    </message>
    <message>
        <source>Watch the replay</source>
        <translation>Guarda il replay</translation>
    </message>
    <message>
        <source>Save the replay as...</source>
        <translation>Salva il replay come…</translation>
    </message>
    <message>
        <source>This record has no replay to watch.</source>
        <translation>Questo record non ha un replay da guardare.</translation>
    </message>
</context>
<context>
    <name>ReplayTexts</name>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>the game may not open the file</source>
        <translation>il gioco non ha il permesso di aprire il file</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the disk cannot be written to</source>
        <translation>non è possibile scrivere sul disco</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>il sistema segnala: %1</translation>
    </message>
    <message>
        <source>the file is far larger than any replay</source>
        <translation>il file è molto più grande di qualsiasi replay</translation>
    </message>
    <message>
        <source>the file is not a Pomavert replay</source>
        <translation>il file non è un replay di Pomavert</translation>
    </message>
    <message>
        <source>it was recorded by another version of the game (replay version %1)</source>
        <translation>è stato registrato con un&apos;altra versione del gioco (replay di versione %1)</translation>
    </message>
    <message>
        <source>the file is damaged or cut short</source>
        <translation>il file è danneggiato o incompleto</translation>
    </message>
    <message>
        <source>move %1: the ball is moved onto itself</source>
        <translation>mossa %1: la biglia viene spostata sulla sua stessa casella</translation>
    </message>
    <message>
        <source>move %1: there is no ball on the starting cell</source>
        <translation>mossa %1: nella casella di partenza non c&apos;è nessuna biglia</translation>
    </message>
    <message>
        <source>move %1: the blocked cell cannot move</source>
        <translation>mossa %1: la casella bloccata non si può spostare</translation>
    </message>
    <message>
        <source>move %1: a fixed ball cannot move</source>
        <translation>mossa %1: una biglia fissa non si può spostare</translation>
    </message>
    <message>
        <source>move %1: the target is the blocked cell</source>
        <translation>mossa %1: la destinazione è la casella bloccata</translation>
    </message>
    <message>
        <source>move %1: the target cell is not empty</source>
        <translation>mossa %1: la casella di destinazione non è vuota</translation>
    </message>
    <message>
        <source>move %1: no path reaches the target</source>
        <translation>mossa %1: nessun percorso arriva alla destinazione</translation>
    </message>
    <message>
        <source>the balls it holds are not the ones its game brought</source>
        <translation>le sue biglie non sono quelle arrivate nella sua partita</translation>
    </message>
    <message>
        <source>it ends a game that is not over</source>
        <translation>termina una partita che non è finita</translation>
    </message>
    <message>
        <source>it goes on after its game is over</source>
        <translation>continua dopo la fine della sua partita</translation>
    </message>
    <message>
        <source>This replay cannot be watched: %1.</source>
        <translation>Questo replay non può essere guardato: %1.</translation>
    </message>
    <message>
        <source>The replay could not be saved: %1.</source>
        <translation>Impossibile salvare il replay: %1.</translation>
    </message>
</context>
</TS>
