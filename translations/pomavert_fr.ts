<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>Build lines of five balls of one colour on a 9 x 9 board</source>
        <translation>Formez des lignes de cinq boules de la même couleur sur un plateau de 9 × 9</translation>
    </message>
    <message>
        <source>Pomavert is a puzzle game on a 9 x 9 board. Select a ball and click an empty cell: the ball travels there along a path of free cells. Five or more balls of one colour in a row, a column or a diagonal vanish and score; any other move brings three new balls, whose colours are shown in advance. The game ends when the board is full.</source>
        <translation>Pomavert est un jeu de réflexion sur un plateau de 9 × 9. Sélectionnez une boule puis cliquez sur une case vide : la boule s’y rend par un chemin de cases libres. Cinq boules ou plus de la même couleur alignées horizontalement, verticalement ou en diagonale disparaissent et rapportent des points ; tout autre coup fait apparaître trois nouvelles boules, dont les couleurs sont annoncées à l’avance. La partie se termine quand le plateau est plein.</translation>
    </message>
    <message>
        <source>Five levels add colours, fixed balls that cannot be moved, bombs that blast their neighbours and a blocked cell. The game keeps a table of the eight best results of every level, saves an unfinished game on exit and plays its own music and sounds.</source>
        <translation>Cinq niveaux ajoutent des couleurs, des boules fixes impossibles à déplacer, des bombes qui font exploser leurs voisines et une case bloquée. Le jeu garde les records des huit meilleurs résultats de chaque niveau, enregistre une partie inachevée en quittant et joue sa propre musique et ses propres sons.</translation>
    </message>
    <message>
        <source>A game in progress on level 4, with a fixed ball and a bomb on the board</source>
        <translation>Une partie en cours au niveau 4, avec une boule fixe et une bombe sur le plateau</translation>
    </message>
    <message>
        <source>The first release for the Linux desktop: installs for all users and keeps each player&apos;s settings, saved game and high scores in their own folder.</source>
        <translation>La première version pour le bureau Linux : s’installe pour tous les utilisateurs et garde les réglages, la partie enregistrée et les records de chaque joueur dans son propre dossier.</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Réduire</translation>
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
        <translation>Utilisation&#xa0;: pomavert [--folder DIR] [--replay FILE | FILE]
