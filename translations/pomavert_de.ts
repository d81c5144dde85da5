<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>Build lines of five balls of one colour on a 9 x 9 board</source>
        <translation>Bilde Reihen aus fünf Kugeln einer Farbe auf einem 9×9-Feld</translation>
    </message>
    <message>
        <source>Pomavert is a puzzle game on a 9 x 9 board. Select a ball and click an empty cell: the ball travels there along a path of free cells. Five or more balls of one colour in a row, a column or a diagonal vanish and score; any other move brings three new balls, whose colours are shown in advance. The game ends when the board is full.</source>
        <translation>Pomavert ist ein Denkspiel auf einem 9×9-Feld. Wähle eine Kugel und klicke auf eine freie Zelle: Die Kugel rollt auf einem Weg über freie Zellen dorthin. Fünf oder mehr Kugeln einer Farbe in einer Zeile, einer Spalte oder einer Diagonale verschwinden und bringen Punkte; jeder andere Zug bringt drei neue Kugeln, deren Farben vorher angezeigt werden. Das Spiel endet, wenn das Feld voll ist.</translation>
    </message>
    <message>
        <source>Five levels add colours, fixed balls that cannot be moved, bombs that blast their neighbours and a blocked cell. The game keeps a table of the eight best results of every level, saves an unfinished game on exit and plays its own music and sounds.</source>
        <translation>Fünf Level bringen mehr Farben, feste Kugeln, die sich nicht bewegen lassen, Bomben, die ihre Nachbarn sprengen, und eine gesperrte Zelle. Das Spiel führt für jedes Level eine Bestenliste der acht besten Ergebnisse, speichert ein unfertiges Spiel beim Beenden und hat seine eigene Musik und seine eigenen Klänge.</translation>
    </message>
    <message>
        <source>A game in progress on level 4, with a fixed ball and a bomb on the board</source>
        <translation>Ein laufendes Spiel auf Level 4 mit einer festen Kugel und einer Bombe auf dem Feld</translation>
    </message>
    <message>
        <source>The first release for the Linux desktop: installs for all users and keeps each player&apos;s settings, saved game and high scores in their own folder.</source>
        <translation>Die erste Version für den Linux-Desktop: wird für alle Benutzer installiert und bewahrt Einstellungen, gespeichertes Spiel und Bestenliste jedes Spielers in seinem eigenen Ordner auf.</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Minimieren</translation>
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
        <translation>Aufruf: pomavert [--folder DIR] [--replay FILE | FILE]
