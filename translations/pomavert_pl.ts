<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>Build lines of five balls of one colour on a 9 x 9 board</source>
        <translation>Układaj linie z pięciu kul tego samego koloru na planszy 9 × 9</translation>
    </message>
    <message>
        <source>Pomavert is a puzzle game on a 9 x 9 board. Select a ball and click an empty cell: the ball travels there along a path of free cells. Five or more balls of one colour in a row, a column or a diagonal vanish and score; any other move brings three new balls, whose colours are shown in advance. The game ends when the board is full.</source>
        <translation>Pomavert to gra logiczna na planszy 9 × 9. Zaznacz kulę i kliknij puste pole: kula przejdzie tam ścieżką wolnych pól. Pięć lub więcej kul tego samego koloru w wierszu, w kolumnie lub na przekątnej znika i daje punkty; każdy inny ruch dokłada trzy nowe kule, których kolory widać z góry. Gra kończy się, gdy plansza jest pełna.</translation>
    </message>
    <message>
        <source>Five levels add colours, fixed balls that cannot be moved, bombs that blast their neighbours and a blocked cell. The game keeps a table of the eight best results of every level, saves an unfinished game on exit and plays its own music and sounds.</source>
        <translation>Pięć poziomów dodaje kolory, nieruchome kule, których nie można przesunąć, bomby rozsadzające sąsiednie kule i zablokowane pole. Gra prowadzi rekordy ośmiu najlepszych wyników każdego poziomu, zapisuje niedokończoną grę przy wyjściu i ma własną muzykę i dźwięki.</translation>
    </message>
    <message>
        <source>A game in progress on level 4, with a fixed ball and a bomb on the board</source>
        <translation>Gra w toku na poziomie 4, z nieruchomą kulą i bombą na planszy</translation>
    </message>
    <message>
        <source>The first release for the Linux desktop: installs for all users and keeps each player&apos;s settings, saved game and high scores in their own folder.</source>
        <translation>Pierwsze wydanie na pulpit Linuksa: instaluje się dla wszystkich użytkowników i przechowuje ustawienia, zapisaną grę i rekordy każdego gracza w jego własnym folderze.</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Minimalizuj</translation>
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
        <translation>Użycie: pomavert [--folder DIR] [--replay FILE | FILE]