Jouez à Pomavert, un jeu de réflexion où l’on aligne cinq boules sur un plateau de 9 × 9.

  --folder DIR   jouer avec l’installation du dossier DIR (ses Image/, Sounds/ et data/)
  --replay FILE  regarder la partie enregistrée dans FILE (un fichier .pomavert-replay)&#x202f;;
                 un FILE donné seul est regardé de la même façon
  -h, --help     afficher cette aide et quitter
  --version      afficher la version et quitter
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Lines of Five</source>
        <translation>Lignes de cinq</translation>
    </message>
    <message>
        <source>Move balls on a 9 x 9 board to build lines of five of one colour</source>
        <translation>Déplacez des boules sur un plateau de 9 × 9 pour former des lignes de cinq de la même couleur</translation>
    </message>
    <message>
        <source>lines;balls;puzzle;colour;board;</source>
        <translation>lignes;boules;puzzle;réflexion;couleur;plateau;</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Pomavert is a puzzle game on a board of 9 by 9 cells. Move the balls so that five or more of one colour stand in a line; the line vanishes and you score. Every move that makes no line brings three new balls. Keep the board from filling up for as long as you can.</source>
        <translation>Pomavert est un jeu de réflexion sur un plateau de 9 cases sur 9. Déplacez les boules pour en aligner cinq ou plus de la même couleur&#xa0;: la ligne disparaît et vous marquez des points. Chaque coup qui ne forme aucune ligne fait arriver trois nouvelles boules. Le but est de tenir le plus longtemps possible avant que le plateau ne soit plein.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Click a ball to pick it up: it starts to jump. Click another ball to pick that one instead.</source>
        <translation>Cliquez sur une boule pour la sélectionner&#xa0;: elle se met à sautiller. Un clic sur une autre boule sélectionne celle-ci à la place.</translation>
    </message>
    <message>
        <source>Click an empty cell. If a path of empty cells leads there (up, down, left and right; not diagonally), the ball rolls to it. If there is no path, nothing happens.</source>
        <translation>Cliquez sur une case vide. Si un chemin de cases vides y mène (vers le haut, le bas, la gauche ou la droite, jamais en diagonale), la boule y roule. S’il n’y a pas de chemin, rien ne se passe.</translation>
    </message>
    <message>
        <source>If the ball completes a straight line of five or more balls of its colour (across, down or on either diagonal), the line vanishes and its points are added to your score.</source>
        <translation>Si la boule complète une ligne droite de cinq boules ou plus de sa couleur (horizontale, verticale ou sur l’une des diagonales), la ligne disparaît et ses points s’ajoutent à votre score.</translation>
    </message>
    <message>
        <source>If it completes no line, three new balls arrive on random empty cells. Their colours are shown in advance under &lt;b&gt;NEXT&lt;/b&gt;. A new ball can complete a line too, and scores for you.</source>
        <translation>Si elle ne forme aucune ligne, trois nouvelles boules arrivent sur des cases vides au hasard. Leurs couleurs sont annoncées sous &lt;b&gt;SUIVANTES&lt;/b&gt;. Une nouvelle boule peut elle aussi compléter une ligne&#x202f;; les points vous reviennent alors.</translation>
    </message>
    <message>
        <source>The game ends when there is no room left for new balls. If your score earns a place among the eight best of the level, you are asked for your name.</source>
        <translation>La partie se termine quand il n’y a plus de place pour de nouvelles boules. Si votre score vous vaut une place parmi les huit meilleurs du niveau, le jeu vous demande votre nom.</translation>
    </message>
    <message>
        <source>Every colour ball also carries a small mark (dot, triangle, square, diamond, star, ring, heart, moon), so colours can be told apart by shape as well.</source>
        <translation>Chaque boule de couleur porte aussi une petite marque (point, triangle, carré, losange, étoile, anneau, cœur, lune)&#xa0;: les couleurs se distinguent donc aussi par la forme.</translation>
    </message>
    <message>
        <source>Special balls</source>
        <translation>Boules spéciales</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Boule</translation>
    </message>
    <message>
        <source>What it does</source>
        <comment>a ball in the table of special balls</comment>
        <translation>Ce qu’elle fait</translation>
    </message>
    <message>
        <source>Fixed ball (with a steel collar and padlock)</source>
        <translation>Boule fixe (avec un collier d’acier et un cadenas)</translation>
    </message>
    <message>
        <source>Cannot be moved. It counts as its colour in a line and vanishes with it.</source>
        <translation>Ne peut pas être déplacée. Elle compte pour sa couleur dans une ligne et disparaît avec elle.</translation>
    </message>
    <message>
        <source>Plus bomb (glowing &lt;b&gt;+&lt;/b&gt;)</source>
        <translation>Bombe plus (&lt;b&gt;+&lt;/b&gt; lumineux)</translation>
    </message>
    <message>
        <source>Move it like any ball. Where it stops it explodes, clearing itself and the four cells above, below, left and right of it. Scores nothing.</source>
        <translation>Se déplace comme n’importe quelle boule. Là où elle s’arrête, elle explose et vide sa case et les quatre cases au-dessus, en dessous, à gauche et à droite. Ne rapporte aucun point.</translation>
    </message>
    <message>
        <source>Cross bomb (glowing &lt;b&gt;&amp;times;&lt;/b&gt;)</source>
        <translation>Bombe croix (&lt;b&gt;&amp;times;&lt;/b&gt; lumineux)</translation>
    </message>
    <message>
        <source>As the plus bomb, but it clears the four diagonal neighbours.</source>
        <translation>Comme la bombe plus, mais elle vide les quatre cases voisines en diagonale.</translation>
    </message>
    <message>
        <source>Blocked cell (stop sign)</source>
        <translation>Case bloquée (panneau stop)</translation>
    </message>
    <message>
        <source>No ball can enter it or pass through it. Only a bomb blast clears it.</source>
        <translation>Aucune boule ne peut y entrer ni la traverser. Seule l’explosion d’une bombe la libère.</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>none: the classic game</source>
        <translation>aucun&#xa0;: le jeu classique</translation>
    </message>
    <message>
        <source>fixed balls and bombs sometimes arrive</source>
        <translation>des boules fixes et des bombes arrivent parfois</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>fixed balls and bombs arrive more often</source>
        <translation>des boules fixes et des bombes arrivent plus souvent</translation>
    </message>
    <message>
        <source>one blocked cell on the board</source>
        <translation>une case bloquée sur le plateau</translation>
    </message>
    <message>
        <source>Each level keeps its own table of the eight best results.</source>
        <translation>Chaque niveau a son propre tableau des huit meilleurs résultats.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>One line, by its length:</source>
        <translation>Une ligne, selon sa longueur&#xa0;:</translation>
    </message>
    <message>
        <source>Balls in the line</source>
        <translation>Boules dans la ligne</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Several lines at once through the same ball score far more. With &lt;i&gt;S&lt;/i&gt; the sum of the points of the lines on their own:</source>
        <translation>Plusieurs lignes à la fois passant par la même boule rapportent bien plus. Avec &lt;i&gt;S&lt;/i&gt; la somme des points des lignes prises une à une&#xa0;:</translation>
    </message>
    <message>
        <source>Lines at once</source>
        <translation>Lignes à la fois</translation>
    </message>
    <message>
        <source>Example: all lines of five</source>
        <translation>Exemple&#xa0;: uniquement des lignes de cinq</translation>
    </message>
    <message>
        <source>A line of five and a line of six together give 3 &amp;times; 22 &amp;minus; 15 = 51 points. Bomb blasts score nothing. The score stops at 32767.</source>
        <translation>Une ligne de cinq et une ligne de six ensemble donnent 3 &amp;times; 22 &amp;minus; 15 = 51 points. Les explosions de bombes ne rapportent rien. Le score plafonne à 32 767.</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>What it does</source>
        <comment>a button or control in the table of controls</comment>
        <translation>Ce qu’elle fait</translation>
    </message>
    <message>
        <source>&lt;b&gt;New Game&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nouvelle partie&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Starts a new game at the current level.</source>
        <translation>Commence une nouvelle partie au niveau en cours.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options&lt;/b&gt;</source>
        <translation>&lt;b&gt;Options&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Opens the options panel over the board: tick a level, background music and sound effects, then press &lt;b&gt;Save&lt;/b&gt;. A new level starts a new game.</source>
        <translation>Ouvre le panneau d’options sur le plateau&#xa0;: choisissez un niveau, la musique de fond et les effets sonores, puis cliquez sur &lt;b&gt;Enregistrer&lt;/b&gt;. Un nouveau niveau commence une nouvelle partie.</translation>
    </message>
    <message>
        <source>&lt;b&gt;High Scores&lt;/b&gt;</source>
        <translation>&lt;b&gt;Records&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows the eight best results of each level. &lt;b&gt;Clear&lt;/b&gt; empties the table shown; &lt;b&gt;Upload&lt;/b&gt; sends new results to the online list.</source>
        <translation>Montre les huit meilleurs résultats de chaque niveau. &lt;b&gt;Effacer&lt;/b&gt; vide le tableau affiché&#x202f;; &lt;b&gt;Envoyer&lt;/b&gt; envoie les nouveaux résultats aux records en ligne.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aide&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows this page.</source>
        <translation>Affiche cette page.</translation>
    </message>
    <message>
        <source>Title strip</source>
        <translation>Barre de titre</translation>
    </message>
    <message>
        <source>Drag it with the left mouse button to move the window.</source>
        <translation>Faites-le glisser avec le bouton gauche de la souris pour déplacer la fenêtre.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&amp;ndash;&lt;/b&gt; and &lt;b&gt;&amp;times;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&amp;ndash;&lt;/b&gt; et &lt;b&gt;&amp;times;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Minimise and close the window. With auto-save on, an unfinished game is kept and comes back at the next start.</source>
        <translation>Réduisent et ferment la fenêtre. Si la sauvegarde automatique est activée, une partie inachevée est conservée et reprend au prochain lancement.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>What it does</source>
        <comment>a key in the table of keys</comment>
        <translation>Ce qu’elle fait</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Flèches</translation>
    </message>
    <message>
        <source>Show a cursor on the board (first on the centre cell) and move it one cell at a time.</source>
        <translation>Affichent un curseur sur le plateau (d’abord sur la case centrale) et le déplacent case par case.</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Espace ou Entrée</translation>
    </message>
    <message>
        <source>Do on the cursor&apos;s cell what a click there does: pick up a ball, or send the picked ball there. On a button reached with Tab, press that button.</source>
        <translation>Équivaut à un clic sur la case du curseur&#xa0;: sélectionner une boule ou y envoyer la boule sélectionnée. Sur un bouton atteint avec Tab, appuie sur ce bouton.</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Move between the buttons of a window.</source>
        <translation>Passe d’un bouton à l’autre dans une fenêtre.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Start a new game.</source>
        <translation>Commence une nouvelle partie.</translation>
    </message>
    <message>
        <source>Show this page.</source>
        <translation>Affiche cette page.</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Close the options panel without saving, or close a box.</source>
        <translation>Ferme le panneau d’options sans enregistrer, ou ferme une boîte de dialogue.</translation>
    </message>
    <message>
        <source>Ctrl+Plus, Ctrl+Minus</source>
        <translation>Ctrl+Plus, Ctrl+Moins</translation>
    </message>
    <message>
        <source>Make the window two or three times larger, or smaller again. The first start picks the largest size that fits the screen well; the game keeps your choice.</source>
        <translation>Rend la fenêtre deux ou trois fois plus grande, ou la réduit à nouveau. Au premier lancement, le jeu choisit la plus grande taille qui tient bien à l’écran&#x202f;; ensuite il garde votre choix.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pomavert Help</source>
        <translation>Aide de Pomavert</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Game over!</source>
        <translation>Partie terminée&#x202f;!</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Veuillez saisir votre nom.</translation>
    </message>
    <message>
        <source>Are you sure to clear the high score records of this level?</source>
        <translation>Voulez-vous vraiment effacer les records de ce niveau&#x202f;?</translation>
    </message>
    <message>
        <source>Please enter your address.</source>
        <translation>Veuillez saisir votre adresse.</translation>
    </message>
    <message>
        <source>Sorry,can&apos;t open the help file.</source>
        <translation>Désolé, impossible d’ouvrir le fichier d’aide.</translation>
    </message>
    <message>
        <source>1 score was not sent; it will go with the next upload.</source>
        <translation>1 score n’a pas été envoyé&#x202f;; il partira avec le prochain envoi.</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were not sent; they will go with the next upload.</source>
        <translation>
            <numerusform>%n score n’a pas été envoyé&#x202f;; il partira avec le prochain envoi.</numerusform>
            <numerusform>%n scores n’ont pas été envoyés&#x202f;; ils partiront avec le prochain envoi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your score could not be written to the high score file %1. It is not in the table.</source>
        <translation>Votre score n’a pas pu être enregistré dans le fichier des records&#xa0;: %1. Il ne figure pas dans le tableau.</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was cleared.</source>
        <translation>Le fichier des records n’a pas pu être enregistré&#xa0;: %1. Rien n’a été effacé.</translation>
    </message>
    <message>
        <source>Your game could not be saved in %1.</source>
        <translation>Votre partie n’a pas pu être enregistrée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The old saved game could not be removed: %1.</source>
        <translation>L’ancienne partie enregistrée n’a pas pu être supprimée&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>SCORE</source>
        <translation>SCORE</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SUIVANTES</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Musique de fond</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Effets sonores</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Support mail</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>A new high score!</source>
        <translation>Nouveau record&#x202f;!</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Veuillez saisir votre nom&#xa0;:</translation>
    </message>
    <message>
        <source>Your result goes into the high score table of this level.</source>
        <translation>Votre résultat entre dans les records de ce niveau.</translation>
    </message>
    <message>
        <source>Your e-mail or web address:</source>
        <translation>Votre adresse e-mail ou web&#xa0;:</translation>
    </message>
    <message>
        <source>Sending scores</source>
        <translation>Envoi des scores</translation>
    </message>
    <message>
        <source>New high scores go to the online list.</source>
        <translation>Les nouveaux records sont publiés en ligne.</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Best of eight</source>
        <translation>Les huit meilleurs</translation>
    </message>
    <message>
        <source>Level</source>
        <comment>beside the level buttons</comment>
        <translation>Niveau</translation>
    </message>