Spiele Pomavert, ein Denkspiel, in dem du auf einem 9×9-Feld Reihen aus fünf Kugeln bildest.

  --folder DIR   spiele mit der Installation im Ordner DIR (mit Image/, Sounds/ und data/)
  --replay FILE  sieh dir das in FILE aufgezeichnete Spiel an (eine .pomavert-replay-Datei);
                 eine allein angegebene FILE wird genauso abgespielt
  -h, --help     zeige diese Hilfe und beende das Programm
  --version      zeige die Version und beende das Programm
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Lines of Five</source>
        <translation>Fünf in einer Reihe</translation>
    </message>
    <message>
        <source>Move balls on a 9 x 9 board to build lines of five of one colour</source>
        <translation>Verschiebe Kugeln auf einem 9×9-Feld und bilde Reihen aus fünf Kugeln einer Farbe</translation>
    </message>
    <message>
        <source>lines;balls;puzzle;colour;board;</source>
        <translation>Linien;Reihen;Kugeln;Puzzle;Denkspiel;Farbe;Spielfeld;</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Pomavert is a puzzle game on a board of 9 by 9 cells. Move the balls so that five or more of one colour stand in a line; the line vanishes and you score. Every move that makes no line brings three new balls. Keep the board from filling up for as long as you can.</source>
        <translation>Pomavert ist ein Denkspiel auf einem Feld aus 9 mal 9 Zellen. Schiebe die Kugeln so, dass fünf oder mehr einer Farbe in einer Reihe stehen: Die Reihe verschwindet und du bekommst Punkte. Jeder Zug, der keine Reihe bildet, bringt drei neue Kugeln. Ziel ist es, das Feld möglichst lange nicht volllaufen zu lassen.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>So wird gespielt</translation>
    </message>
    <message>
        <source>Click a ball to pick it up: it starts to jump. Click another ball to pick that one instead.</source>
        <translation>Klicke auf eine Kugel, um sie auszuwählen: Sie beginnt zu hüpfen. Ein Klick auf eine andere Kugel wählt stattdessen diese aus.</translation>
    </message>
    <message>
        <source>Click an empty cell. If a path of empty cells leads there (up, down, left and right; not diagonally), the ball rolls to it. If there is no path, nothing happens.</source>
        <translation>Klicke auf eine leere Zelle. Führt ein Weg über leere Zellen dorthin (nach oben, unten, links oder rechts, nie schräg), rollt die Kugel hin. Gibt es keinen Weg, passiert nichts.</translation>
    </message>
    <message>
        <source>If the ball completes a straight line of five or more balls of its colour (across, down or on either diagonal), the line vanishes and its points are added to your score.</source>
        <translation>Vervollständigt die Kugel eine gerade Reihe aus fünf oder mehr Kugeln ihrer Farbe (waagrecht, senkrecht oder auf einer der Diagonalen), verschwindet die Reihe und ihre Punkte kommen zu deinem Ergebnis.</translation>
    </message>
    <message>
        <source>If it completes no line, three new balls arrive on random empty cells. Their colours are shown in advance under &lt;b&gt;NEXT&lt;/b&gt;. A new ball can complete a line too, and scores for you.</source>
        <translation>Bildet sie keine Reihe, kommen drei neue Kugeln auf zufällige leere Zellen. Ihre Farben siehst du vorher unter &lt;b&gt;NÄCHSTE&lt;/b&gt;. Auch eine neue Kugel kann eine Reihe vervollständigen; die Punkte bekommst du dann ebenso.</translation>
    </message>
    <message>
        <source>The game ends when there is no room left for new balls. If your score earns a place among the eight best of the level, you are asked for your name.</source>
        <translation>Das Spiel endet, wenn kein Platz mehr für neue Kugeln ist. Reicht dein Ergebnis für einen Platz unter den acht besten des Levels, wirst du nach deinem Namen gefragt.</translation>
    </message>
    <message>
        <source>Every colour ball also carries a small mark (dot, triangle, square, diamond, star, ring, heart, moon), so colours can be told apart by shape as well.</source>
        <translation>Jede farbige Kugel trägt außerdem ein kleines Zeichen (Punkt, Dreieck, Quadrat, Raute, Stern, Ring, Herz, Mond), so lassen sich die Farben auch an der Form unterscheiden.</translation>
    </message>
    <message>
        <source>Special balls</source>
        <translation>Besondere Kugeln</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Kugel</translation>
    </message>
    <message>
        <source>What it does</source>
        <comment>a ball in the table of special balls</comment>
        <translation>Was sie tut</translation>
    </message>
    <message>
        <source>Fixed ball (with a steel collar and padlock)</source>
        <translation>Feste Kugel (mit Stahlring und Vorhängeschloss)</translation>
    </message>
    <message>
        <source>Cannot be moved. It counts as its colour in a line and vanishes with it.</source>
        <translation>Lässt sich nicht bewegen. Sie zählt in einer Reihe als ihre Farbe und verschwindet mit ihr.</translation>
    </message>
    <message>
        <source>Plus bomb (glowing &lt;b&gt;+&lt;/b&gt;)</source>
        <translation>Plus-Bombe (leuchtendes &lt;b&gt;+&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Move it like any ball. Where it stops it explodes, clearing itself and the four cells above, below, left and right of it. Scores nothing.</source>
        <translation>Wird wie jede Kugel bewegt. Wo sie anhält, explodiert sie und räumt sich selbst und die vier Zellen über, unter, links und rechts von ihr ab. Bringt keine Punkte.</translation>
    </message>
    <message>
        <source>Cross bomb (glowing &lt;b&gt;&amp;times;&lt;/b&gt;)</source>
        <translation>Kreuz-Bombe (leuchtendes &lt;b&gt;&amp;times;&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>As the plus bomb, but it clears the four diagonal neighbours.</source>
        <translation>Wie die Plus-Bombe, räumt aber die vier schrägen Nachbarn ab.</translation>
    </message>
    <message>
        <source>Blocked cell (stop sign)</source>
        <translation>Gesperrte Zelle (Stoppschild)</translation>
    </message>
    <message>
        <source>No ball can enter it or pass through it. Only a bomb blast clears it.</source>
        <translation>Keine Kugel kann hinein oder hindurch. Nur eine Bombe räumt sie ab.</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>none: the classic game</source>
        <translation>keine: das klassische Spiel</translation>
    </message>
    <message>
        <source>fixed balls and bombs sometimes arrive</source>
        <translation>manchmal kommen feste Kugeln und Bomben</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>fixed balls and bombs arrive more often</source>
        <translation>feste Kugeln und Bomben kommen öfter</translation>
    </message>
    <message>
        <source>one blocked cell on the board</source>
        <translation>eine gesperrte Zelle auf dem Feld</translation>
    </message>
    <message>
        <source>Each level keeps its own table of the eight best results.</source>
        <translation>Jedes Level hat seine eigene Bestenliste mit den acht besten Ergebnissen.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>One line, by its length:</source>
        <translation>Eine Reihe, nach ihrer Länge:</translation>
    </message>
    <message>
        <source>Balls in the line</source>
        <translation>Kugeln in der Reihe</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Several lines at once through the same ball score far more. With &lt;i&gt;S&lt;/i&gt; the sum of the points of the lines on their own:</source>
        <translation>Mehrere Reihen auf einmal durch dieselbe Kugel bringen weit mehr. Mit &lt;i&gt;S&lt;/i&gt; als Summe der Punkte, die die Reihen einzeln bringen:</translation>
    </message>
    <message>
        <source>Lines at once</source>
        <translation>Reihen auf einmal</translation>
    </message>
    <message>
        <source>Example: all lines of five</source>
        <translation>Beispiel: nur Fünferreihen</translation>
    </message>
    <message>
        <source>A line of five and a line of six together give 3 &amp;times; 22 &amp;minus; 15 = 51 points. Bomb blasts score nothing. The score stops at 32767.</source>
        <translation>Eine Fünfer- und eine Sechserreihe zusammen bringen 3 &amp;times; 22 &amp;minus; 15 = 51 Punkte. Bomben bringen keine Punkte. Mehr als 32.767 Punkte sind nicht möglich.</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Bedienung</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Bedienelement</translation>
    </message>
    <message>
        <source>What it does</source>
        <comment>a button or control in the table of controls</comment>
        <translation>Was es tut</translation>
    </message>
    <message>
        <source>&lt;b&gt;New Game&lt;/b&gt;</source>
        <translation>&lt;b&gt;Neues Spiel&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Starts a new game at the current level.</source>
        <translation>Startet ein neues Spiel im aktuellen Level.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options&lt;/b&gt;</source>
        <translation>&lt;b&gt;Optionen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Opens the options panel over the board: tick a level, background music and sound effects, then press &lt;b&gt;Save&lt;/b&gt;. A new level starts a new game.</source>
        <translation>Öffnet die Optionen über dem Feld: Wähle ein Level, Hintergrundmusik und Soundeffekte, dann klicke auf &lt;b&gt;Speichern&lt;/b&gt;. Wechselst du das Level, beginnt ein neues Spiel.</translation>
    </message>
    <message>
        <source>&lt;b&gt;High Scores&lt;/b&gt;</source>
        <translation>&lt;b&gt;Bestenliste&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows the eight best results of each level. &lt;b&gt;Clear&lt;/b&gt; empties the table shown; &lt;b&gt;Upload&lt;/b&gt; sends new results to the online list.</source>
        <translation>Zeigt die acht besten Ergebnisse jedes Levels. &lt;b&gt;Löschen&lt;/b&gt; leert die gezeigte Liste; &lt;b&gt;Hochladen&lt;/b&gt; schickt neue Ergebnisse an die Online-Liste.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help&lt;/b&gt;</source>
        <translation>&lt;b&gt;Hilfe&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows this page.</source>
        <translation>Zeigt diese Seite.</translation>
    </message>
    <message>
        <source>Title strip</source>
        <translation>Titelleiste</translation>
    </message>
    <message>
        <source>Drag it with the left mouse button to move the window.</source>
        <translation>Mit der linken Maustaste ziehen, um das Fenster zu verschieben.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&amp;ndash;&lt;/b&gt; and &lt;b&gt;&amp;times;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&amp;ndash;&lt;/b&gt; und &lt;b&gt;&amp;times;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Minimise and close the window. With auto-save on, an unfinished game is kept and comes back at the next start.</source>
        <translation>Fenster minimieren und schließen. Ist das automatische Speichern eingeschaltet, bleibt ein unfertiges Spiel erhalten und kommt beim nächsten Start wieder.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>What it does</source>
        <comment>a key in the table of keys</comment>
        <translation>Was sie tut</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>Show a cursor on the board (first on the centre cell) and move it one cell at a time.</source>
        <translation>Zeigen einen Cursor auf dem Feld (zuerst auf der mittleren Zelle) und bewegen ihn Zelle für Zelle.</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Leertaste oder Eingabetaste</translation>
    </message>
    <message>
        <source>Do on the cursor&apos;s cell what a click there does: pick up a ball, or send the picked ball there. On a button reached with Tab, press that button.</source>
        <translation>Wirkt wie ein Klick auf die Zelle unter dem Cursor: eine Kugel auswählen oder die ausgewählte Kugel dorthin schicken. Auf einer mit Tab erreichten Schaltfläche: diese drücken.</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Move between the buttons of a window.</source>
        <translation>Wechselt zwischen den Schaltflächen eines Fensters.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Strg+N</translation>
    </message>
    <message>
        <source>Start a new game.</source>
        <translation>Startet ein neues Spiel.</translation>
    </message>
    <message>
        <source>Show this page.</source>
        <translation>Zeigt diese Seite.</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Close the options panel without saving, or close a box.</source>
        <translation>Schließt die Optionen, ohne zu speichern, oder schließt ein Meldungsfenster.</translation>
    </message>
    <message>
        <source>Ctrl+Plus, Ctrl+Minus</source>
        <translation>Strg+Plus, Strg+Minus</translation>
    </message>
    <message>
        <source>Make the window two or three times larger, or smaller again. The first start picks the largest size that fits the screen well; the game keeps your choice.</source>
        <translation>Macht das Fenster zwei- oder dreimal so groß oder wieder kleiner. Beim ersten Start wählt das Spiel die größte Größe, die gut auf den Bildschirm passt; danach merkt es sich deine Wahl.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pomavert Help</source>
        <translation>Pomavert-Hilfe</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Game over!</source>
        <translation>Spiel vorbei!</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Bitte gib deinen Namen ein.</translation>
    </message>
    <message>
        <source>Are you sure to clear the high score records of this level?</source>
        <translation>Willst du die Bestenliste dieses Levels wirklich löschen?</translation>
    </message>
    <message>
        <source>Please enter your address.</source>
        <translation>Bitte gib deine Adresse ein.</translation>
    </message>
    <message>
        <source>Sorry,can&apos;t open the help file.</source>
        <translation>Die Hilfedatei lässt sich leider nicht öffnen.</translation>
    </message>
    <message>
        <source>1 score was not sent; it will go with the next upload.</source>
        <translation>1 Ergebnis wurde nicht gesendet; es wird beim nächsten Hochladen mitgeschickt.</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were not sent; they will go with the next upload.</source>
        <translation>
            <numerusform>%n Ergebnis wurde nicht gesendet; es wird beim nächsten Hochladen mitgeschickt.</numerusform>
            <numerusform>%n Ergebnisse wurden nicht gesendet; sie werden beim nächsten Hochladen mitgeschickt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your score could not be written to the high score file %1. It is not in the table.</source>
        <translation>Dein Ergebnis konnte nicht in die Datei der Bestenliste geschrieben werden: %1. Es steht nicht in der Bestenliste.</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was cleared.</source>
        <translation>Die Datei der Bestenliste konnte nicht geschrieben werden: %1. Es wurde nichts gelöscht.</translation>
    </message>
    <message>
        <source>Your game could not be saved in %1.</source>
        <translation>Dein Spiel konnte nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>The old saved game could not be removed: %1.</source>
        <translation>Das alte gespeicherte Spiel konnte nicht entfernt werden: %1.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>SCORE</source>
        <translation>PUNKTE</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>NÄCHSTE</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Hintergrundmusik</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Soundeffekte</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Support mail</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>A new high score!</source>
        <translation>Neuer Rekord!</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Bitte gib deinen Namen ein:</translation>
    </message>
    <message>
        <source>Your result goes into the high score table of this level.</source>
        <translation>Dein Ergebnis kommt in die Bestenliste dieses Levels.</translation>
    </message>
    <message>
        <source>Your e-mail or web address:</source>
        <translation>Deine E-Mail- oder Webadresse:</translation>
    </message>
    <message>
        <source>Sending scores</source>
        <translation>Ergebnisse werden gesendet</translation>
    </message>
    <message>
        <source>New high scores go to the online list.</source>
        <translation>Neue Rekorde kommen in die Online-Bestenliste.</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Best of eight</source>
        <translation>Die besten acht</translation>
    </message>
    <message>
        <source>Level</source>
        <comment>beside the level buttons</comment>
        <translation>Level</translation>
    </message>
</context>
<context>
    <name>ReplayFileType</name>
    <message>
        <source>Pomavert replay</source>
        <translation>Pomavert-Wiederholung</translation>
    </message>
</context>
<context>
    <name>ReplayStrip</name>
    <message>
        <source>Pause (Space)</source>
        <translation>Pause (Leertaste)</translation>
    </message>
    <message>
        <source>Next move (Right)</source>
        <translation>Nächster Zug (Pfeil nach rechts)</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Normale Geschwindigkeit</translation>
    </message>
    <message>
        <source>Four times as fast</source>
        <translation>Viermal so schnell</translation>
    </message>
    <message>
        <source>To the end (End)</source>
        <translation>Zum Ende (Ende)</translation>
    </message>
    <message>
        <source>Stop watching (Escape)</source>
        <translation>Zuschauen beenden (Esc)</translation>
    </message>
    <message>
        <source>Play (Space)</source>
        <translation>Abspielen (Leertaste)</translation>
    </message>
</context>
<context>
    <name>ScorePages</name>
    <message>
        <source>Pomavert high scores, level {0}</source>
        <translation>Pomavert-Bestenliste, Level {0}</translation>
    </message>
    <message>
        <source>Pomavert high scores · level {0}</source>
        <translation>Pomavert-Bestenliste · Level {0}</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 Tage</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 Tage</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Gewertet</translation>
    </message>
    <message>
        <source>Replay checked</source>
        <translation>Wiederholung geprüft</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>ranked</source>
        <translation>gewertet</translation>
    </message>
    <message>
        <source>replay checked</source>
        <translation>Wiederholung geprüft</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>ungeprüft</translation>
    </message>
    <message>
        <source>No ranked scores yet for level {0}{1}.</source>
        <translation>Noch keine gewerteten Ergebnisse für Level {0}{1}.</translation>
    </message>
    <message>
        <source>No verified scores yet for level {0}{1}.</source>
        <translation>Noch keine geprüften Ergebnisse für Level {0}{1}.</translation>
    </message>
    <message>
        <source>No scores yet for level {0}{1}.</source>
        <translation>Noch keine Ergebnisse für Level {0}{1}.</translation>
    </message>
    <message>
        <source>No more scores for level {0}{1}.</source>
        <translation>Keine weiteren Ergebnisse für Level {0}{1}.</translation>
    </message>
    <message>
        <source> ({0})</source>
        <translation> ({0})</translation>
    </message>
    <message>
        <source>Better</source>
        <translation>Bessere</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Weitere</translation>
    </message>
    <message>
        <source>Page {0}</source>
        <translation>Seite {0}</translation>
    </message>
    <message>
        <source>Pomavert replay</source>
        <translation>Pomavert-Wiederholung</translation>
    </message>
    <message>
        <source>The board</source>
        <translation>Das Spielfeld</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Einen Zug zurück</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Einen Zug vor</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>1 move/s</source>
        <translation>1 Zug/s</translation>
    </message>
    <message>
        <source>2 moves/s</source>
        <translation>2 Züge/s</translation>
    </message>
    <message>
        <source>5 moves/s</source>
        <translation>5 Züge/s</translation>
    </message>
    <message>
        <source>10 moves/s</source>
        <translation>10 Züge/s</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Download the replay</source>
        <translation>Wiederholung herunterladen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Move {0} / {1}</source>
        <translation>Zug {0} / {1}</translation>
    </message>
    <message>
        <source>Score {0}</source>
        <translation>Punkte: {0}</translation>
    </message>
    <message>
        <source>{0} · level {1} · {2} · {3} · {4}</source>
        <translation>{0} · Level {1} · {2} · {3} · {4}</translation>
    </message>
    <message>
        <source>This replay could not be loaded.</source>
        <translation>Diese Wiederholung konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>No such replay.</source>
        <translation>Diese Wiederholung gibt es nicht.</translation>
    </message>
    <message>
        <source>No such list: {0}.</source>
        <translation>Diese Liste gibt es nicht: {0}.</translation>
    </message>
    <message>
        <source>The score store is not available; try again later.</source>
        <translation>Die Bestenliste ist gerade nicht erreichbar. Versuch es später noch einmal.</translation>
    </message>
    <message>
        <source>the query is not properly form-encoded or names a field twice</source>
        <translation>die Adresse ist nicht richtig kodiert oder nennt ein Feld doppelt</translation>
    </message>
    <message>
        <source>the level is not a whole number from {0} to {1}</source>
        <translation>das Level ist keine ganze Zahl von {0} bis {1}</translation>
    </message>
    <message>
        <source>the period is not all, month, week or day</source>
        <translation>der Zeitraum ist nicht all, month, week oder day</translation>
    </message>
    <message>
        <source>the page is not a whole number from 1 to {0}</source>
        <translation>die Seite ist keine ganze Zahl von 1 bis {0}</translation>
    </message>
    <message>
        <source>show is not ranked, verified or all</source>
        <translation>show ist nicht ranked, verified oder all</translation>
    </message>
    <message numerus="yes">
        <source>{0} points</source>
        <translation>
            <numerusform>{0} Punkt</numerusform>
            <numerusform>{0} Punkte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Upload</name>
    <message>
        <source>No score server is set for this installation (ScoreServer in pomavert.ini).</source>
        <translation>Für diese Installation ist kein Punkteserver eingestellt (ScoreServer in pomavert.ini).</translation>
    </message>
    <message>
        <source>The upload cannot start: %1.</source>
        <translation>Das Hochladen kann nicht beginnen: %1.</translation>
    </message>
    <message>
        <source>%1 is not the game&apos;s upload module.</source>
        <translation>%1 ist nicht das Upload-Modul des Spiels</translation>
    </message>
    <message>
        <source>%1 is missing from the game&apos;s installation.</source>
        <translation>%1 fehlt in der Installation des Spiels</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was sent.</source>
        <translation>Die Datei der Bestenliste konnte nicht gelesen werden: %1. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>The high score file could not be written (%1). Nothing was sent.</source>
        <translation>Die Datei der Bestenliste konnte nicht geschrieben werden (%1). Es wurde nichts gesendet.</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>
            <numerusform>%n Ergebnis wurde gesendet, aber die Datei der Bestenliste konnte nicht geschrieben werden (%1); es gilt daher weiter als nicht gesendet und wird beim nächsten Hochladen noch einmal gesendet.</numerusform>
            <numerusform>%n Ergebnisse wurden gesendet, aber die Datei der Bestenliste konnte nicht geschrieben werden (%1); sie gelten daher weiter als nicht gesendet und werden beim nächsten Hochladen noch einmal gesendet.</numerusform>
        </translation>
    </message>
    <message>
        <source>The score server &quot;%1&quot; set in pomavert.ini is not a valid http or https address.</source>
        <translation>Der in pomavert.ini eingestellte Punkteserver „%1“ ist keine gültige http- oder https-Adresse.</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>1 score was sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>1 Ergebnis wurde gesendet, aber die Datei der Bestenliste konnte nicht geschrieben werden (%1); es gilt daher weiter als nicht gesendet und wird beim nächsten Hochladen noch einmal gesendet.</translation>
    </message>
    <message>
        <source>The score server is taking too many uploads just now (%1).</source>
        <translation>Beim Punkteserver kommen gerade zu viele Uploads an (%1).</translation>
    </message>
    <message>
        <source>The score server gave up waiting for the upload (%1).</source>
        <translation>Der Punkteserver hat das Warten auf den Upload aufgegeben (%1).</translation>
    </message>
    <message>
        <source>The score server could not take the upload just now (%1).</source>
        <translation>Der Punkteserver konnte den Upload gerade nicht annehmen (%1).</translation>
    </message>
    <message>
        <source>The score server sent the upload on to another place (%1), which is not given the scores.</source>
        <translation>Der Punkteserver hat den Upload an eine andere Stelle weitergeleitet (%1); dorthin werden die Ergebnisse nicht gesendet.</translation>
    </message>
    <message>
        <source>The score server did not take the upload (%1).</source>
        <translation>Der Punkteserver hat den Upload nicht angenommen (%1).</translation>
    </message>
    <message>
        <source>It asks to wait %1 before trying again.</source>
        <translation>Er bittet dich, %1 zu warten, bevor du es noch einmal versuchst.</translation>
    </message>
    <message>
        <source>The score server did not answer within %1 seconds.</source>
        <translation>Der Punkteserver hat nicht innerhalb von %1 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>The score server could not be reached: %1</source>
        <translation>Der Punkteserver ist nicht erreichbar: %1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Ranked</source>
        <translation>Gewertet</translation>
    </message>
    <message>
        <source>Ranked games: the score server deals the balls of each new game, and the online list marks its score as ranked.</source>
        <translation>Gewertete Spiele: Der Punkteserver teilt die Kugeln jedes neuen Spiels aus, und die Online-Bestenliste kennzeichnet das Ergebnis als gewertet.</translation>
    </message>
    <message>
        <source>Ranked game: the score server deals the balls</source>
        <translation>Gewertetes Spiel: Der Punkteserver teilt die Kugeln aus</translation>
    </message>
    <message>
        <source>The score server could not deal this game: it goes on unranked.</source>
        <translation>Der Punkteserver konnte dieses Spiel nicht austeilen: Es geht ungewertet weiter.</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max.:</translation>
    </message>
    <message>
        <source>The game&apos;s pictures cannot be read.</source>
        <translation>Die Bilder des Spiels lassen sich nicht lesen.</translation>
    </message>
    <message>
        <source>Can&apos;t read the ball pictures %1</source>
        <translation>Die Bilder der Kugeln lassen sich nicht lesen: %1</translation>
    </message>
</context>
<context>
    <name>frmTopList</name>
    <message>
        <source>Save the replay</source>
        <translation>Wiederholung speichern</translation>
    </message>
    <message>
        <source>Pomavert replays (*.pomavert-replay)</source>
        <translation>Pomavert-Wiederholungen (*.pomavert-replay)</translation>
    </message>
    <message>
        <source>High Score Online</source>
        <translation>Online-Bestenliste</translation>
    </message>
    <message>
        <source>Watch the replay</source>
        <translation>Wiederholung ansehen</translation>
    </message>
    <message>
        <source>Save the replay as...</source>
        <translation>Wiederholung speichern unter …</translation>
    </message>
    <message>
        <source>This record has no replay to watch.</source>
        <translation>Zu diesem Eintrag gibt es keine Wiederholung.</translation>
    </message>
</context>
<context>
    <name>ReplayTexts</name>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>the game may not open the file</source>
        <translation>das Spiel darf die Datei nicht öffnen</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>das ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the disk cannot be written to</source>
        <translation>auf den Datenträger kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>das System meldet: %1</translation>
    </message>
    <message>
        <source>the file is far larger than any replay</source>
        <translation>die Datei ist viel größer als jede Wiederholung</translation>
    </message>
    <message>
        <source>the file is not a Pomavert replay</source>
        <translation>die Datei ist keine Wiederholung von Pomavert</translation>
    </message>
    <message>
        <source>it was recorded by another version of the game (replay version %1)</source>
        <translation>sie wurde mit einer anderen Version des Spiels aufgenommen (Version %1 der Wiederholung)</translation>
    </message>
    <message>
        <source>the file is damaged or cut short</source>
        <translation>die Datei ist beschädigt oder unvollständig</translation>
    </message>
    <message>
        <source>move %1: the ball is moved onto itself</source>
        <translation>Zug %1: die Kugel wird auf ihre eigene Zelle gezogen</translation>
    </message>
    <message>
        <source>move %1: there is no ball on the starting cell</source>
        <translation>Zug %1: auf der Startzelle liegt keine Kugel</translation>
    </message>
    <message>
        <source>move %1: the blocked cell cannot move</source>
        <translation>Zug %1: die gesperrte Zelle lässt sich nicht bewegen</translation>
    </message>
    <message>
        <source>move %1: a fixed ball cannot move</source>
        <translation>Zug %1: eine feste Kugel lässt sich nicht bewegen</translation>
    </message>
    <message>
        <source>move %1: the target is the blocked cell</source>
        <translation>Zug %1: das Ziel ist die gesperrte Zelle</translation>
    </message>
    <message>
        <source>move %1: the target cell is not empty</source>
        <translation>Zug %1: die Zielzelle ist nicht leer</translation>
    </message>
    <message>
        <source>move %1: no path reaches the target</source>
        <translation>Zug %1: kein Weg führt zum Ziel</translation>
    </message>
    <message>
        <source>the balls it holds are not the ones its game brought</source>
        <translation>ihre Kugeln sind nicht die, die ihr Spiel gebracht hat</translation>
    </message>
    <message>
        <source>it ends a game that is not over</source>
        <translation>sie beendet ein Spiel, das noch nicht vorbei ist</translation>
    </message>
    <message>
        <source>it goes on after its game is over</source>
        <translation>sie geht weiter, nachdem ihr Spiel vorbei ist</translation>
    </message>
    <message>
        <source>This replay cannot be watched: %1.</source>
        <translation>Diese Wiederholung kann nicht abgespielt werden: %1.</translation>
    </message>
    <message>
        <source>The replay could not be saved: %1.</source>
        <translation>Die Wiederholung konnte nicht gespeichert werden: %1.</translation>
    </message>
</context>
</TS>