Graj w Pomavert, łamigłówkę, w której układa się linie z pięciu kul na planszy 9 × 9.

  --folder DIR   graj z instalacji w katalogu DIR (jego Image/, Sounds/ i data/)
  --replay FILE  obejrzyj grę zapisaną w pliku FILE (plik .pomavert-replay);
                 FILE podany bez opcji jest odtwarzany tak samo
  -h, --help     pokaż tę pomoc i zakończ
  --version      pokaż wersję i zakończ
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Lines of Five</source>
        <translation>Pięć w linii</translation>
    </message>
    <message>
        <source>Move balls on a 9 x 9 board to build lines of five of one colour</source>
        <translation>Przesuwaj kule na planszy 9 × 9 i układaj linie z pięciu kul tego samego koloru</translation>
    </message>
    <message>
        <source>lines;balls;puzzle;colour;board;</source>
        <translation>linie;kule;kulki;łamigłówka;kolor;plansza;</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Pomavert is a puzzle game on a board of 9 by 9 cells. Move the balls so that five or more of one colour stand in a line; the line vanishes and you score. Every move that makes no line brings three new balls. Keep the board from filling up for as long as you can.</source>
        <translation>Pomavert to gra logiczna na planszy z 9 na 9 pól. Przesuwaj kule tak, aby pięć lub więcej kul jednego koloru stanęło w linii: linia znika, a Ty zdobywasz punkty. Każdy ruch, który nie tworzy linii, przynosi trzy nowe kule. Celem jest jak najdłużej nie dopuścić do zapełnienia planszy.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>Click a ball to pick it up: it starts to jump. Click another ball to pick that one instead.</source>
        <translation>Kliknij kulę, aby ją wybrać: zaczyna podskakiwać. Kliknięcie innej kuli wybiera zamiast niej tamtą.</translation>
    </message>
    <message>
        <source>Click an empty cell. If a path of empty cells leads there (up, down, left and right; not diagonally), the ball rolls to it. If there is no path, nothing happens.</source>
        <translation>Kliknij puste pole. Jeśli prowadzi tam ścieżka pustych pól (w górę, w dół, w lewo lub w prawo, nigdy po skosie), kula się tam przetoczy. Jeśli ścieżki nie ma, nic się nie dzieje.</translation>
    </message>
    <message>
        <source>If the ball completes a straight line of five or more balls of its colour (across, down or on either diagonal), the line vanishes and its points are added to your score.</source>
        <translation>Jeśli kula dopełni prostą linię pięciu lub więcej kul swojego koloru (poziomo, pionowo lub po jednej z przekątnych), linia znika, a jej punkty dodają się do Twojego wyniku.</translation>
    </message>
    <message>
        <source>If it completes no line, three new balls arrive on random empty cells. Their colours are shown in advance under &lt;b&gt;NEXT&lt;/b&gt;. A new ball can complete a line too, and scores for you.</source>
        <translation>Jeśli nie dopełni żadnej linii, na losowych pustych polach pojawiają się trzy nowe kule. Ich kolory widać wcześniej pod napisem &lt;b&gt;NASTĘPNE&lt;/b&gt;. Linię może dopełnić także nowa kula – wtedy punkty również trafiają do Ciebie.</translation>
    </message>
    <message>
        <source>The game ends when there is no room left for new balls. If your score earns a place among the eight best of the level, you are asked for your name.</source>
        <translation>Gra kończy się, gdy nie ma już miejsca na nowe kule. Jeśli Twój wynik mieści się wśród ośmiu najlepszych na danym poziomie, gra zapyta o Twoje imię.</translation>
    </message>
    <message>
        <source>Every colour ball also carries a small mark (dot, triangle, square, diamond, star, ring, heart, moon), so colours can be told apart by shape as well.</source>
        <translation>Każda kolorowa kula ma też mały znak (kropka, trójkąt, kwadrat, romb, gwiazda, pierścień, serce, księżyc), więc kolory można rozróżnić także po kształcie.</translation>
    </message>
    <message>
        <source>Special balls</source>
        <translation>Specjalne kule</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Kula</translation>
    </message>
    <message>
        <source>What it does</source>
        <comment>a ball in the table of special balls</comment>
        <translation>Co robi</translation>
    </message>
    <message>
        <source>Fixed ball (with a steel collar and padlock)</source>
        <translation>Nieruchoma kula (ze stalową obręczą i kłódką)</translation>
    </message>
    <message>
        <source>Cannot be moved. It counts as its colour in a line and vanishes with it.</source>
        <translation>Nie można jej przesunąć. W linii liczy się jako kula swojego koloru i znika razem z nią.</translation>
    </message>
    <message>
        <source>Plus bomb (glowing &lt;b&gt;+&lt;/b&gt;)</source>
        <translation>Bomba plus (świecący &lt;b&gt;+&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Move it like any ball. Where it stops it explodes, clearing itself and the four cells above, below, left and right of it. Scores nothing.</source>
        <translation>Przesuwa się jak każda kula. Tam, gdzie się zatrzyma, wybucha i czyści swoje pole oraz cztery pola nad nią, pod nią, na lewo i na prawo. Nie daje punktów.</translation>
    </message>
    <message>
        <source>Cross bomb (glowing &lt;b&gt;&amp;times;&lt;/b&gt;)</source>
        <translation>Bomba krzyżyk (świecący &lt;b&gt;&amp;times;&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>As the plus bomb, but it clears the four diagonal neighbours.</source>
        <translation>Jak bomba plus, ale czyści cztery sąsiednie pola po skosie.</translation>
    </message>
    <message>
        <source>Blocked cell (stop sign)</source>
        <translation>Zablokowane pole (znak stop)</translation>
    </message>
    <message>
        <source>No ball can enter it or pass through it. Only a bomb blast clears it.</source>
        <translation>Żadna kula nie może na nie wejść ani przez nie przejść. Oczyści je tylko wybuch bomby.</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Poziomy</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Dodatki</translation>
    </message>
    <message>
        <source>none: the classic game</source>
        <translation>brak: klasyczna gra</translation>
    </message>
    <message>
        <source>fixed balls and bombs sometimes arrive</source>
        <translation>czasem pojawiają się nieruchome kule i bomby</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>fixed balls and bombs arrive more often</source>
        <translation>nieruchome kule i bomby pojawiają się częściej</translation>
    </message>
    <message>
        <source>one blocked cell on the board</source>
        <translation>jedno zablokowane pole na planszy</translation>
    </message>
    <message>
        <source>Each level keeps its own table of the eight best results.</source>
        <translation>Każdy poziom ma własną tabelę ośmiu najlepszych wyników.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Punktacja</translation>
    </message>
    <message>
        <source>One line, by its length:</source>
        <translation>Jedna linia, według długości:</translation>
    </message>
    <message>
        <source>Balls in the line</source>
        <translation>Kule w linii</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Several lines at once through the same ball score far more. With &lt;i&gt;S&lt;/i&gt; the sum of the points of the lines on their own:</source>
        <translation>Kilka linii naraz przez tę samą kulę daje znacznie więcej. Gdy &lt;i&gt;S&lt;/i&gt; to suma punktów za każdą linię osobno:</translation>
    </message>
    <message>
        <source>Lines at once</source>
        <translation>Linie naraz</translation>
    </message>
    <message>
        <source>Example: all lines of five</source>
        <translation>Przykład: same linie z pięciu kul</translation>
    </message>
    <message>
        <source>A line of five and a line of six together give 3 &amp;times; 22 &amp;minus; 15 = 51 points. Bomb blasts score nothing. The score stops at 32767.</source>
        <translation>Linia z pięciu i linia z sześciu kul razem dają 3 &amp;times; 22 &amp;minus; 15 = 51 punktów. Wybuchy bomb nie dają punktów. Najwyższy możliwy wynik to 32&#xa0;767.</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>What it does</source>
        <comment>a button or control in the table of controls</comment>
        <translation>Co robi</translation>
    </message>
    <message>
        <source>&lt;b&gt;New Game&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nowa gra&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Starts a new game at the current level.</source>
        <translation>Zaczyna nową grę na bieżącym poziomie.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options&lt;/b&gt;</source>
        <translation>&lt;b&gt;Opcje&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Opens the options panel over the board: tick a level, background music and sound effects, then press &lt;b&gt;Save&lt;/b&gt;. A new level starts a new game.</source>
        <translation>Otwiera panel opcji nad planszą: wybierz poziom, muzykę w tle i efekty dźwiękowe, a potem kliknij &lt;b&gt;Zapisz&lt;/b&gt;. Zmiana poziomu zaczyna nową grę.</translation>
    </message>
    <message>
        <source>&lt;b&gt;High Scores&lt;/b&gt;</source>
        <translation>&lt;b&gt;Rekordy&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows the eight best results of each level. &lt;b&gt;Clear&lt;/b&gt; empties the table shown; &lt;b&gt;Upload&lt;/b&gt; sends new results to the online list.</source>
        <translation>Pokazuje osiem najlepszych wyników każdego poziomu. &lt;b&gt;Wyczyść&lt;/b&gt; opróżnia pokazaną tabelę; &lt;b&gt;Wyślij&lt;/b&gt; wysyła nowe wyniki do rekordów online.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pomoc&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows this page.</source>
        <translation>Pokazuje tę stronę.</translation>
    </message>
    <message>
        <source>Title strip</source>
        <translation>Pasek tytułu</translation>
    </message>
    <message>
        <source>Drag it with the left mouse button to move the window.</source>
        <translation>Przeciągnij go lewym przyciskiem myszy, aby przesunąć okno.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&amp;ndash;&lt;/b&gt; and &lt;b&gt;&amp;times;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&amp;ndash;&lt;/b&gt; i &lt;b&gt;&amp;times;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Minimise and close the window. With auto-save on, an unfinished game is kept and comes back at the next start.</source>
        <translation>Minimalizują i zamykają okno. Przy włączonym automatycznym zapisie niedokończona gra zostaje zachowana i wczytana przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klawisz</translation>
    </message>
    <message>
        <source>What it does</source>
        <comment>a key in the table of keys</comment>
        <translation>Co robi</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Strzałki</translation>
    </message>
    <message>
        <source>Show a cursor on the board (first on the centre cell) and move it one cell at a time.</source>
        <translation>Pokazują kursor na planszy (najpierw na środkowym polu) i przesuwają go o jedno pole.</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Spacja lub Enter</translation>
    </message>
    <message>
        <source>Do on the cursor&apos;s cell what a click there does: pick up a ball, or send the picked ball there. On a button reached with Tab, press that button.</source>
        <translation>Działa jak kliknięcie pola pod kursorem: wybiera kulę albo wysyła tam wybraną kulę. Na przycisku wybranym klawiszem Tab naciska ten przycisk.</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Move between the buttons of a window.</source>
        <translation>Przechodzi między przyciskami okna.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Start a new game.</source>
        <translation>Zaczyna nową grę.</translation>
    </message>
    <message>
        <source>Show this page.</source>
        <translation>Pokazuje tę stronę.</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Close the options panel without saving, or close a box.</source>
        <translation>Zamyka panel opcji bez zapisywania albo zamyka komunikat.</translation>
    </message>
    <message>
        <source>Ctrl+Plus, Ctrl+Minus</source>
        <translation>Ctrl+Plus, Ctrl+Minus</translation>
    </message>
    <message>
        <source>Make the window two or three times larger, or smaller again. The first start picks the largest size that fits the screen well; the game keeps your choice.</source>
        <translation>Powiększa okno dwu- lub trzykrotnie albo znów je zmniejsza. Przy pierwszym uruchomieniu gra wybiera największy rozmiar, który dobrze mieści się na ekranie; potem pamięta Twój wybór.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pomavert Help</source>
        <translation>Pomoc – Pomavert</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Game over!</source>
        <translation>Koniec gry!</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Wpisz swoje imię.</translation>
    </message>
    <message>
        <source>Are you sure to clear the high score records of this level?</source>
        <translation>Czy na pewno wyczyścić rekordy tego poziomu?</translation>
    </message>
    <message>
        <source>Please enter your address.</source>
        <translation>Wpisz swój adres.</translation>
    </message>
    <message>
        <source>Sorry,can&apos;t open the help file.</source>
        <translation>Niestety nie można otworzyć pliku pomocy.</translation>
    </message>
    <message>
        <source>1 score was not sent; it will go with the next upload.</source>
        <translation>1 wynik nie został wysłany; zostanie wysłany przy następnej wysyłce.</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were not sent; they will go with the next upload.</source>
        <translation>
            <numerusform>%n wynik nie został wysłany; zostanie wysłany przy następnej wysyłce.</numerusform>
            <numerusform>%n wyniki nie zostały wysłane; zostaną wysłane przy następnej wysyłce.</numerusform>
            <numerusform>%n wyników nie zostało wysłanych; zostaną wysłane przy następnej wysyłce.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your score could not be written to the high score file %1. It is not in the table.</source>
        <translation>Nie udało się zapisać wyniku w pliku rekordów: %1. Nie ma go w tabeli.</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was cleared.</source>
        <translation>Nie udało się zapisać pliku rekordów: %1. Nic nie wyczyszczono.</translation>
    </message>
    <message>
        <source>Your game could not be saved in %1.</source>
        <translation>Nie udało się zapisać gry: %1.</translation>
    </message>
    <message>
        <source>The old saved game could not be removed: %1.</source>
        <translation>Nie udało się usunąć starej zapisanej gry: %1.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>SCORE</source>
        <translation>WYNIK</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>NASTĘPNE</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Muzyka w tle</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Efekty dźwiękowe</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Strona WWW</translation>
    </message>
    <message>
        <source>Support mail</source>
        <translation>Wsparcie</translation>
    </message>
    <message>
        <source>A new high score!</source>
        <translation>Nowy rekord!</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Wpisz swoje imię:</translation>
    </message>
    <message>
        <source>Your result goes into the high score table of this level.</source>
        <translation>Twój wynik trafi do rekordów tego poziomu.</translation>
    </message>
    <message>
        <source>Your e-mail or web address:</source>
        <translation>Twój e-mail lub adres WWW:</translation>
    </message>
    <message>
        <source>Sending scores</source>
        <translation>Wysyłanie wyników</translation>
    </message>
    <message>
        <source>New high scores go to the online list.</source>
        <translation>Nowe rekordy są publikowane online.</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Best of eight</source>
        <translation>Najlepsza ósemka</translation>
    </message>
    <message>
        <source>Level</source>
        <comment>beside the level buttons</comment>
        <translation>Poziom</translation>
    </message>
</context>
<context>
    <name>ReplayFileType</name>
    <message>
        <source>Pomavert replay</source>
        <translation>Powtórka gry Pomavert</translation>
    </message>
</context>
<context>
    <name>ReplayStrip</name>
    <message>
        <source>Pause (Space)</source>
        <translation>Pauza (Spacja)</translation>
    </message>
    <message>
        <source>Next move (Right)</source>
        <translation>Następny ruch (strzałka w prawo)</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Normalna prędkość</translation>
    </message>
    <message>
        <source>Four times as fast</source>
        <translation>Cztery razy szybciej</translation>
    </message>
    <message>
        <source>To the end (End)</source>
        <translation>Do końca (End)</translation>
    </message>
    <message>
        <source>Stop watching (Escape)</source>
        <translation>Zakończ oglądanie (Esc)</translation>
    </message>
    <message>
        <source>Play (Space)</source>
        <translation>Odtwórz (Spacja)</translation>
    </message>
</context>
<context>
    <name>ScorePages</name>
    <message>
        <source>Pomavert high scores, level {0}</source>
        <translation>Rekordy Pomavert, poziom {0}</translation>
    </message>
    <message>
        <source>Pomavert high scores · level {0}</source>
        <translation>Rekordy Pomavert · poziom {0}</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Okres</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Wpisy</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Wszech czasów</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 dni</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 dni</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dziś</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Rankingowe</translation>
    </message>
    <message>
        <source>Replay checked</source>
        <translation>Powtórka sprawdzona</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Powtórka</translation>
    </message>
    <message>
        <source>ranked</source>
        <translation>rankingowa</translation>
    </message>
    <message>
        <source>replay checked</source>
        <translation>powtórka sprawdzona</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>niezweryfikowany</translation>
    </message>
    <message>
        <source>No ranked scores yet for level {0}{1}.</source>
        <translation>Brak jeszcze wyników rankingowych na poziomie {0}{1}.</translation>
    </message>
    <message>
        <source>No verified scores yet for level {0}{1}.</source>
        <translation>Brak jeszcze zweryfikowanych wyników na poziomie {0}{1}.</translation>
    </message>
    <message>
        <source>No scores yet for level {0}{1}.</source>
        <translation>Brak jeszcze wyników na poziomie {0}{1}.</translation>
    </message>
    <message>
        <source>No more scores for level {0}{1}.</source>
        <translation>Brak dalszych wyników na poziomie {0}{1}.</translation>
    </message>
    <message>
        <source> ({0})</source>
        <translation> ({0})</translation>
    </message>
    <message>
        <source>Better</source>
        <translation>Lepsze</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Page {0}</source>
        <translation>Strona {0}</translation>
    </message>
    <message>
        <source>Pomavert replay</source>
        <translation>Powtórka Pomavert</translation>
    </message>
    <message>
        <source>The board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Ruch wstecz</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Ruch naprzód</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>1 move/s</source>
        <translation>1 ruch/s</translation>
    </message>
    <message>
        <source>2 moves/s</source>
        <translation>2 ruchy/s</translation>
    </message>
    <message>
        <source>5 moves/s</source>
        <translation>5 ruchów/s</translation>
    </message>
    <message>
        <source>10 moves/s</source>
        <translation>10 ruchów/s</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wczytywanie…</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Download the replay</source>
        <translation>Pobierz powtórkę</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Move {0} / {1}</source>
        <translation>Ruch {0} / {1}</translation>
    </message>
    <message>
        <source>Score {0}</source>
        <translation>Wynik: {0}</translation>
    </message>
    <message>
        <source>{0} · level {1} · {2} · {3} · {4}</source>
        <translation>{0} · poziom {1} · {2} · {3} · {4}</translation>
    </message>
    <message>
        <source>This replay could not be loaded.</source>
        <translation>Nie udało się wczytać tej powtórki.</translation>
    </message>
    <message>
        <source>No such replay.</source>
        <translation>Taka powtórka nie istnieje.</translation>
    </message>
    <message>
        <source>No such list: {0}.</source>
        <translation>Taka lista nie istnieje: {0}.</translation>
    </message>
    <message>
        <source>The score store is not available; try again later.</source>
        <translation>Rekordy są teraz niedostępne. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>the query is not properly form-encoded or names a field twice</source>
        <translation>adres jest niepoprawnie zakodowany lub powtarza pole</translation>
    </message>
    <message>
        <source>the level is not a whole number from {0} to {1}</source>
        <translation>poziom nie jest liczbą całkowitą od {0} do {1}</translation>
    </message>
    <message>
        <source>the period is not all, month, week or day</source>
        <translation>okres nie jest jednym z: all, month, week, day</translation>
    </message>
    <message>
        <source>the page is not a whole number from 1 to {0}</source>
        <translation>strona nie jest liczbą całkowitą od 1 do {0}</translation>
    </message>
    <message>
        <source>show is not ranked, verified or all</source>
        <translation>show nie jest ranked, verified ani all</translation>
    </message>
    <message numerus="yes">
        <source>{0} points</source>
        <translation>
            <numerusform>{0} punkt</numerusform>
            <numerusform>{0} punkty</numerusform>
            <numerusform>{0} punktów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Upload</name>
    <message>
        <source>No score server is set for this installation (ScoreServer in pomavert.ini).</source>
        <translation>Ta instalacja nie ma ustawionego serwera wyników (ScoreServer w pomavert.ini).</translation>
    </message>
    <message>
        <source>The upload cannot start: %1.</source>
        <translation>Nie można rozpocząć wysyłania: %1.</translation>
    </message>
    <message>
        <source>%1 is not the game&apos;s upload module.</source>
        <translation>%1 nie jest modułem wysyłania gry</translation>
    </message>
    <message>
        <source>%1 is missing from the game&apos;s installation.</source>
        <translation>brak %1 w instalacji gry</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was sent.</source>
        <translation>Nie udało się odczytać pliku rekordów: %1. Nic nie wysłano.</translation>
    </message>
    <message>
        <source>The high score file could not be written (%1). Nothing was sent.</source>
        <translation>Nie udało się zapisać pliku rekordów (%1). Nic nie wysłano.</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>
            <numerusform>Wysłano %n wynik, ale nie udało się zapisać pliku rekordów (%1), więc nadal jest oznaczony jako niewysłany i zostanie wysłany ponownie przy następnej wysyłce.</numerusform>
            <numerusform>Wysłano %n wyniki, ale nie udało się zapisać pliku rekordów (%1), więc nadal są oznaczone jako niewysłane i zostaną wysłane ponownie przy następnej wysyłce.</numerusform>
            <numerusform>Wysłano %n wyników, ale nie udało się zapisać pliku rekordów (%1), więc nadal są oznaczone jako niewysłane i zostaną wysłane ponownie przy następnej wysyłce.</numerusform>
        </translation>
    </message>
    <message>
        <source>The score server &quot;%1&quot; set in pomavert.ini is not a valid http or https address.</source>
        <translation>Serwer wyników „%1” ustawiony w pomavert.ini nie jest poprawnym adresem http ani https.</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 sekundę</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekundę</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minutę</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minutę</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 godzinę</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n godzinę</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dzień</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message>
        <source>1 score was sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>Wysłano 1 wynik, ale nie udało się zapisać pliku rekordów (%1), więc nadal jest oznaczony jako niewysłany i zostanie wysłany ponownie przy następnej wysyłce.</translation>
    </message>
    <message>
        <source>The score server is taking too many uploads just now (%1).</source>
        <translation>Serwer wyników otrzymuje teraz zbyt wiele wysyłek (%1).</translation>
    </message>
    <message>
        <source>The score server gave up waiting for the upload (%1).</source>
        <translation>Serwer wyników przestał czekać na wysyłkę (%1).</translation>
    </message>
    <message>
        <source>The score server could not take the upload just now (%1).</source>
        <translation>Serwer wyników nie mógł teraz przyjąć wysyłki (%1).</translation>
    </message>
    <message>
        <source>The score server sent the upload on to another place (%1), which is not given the scores.</source>
        <translation>Serwer wyników przekierował wysyłkę w inne miejsce (%1), do którego wyniki nie są wysyłane.</translation>
    </message>
    <message>
        <source>The score server did not take the upload (%1).</source>
        <translation>Serwer wyników nie przyjął wysyłki (%1).</translation>
    </message>
    <message>
        <source>It asks to wait %1 before trying again.</source>
        <translation>Prosi, by odczekać %1 przed kolejną próbą.</translation>
    </message>
    <message>
        <source>The score server did not answer within %1 seconds.</source>
        <translation>Serwer wyników nie odpowiedział w ciągu %1 s.</translation>
    </message>
    <message>
        <source>The score server could not be reached: %1</source>
        <translation>Nie można połączyć się z serwerem wyników: %1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Ranked</source>
        <translation>Do rankingu</translation>
    </message>
    <message>
        <source>Ranked games: the score server deals the balls of each new game, and the online list marks its score as ranked.</source>
        <translation>Gry rankingowe: serwer wyników rozdaje kule w każdej nowej grze, a rekordy online oznaczają jej wynik jako rankingowy.</translation>
    </message>
    <message>
        <source>Ranked game: the score server deals the balls</source>
        <translation>Gra rankingowa: serwer wyników rozdaje kule</translation>
    </message>
    <message>
        <source>The score server could not deal this game: it goes on unranked.</source>
        <translation>Serwer wyników nie mógł rozdać tej gry: toczy się dalej poza rankingiem.</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Maks.:</translation>
    </message>
    <message>
        <source>The game&apos;s pictures cannot be read.</source>
        <translation>Nie można odczytać obrazów gry.</translation>
    </message>
    <message>
        <source>Can&apos;t read the ball pictures %1</source>
        <translation>Nie można odczytać obrazów kul: %1</translation>
    </message>
</context>
<context>
    <name>frmTopList</name>
    <message>
        <source>Save the replay</source>
        <translation>Zapisz powtórkę</translation>
    </message>
    <message>
        <source>Pomavert replays (*.pomavert-replay)</source>
        <translation>Powtórki Pomavert (*.pomavert-replay)</translation>
    </message>
    <message>
        <source>High Score Online</source>
        <translation>Rekordy online</translation>
    </message>
    <message>
        <source>Watch the replay</source>
        <translation>Obejrzyj powtórkę</translation>
    </message>
    <message>
        <source>Save the replay as...</source>
        <translation>Zapisz powtórkę jako…</translation>
    </message>
    <message>
        <source>This record has no replay to watch.</source>
        <translation>Ten rekord nie ma powtórki do obejrzenia.</translation>
    </message>
</context>
<context>
    <name>ReplayTexts</name>
    <message>
        <source>the file does not exist</source>
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>the game may not open the file</source>
        <translation>gra nie ma uprawnień do otwarcia pliku</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>to folder, a nie plik</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>the disk cannot be written to</source>
        <translation>na dysku nie można zapisywać</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>system zgłasza: %1</translation>
    </message>
    <message>
        <source>the file is far larger than any replay</source>
        <translation>plik jest znacznie większy niż jakakolwiek powtórka</translation>
    </message>
    <message>
        <source>the file is not a Pomavert replay</source>
        <translation>plik nie jest powtórką z Pomavert</translation>
    </message>
    <message>
        <source>it was recorded by another version of the game (replay version %1)</source>
        <translation>została nagrana w innej wersji gry (powtórka w wersji %1)</translation>
    </message>
    <message>
        <source>the file is damaged or cut short</source>
        <translation>plik jest uszkodzony lub niekompletny</translation>
    </message>
    <message>
        <source>move %1: the ball is moved onto itself</source>
        <translation>ruch %1: kula zostaje przesunięta na własne pole</translation>
    </message>
    <message>
        <source>move %1: there is no ball on the starting cell</source>
        <translation>ruch %1: na polu startowym nie ma kuli</translation>
    </message>
    <message>
        <source>move %1: the blocked cell cannot move</source>
        <translation>ruch %1: zablokowanego pola nie można przesunąć</translation>
    </message>
    <message>
        <source>move %1: a fixed ball cannot move</source>
        <translation>ruch %1: nieruchomej kuli nie można przesunąć</translation>
    </message>
    <message>
        <source>move %1: the target is the blocked cell</source>
        <translation>ruch %1: celem jest zablokowane pole</translation>
    </message>
    <message>
        <source>move %1: the target cell is not empty</source>
        <translation>ruch %1: pole docelowe nie jest puste</translation>
    </message>
    <message>
        <source>move %1: no path reaches the target</source>
        <translation>ruch %1: żadna ścieżka nie prowadzi do celu</translation>
    </message>
    <message>
        <source>the balls it holds are not the ones its game brought</source>
        <translation>jej kule nie są tymi, które przyniosła jej gra</translation>
    </message>
    <message>
        <source>it ends a game that is not over</source>
        <translation>kończy grę, która jeszcze się nie skończyła</translation>
    </message>
    <message>
        <source>it goes on after its game is over</source>
        <translation>trwa dalej po zakończeniu gry</translation>
    </message>
    <message>
        <source>This replay cannot be watched: %1.</source>
        <translation>Tej powtórki nie można obejrzeć: %1.</translation>
    </message>
    <message>
        <source>The replay could not be saved: %1.</source>
        <translation>Nie udało się zapisać powtórki: %1.</translation>
    </message>
</context>
</TS>