</context>
<context>
    <name>ReplayFileType</name>
    <message>
        <source>Pomavert replay</source>
        <translation>Rediffusion Pomavert</translation>
    </message>
</context>
<context>
    <name>ReplayStrip</name>
    <message>
        <source>Pause (Space)</source>
        <translation>Pause (Espace)</translation>
    </message>
    <message>
        <source>Next move (Right)</source>
        <translation>Coup suivant (Flèche droite)</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Vitesse normale</translation>
    </message>
    <message>
        <source>Four times as fast</source>
        <translation>Quatre fois plus vite</translation>
    </message>
    <message>
        <source>To the end (End)</source>
        <translation>Jusqu’à la fin (Fin)</translation>
    </message>
    <message>
        <source>Stop watching (Escape)</source>
        <translation>Arrêter de regarder (Échap)</translation>
    </message>
    <message>
        <source>Play (Space)</source>
        <translation>Lecture (Espace)</translation>
    </message>
</context>
<context>
    <name>ScorePages</name>
    <message>
        <source>Pomavert high scores, level {0}</source>
        <translation>Records de Pomavert, niveau {0}</translation>
    </message>
    <message>
        <source>Pomavert high scores · level {0}</source>
        <translation>Records de Pomavert · niveau {0}</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Depuis toujours</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 jours</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 jours</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Classées</translation>
    </message>
    <message>
        <source>Replay checked</source>
        <translation>Rediffusion vérifiée</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Rediffusion</translation>
    </message>
    <message>
        <source>ranked</source>
        <translation>classée</translation>
    </message>
    <message>
        <source>replay checked</source>
        <translation>rediffusion vérifiée</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>non vérifié</translation>
    </message>
    <message>
        <source>No ranked scores yet for level {0}{1}.</source>
        <translation>Pas encore de score classé au niveau {0}{1}.</translation>
    </message>
    <message>
        <source>No verified scores yet for level {0}{1}.</source>
        <translation>Pas encore de score vérifié au niveau {0}{1}.</translation>
    </message>
    <message>
        <source>No scores yet for level {0}{1}.</source>
        <translation>Pas encore de score au niveau {0}{1}.</translation>
    </message>
    <message>
        <source>No more scores for level {0}{1}.</source>
        <translation>Pas d’autres scores au niveau {0}{1}.</translation>
    </message>
    <message>
        <source> ({0})</source>
        <translation> ({0})</translation>
    </message>
    <message>
        <source>Better</source>
        <translation>Meilleurs</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Suivants</translation>
    </message>
    <message>
        <source>Page {0}</source>
        <translation>Page {0}</translation>
    </message>
    <message>
        <source>Pomavert replay</source>
        <translation>Rediffusion Pomavert</translation>
    </message>
    <message>
        <source>The board</source>
        <translation>Le plateau</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Coup précédent</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Coup suivant</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>1 move/s</source>
        <translation>1 coup/s</translation>
    </message>
    <message>
        <source>2 moves/s</source>
        <translation>2 coups/s</translation>
    </message>
    <message>
        <source>5 moves/s</source>
        <translation>5 coups/s</translation>
    </message>
    <message>
        <source>10 moves/s</source>
        <translation>10 coups/s</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Download the replay</source>
        <translation>Télécharger la rediffusion</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Move {0} / {1}</source>
        <translation>Coup {0} / {1}</translation>
    </message>
    <message>
        <source>Score {0}</source>
        <translation>Score&#xa0;: {0}</translation>
    </message>
    <message>
        <source>{0} · level {1} · {2} · {3} · {4}</source>
        <translation>{0} · niveau {1} · {2} · {3} · {4}</translation>
    </message>
    <message>
        <source>This replay could not be loaded.</source>
        <translation>Impossible de charger cette rediffusion.</translation>
    </message>
    <message>
        <source>No such replay.</source>
        <translation>Cette rediffusion n’existe pas.</translation>
    </message>
    <message>
        <source>No such list: {0}.</source>
        <translation>Cette liste n’existe pas&#xa0;: {0}.</translation>
    </message>
    <message>
        <source>The score store is not available; try again later.</source>
        <translation>Les records ne sont pas disponibles pour le moment. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>the query is not properly form-encoded or names a field twice</source>
        <translation>l’adresse est mal encodée ou répète un champ</translation>
    </message>
    <message>
        <source>the level is not a whole number from {0} to {1}</source>
        <translation>le niveau n’est pas un nombre entier de {0} à {1}</translation>
    </message>
    <message>
        <source>the period is not all, month, week or day</source>
        <translation>la période n’est pas all, month, week ou day</translation>
    </message>
    <message>
        <source>the page is not a whole number from 1 to {0}</source>
        <translation>la page n’est pas un nombre entier de 1 à {0}</translation>
    </message>
    <message>
        <source>show is not ranked, verified or all</source>
        <translation>show n’est pas ranked, verified ou all</translation>
    </message>
    <message numerus="yes">
        <source>{0} points</source>
        <translation>
            <numerusform>{0} point</numerusform>
            <numerusform>{0} points</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Upload</name>
    <message>
        <source>No score server is set for this installation (ScoreServer in pomavert.ini).</source>
        <translation>Aucun serveur de scores n’est défini pour cette installation (ScoreServer dans pomavert.ini).</translation>
    </message>
    <message>
        <source>The upload cannot start: %1.</source>
        <translation>L’envoi ne peut pas commencer&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 is not the game&apos;s upload module.</source>
        <translation>%1 n’est pas le module d’envoi du jeu</translation>
    </message>
    <message>
        <source>%1 is missing from the game&apos;s installation.</source>
        <translation>%1 est absent de l’installation du jeu</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was sent.</source>
        <translation>Le fichier des records n’a pas pu être lu&#xa0;: %1. Rien n’a été envoyé.</translation>
    </message>
    <message>
        <source>The high score file could not be written (%1). Nothing was sent.</source>
        <translation>Le fichier des records n’a pas pu être enregistré (%1). Rien n’a été envoyé.</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>
            <numerusform>%n score a été envoyé, mais le fichier des records n’a pas pu être enregistré (%1)&#x202f;; il reste marqué comme non envoyé et partira de nouveau avec le prochain envoi.</numerusform>
            <numerusform>%n scores ont été envoyés, mais le fichier des records n’a pas pu être enregistré (%1)&#x202f;; ils restent marqués comme non envoyés et partiront de nouveau avec le prochain envoi.</numerusform>
        </translation>
    </message>
    <message>
        <source>The score server &quot;%1&quot; set in pomavert.ini is not a valid http or https address.</source>
        <translation>Le serveur de scores «&#xa0;%1&#xa0;» défini dans pomavert.ini n’est pas une adresse http ou https valide.</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>1 score was sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>1 score a été envoyé, mais le fichier des records n’a pas pu être enregistré (%1)&#x202f;; il reste marqué comme non envoyé et partira de nouveau avec le prochain envoi.</translation>
    </message>
    <message>
        <source>The score server is taking too many uploads just now (%1).</source>
        <translation>Le serveur de scores reçoit trop d’envois en ce moment (%1).</translation>
    </message>
    <message>
        <source>The score server gave up waiting for the upload (%1).</source>
        <translation>Le serveur de scores a cessé d’attendre l’envoi (%1).</translation>
    </message>
    <message>
        <source>The score server could not take the upload just now (%1).</source>
        <translation>Le serveur de scores n’a pas pu accepter l’envoi pour le moment (%1).</translation>
    </message>
    <message>
        <source>The score server sent the upload on to another place (%1), which is not given the scores.</source>
        <translation>Le serveur de scores a redirigé l’envoi ailleurs (%1)&#x202f;; les scores n’y sont pas envoyés.</translation>
    </message>
    <message>
        <source>The score server did not take the upload (%1).</source>
        <translation>Le serveur de scores n’a pas accepté l’envoi (%1).</translation>
    </message>
    <message>
        <source>It asks to wait %1 before trying again.</source>
        <translation>Il demande d’attendre %1 avant de réessayer.</translation>
    </message>
    <message>
        <source>The score server did not answer within %1 seconds.</source>
        <translation>Le serveur de scores n’a pas répondu dans les %1 secondes.</translation>
    </message>
    <message>
        <source>The score server could not be reached: %1</source>
        <translation>Impossible de joindre le serveur de scores&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Ranked</source>
        <translation>Classé</translation>
    </message>
    <message>
        <source>Ranked games: the score server deals the balls of each new game, and the online list marks its score as ranked.</source>
        <translation>Parties classées : le serveur de scores distribue les boules de chaque nouvelle partie, et les records en ligne marquent son score comme classé.</translation>
    </message>
    <message>
        <source>Ranked game: the score server deals the balls</source>
        <translation>Partie classée : le serveur de scores distribue les boules</translation>
    </message>
    <message>
        <source>The score server could not deal this game: it goes on unranked.</source>
        <translation>Le serveur de scores n’a pas pu distribuer cette partie : elle continue sans classement.</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max&#xa0;:</translation>
    </message>
    <message>
        <source>The game&apos;s pictures cannot be read.</source>
        <translation>Impossible de lire les images du jeu.</translation>
    </message>
    <message>
        <source>Can&apos;t read the ball pictures %1</source>
        <translation>Impossible de lire les images des boules&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>frmTopList</name>
    <message>
        <source>Save the replay</source>
        <translation>Enregistrer la rediffusion</translation>
    </message>
    <message>
        <source>Pomavert replays (*.pomavert-replay)</source>
        <translation>Rediffusions Pomavert (*.pomavert-replay)</translation>
    </message>
    <message>
        <source>High Score Online</source>
        <translation>Records en ligne</translation>
    </message>
    <message>
        <source>Watch the replay</source>
        <translation>Regarder la rediffusion</translation>
    </message>
    <message>
        <source>Save the replay as...</source>
        <translation>Enregistrer la rediffusion sous…</translation>
    </message>
    <message>
        <source>This record has no replay to watch.</source>
        <translation>Ce record n&apos;a pas de rediffusion à regarder.</translation>
    </message>
</context>
<context>
    <name>ReplayTexts</name>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>the game may not open the file</source>
        <translation>le jeu n&apos;a pas le droit d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the disk cannot be written to</source>
        <translation>le disque est protégé en écriture</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>le système signale&#x202f;: %1</translation>
    </message>
    <message>
        <source>the file is far larger than any replay</source>
        <translation>le fichier est bien plus gros qu&apos;une rediffusion</translation>
    </message>
    <message>
        <source>the file is not a Pomavert replay</source>
        <translation>le fichier n&apos;est pas une rediffusion de Pomavert</translation>
    </message>
    <message>
        <source>it was recorded by another version of the game (replay version %1)</source>
        <translation>elle a été enregistrée par une autre version du jeu (rediffusion de version %1)</translation>
    </message>
    <message>
        <source>the file is damaged or cut short</source>
        <translation>le fichier est endommagé ou tronqué</translation>
    </message>
    <message>
        <source>move %1: the ball is moved onto itself</source>
        <translation>coup %1&#x202f;: la boule est déplacée sur sa propre case</translation>
    </message>
    <message>
        <source>move %1: there is no ball on the starting cell</source>
        <translation>coup %1&#x202f;: il n&apos;y a pas de boule sur la case de départ</translation>
    </message>
    <message>
        <source>move %1: the blocked cell cannot move</source>
        <translation>coup %1&#x202f;: la case bloquée ne peut pas bouger</translation>
    </message>
    <message>
        <source>move %1: a fixed ball cannot move</source>
        <translation>coup %1&#x202f;: une boule fixe ne peut pas bouger</translation>
    </message>
    <message>
        <source>move %1: the target is the blocked cell</source>
        <translation>coup %1&#x202f;: la destination est la case bloquée</translation>
    </message>
    <message>
        <source>move %1: the target cell is not empty</source>
        <translation>coup %1&#x202f;: la case d&apos;arrivée n&apos;est pas vide</translation>
    </message>
    <message>
        <source>move %1: no path reaches the target</source>
        <translation>coup %1&#x202f;: aucun chemin ne mène à la destination</translation>
    </message>
    <message>
        <source>the balls it holds are not the ones its game brought</source>
        <translation>ses boules ne sont pas celles que sa partie a amenées</translation>
    </message>
    <message>
        <source>it ends a game that is not over</source>
        <translation>elle termine une partie qui n&apos;est pas finie</translation>
    </message>
    <message>
        <source>it goes on after its game is over</source>
        <translation>elle continue après la fin de sa partie</translation>
    </message>
    <message>
        <source>This replay cannot be watched: %1.</source>
        <translation>Cette rediffusion ne peut pas être regardée&#x202f;: %1.</translation>
    </message>
    <message>
        <source>The replay could not be saved: %1.</source>
        <translation>La rediffusion n&apos;a pas pu être enregistrée : %1.</translation>
    </message>
</context>
</TS>
