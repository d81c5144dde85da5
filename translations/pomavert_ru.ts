<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>Build lines of five balls of one colour on a 9 x 9 board</source>
        <translation>Собирайте линии из пяти шаров одного цвета на поле 9 × 9</translation>
    </message>
    <message>
        <source>Pomavert is a puzzle game on a 9 x 9 board. Select a ball and click an empty cell: the ball travels there along a path of free cells. Five or more balls of one colour in a row, a column or a diagonal vanish and score; any other move brings three new balls, whose colours are shown in advance. The game ends when the board is full.</source>
        <translation>Pomavert — головоломка на поле 9 × 9. Выберите шар и щёлкните по пустой клетке: шар пройдёт туда по свободным клеткам. Пять и более шаров одного цвета в ряд по горизонтали, вертикали или диагонали исчезают и приносят очки; после любого другого хода появляются три новых шара, цвета которых видны заранее. Игра заканчивается, когда поле заполнено.</translation>
    </message>
    <message>
        <source>Five levels add colours, fixed balls that cannot be moved, bombs that blast their neighbours and a blocked cell. The game keeps a table of the eight best results of every level, saves an unfinished game on exit and plays its own music and sounds.</source>
        <translation>Пять уровней добавляют цвета, неподвижные шары, которые нельзя передвинуть, бомбы, взрывающие соседей, и заблокированную клетку. Игра хранит рекорды — восемь лучших результатов каждого уровня, сохраняет незаконченную игру при выходе и играет собственную музыку и звуки.</translation>
    </message>
    <message>
        <source>A game in progress on level 4, with a fixed ball and a bomb on the board</source>
        <translation>Игра на уровне 4: на поле неподвижный шар и бомба</translation>
    </message>
    <message>
        <source>The first release for the Linux desktop: installs for all users and keeps each player&apos;s settings, saved game and high scores in their own folder.</source>
        <translation>Первый выпуск для рабочего стола Linux: устанавливается для всех пользователей и хранит настройки, сохранённую игру и рекорды каждого игрока в его собственной папке.</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>New Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Свернуть</translation>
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
        <translation>Использование: pomavert [--folder DIR] [--replay FILE | FILE]
Pomavert — головоломка «пять в ряд» на поле 9 × 9.

  --folder DIR   запустить игру, установленную в папке DIR (её Image/, Sounds/ и data/)
  --replay FILE  посмотреть запись игры из FILE (файл .pomavert-replay);
                 FILE, указанный без ключа, открывается так же
  -h, --help     показать эту справку и выйти
  --version      показать версию и выйти
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Lines of Five</source>
        <translation>Пять в ряд</translation>
    </message>
    <message>
        <source>Move balls on a 9 x 9 board to build lines of five of one colour</source>
        <translation>Передвигайте шары на поле 9 × 9 и собирайте линии из пяти шаров одного цвета</translation>
    </message>
    <message>
        <source>lines;balls;puzzle;colour;board;</source>
        <translation>линии;шары;шарики;головоломка;цвет;поле;</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Pomavert is a puzzle game on a board of 9 by 9 cells. Move the balls so that five or more of one colour stand in a line; the line vanishes and you score. Every move that makes no line brings three new balls. Keep the board from filling up for as long as you can.</source>
        <translation>Pomavert — головоломка на поле из 9 на 9 клеток. Передвигайте шары так, чтобы пять или больше шаров одного цвета выстроились в линию: линия исчезает, а вы получаете очки. Каждый ход, который не собирает линию, приносит три новых шара. Как можно дольше не давайте полю заполниться.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>Click a ball to pick it up: it starts to jump. Click another ball to pick that one instead.</source>
        <translation>Щёлкните по шару, чтобы взять его: он начнёт подпрыгивать. Щёлкните по другому шару, чтобы взять его вместо первого.</translation>
    </message>
    <message>
        <source>Click an empty cell. If a path of empty cells leads there (up, down, left and right; not diagonally), the ball rolls to it. If there is no path, nothing happens.</source>
        <translation>Щёлкните по пустой клетке. Если туда ведёт путь по пустым клеткам (вверх, вниз, влево и вправо, но не по диагонали), шар прокатится туда. Если пути нет, ничего не произойдёт.</translation>
    </message>
    <message>
        <source>If the ball completes a straight line of five or more balls of its colour (across, down or on either diagonal), the line vanishes and its points are added to your score.</source>
        <translation>Если шар дополняет прямую линию из пяти или более шаров своего цвета (по горизонтали, по вертикали или по одной из диагоналей), линия исчезает, а её очки прибавляются к вашему счёту.</translation>
    </message>
    <message>
        <source>If it completes no line, three new balls arrive on random empty cells. Their colours are shown in advance under &lt;b&gt;NEXT&lt;/b&gt;. A new ball can complete a line too, and scores for you.</source>
        <translation>Если линия не собрана, на случайные пустые клетки приходят три новых шара. Их цвета заранее видны под надписью &lt;b&gt;СЛЕДУЮЩИЕ&lt;/b&gt;. Новый шар тоже может дополнить линию, и очки достанутся вам.</translation>
    </message>
    <message>
        <source>The game ends when there is no room left for new balls. If your score earns a place among the eight best of the level, you are asked for your name.</source>
        <translation>Игра заканчивается, когда для новых шаров не остаётся места. Если ваш результат входит в восемь лучших на этом уровне, игра спросит ваше имя.</translation>
    </message>
    <message>
        <source>Every colour ball also carries a small mark (dot, triangle, square, diamond, star, ring, heart, moon), so colours can be told apart by shape as well.</source>
        <translation>На каждом цветном шаре есть ещё небольшой знак (точка, треугольник, квадрат, ромб, звезда, кольцо, сердце, месяц), так что цвета можно различать и по форме.</translation>
    </message>
    <message>
        <source>Special balls</source>
        <translation>Особые шары</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Шар</translation>
    </message>
    <message>
        <source>What it does</source>
        <comment>a ball in the table of special balls</comment>
        <translation>Что он делает</translation>
    </message>
    <message>
        <source>Fixed ball (with a steel collar and padlock)</source>
        <translation>Неподвижный шар (со стальным ободом и замком)</translation>
    </message>
    <message>
        <source>Cannot be moved. It counts as its colour in a line and vanishes with it.</source>
        <translation>Его нельзя передвинуть. В линии он считается своим цветом и исчезает вместе с ней.</translation>
    </message>
    <message>
        <source>Plus bomb (glowing &lt;b&gt;+&lt;/b&gt;)</source>
        <translation>Бомба «плюс» (светящийся &lt;b&gt;+&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Move it like any ball. Where it stops it explodes, clearing itself and the four cells above, below, left and right of it. Scores nothing.</source>
        <translation>Передвигается как обычный шар. Там, где она останавливается, она взрывается и очищает свою клетку и четыре клетки сверху, снизу, слева и справа. Очков не даёт.</translation>
    </message>
    <message>
        <source>Cross bomb (glowing &lt;b&gt;&amp;times;&lt;/b&gt;)</source>
        <translation>Бомба «крест» (светящийся &lt;b&gt;&amp;times;&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>As the plus bomb, but it clears the four diagonal neighbours.</source>
        <translation>Как бомба «плюс», но очищает четыре соседние клетки по диагонали.</translation>
    </message>
    <message>
        <source>Blocked cell (stop sign)</source>
        <translation>Заблокированная клетка (знак «стоп»)</translation>
    </message>
    <message>
        <source>No ball can enter it or pass through it. Only a bomb blast clears it.</source>
        <translation>Ни один шар не может в неё войти или пройти через неё. Очистить её может только взрыв бомбы.</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Уровни</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Особенности</translation>
    </message>
    <message>
        <source>none: the classic game</source>
        <translation>нет: классическая игра</translation>
    </message>
    <message>
        <source>fixed balls and bombs sometimes arrive</source>
        <translation>иногда приходят неподвижные шары и бомбы</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>fixed balls and bombs arrive more often</source>
        <translation>неподвижные шары и бомбы приходят чаще</translation>
    </message>
    <message>
        <source>one blocked cell on the board</source>
        <translation>одна заблокированная клетка на поле</translation>
    </message>
    <message>
        <source>Each level keeps its own table of the eight best results.</source>
        <translation>У каждого уровня своя таблица восьми лучших результатов.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>One line, by its length:</source>
        <translation>Одна линия, по её длине:</translation>
    </message>
    <message>
        <source>Balls in the line</source>
        <translation>Шаров в линии</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Several lines at once through the same ball score far more. With &lt;i&gt;S&lt;/i&gt; the sum of the points of the lines on their own:</source>
        <translation>Несколько линий сразу через один и тот же шар приносят гораздо больше. Если &lt;i&gt;S&lt;/i&gt; — сумма очков за каждую линию по отдельности:</translation>
    </message>
    <message>
        <source>Lines at once</source>
        <translation>Линий сразу</translation>
    </message>
    <message>
        <source>Example: all lines of five</source>
        <translation>Пример: все линии по пять шаров</translation>
    </message>
    <message>
        <source>A line of five and a line of six together give 3 &amp;times; 22 &amp;minus; 15 = 51 points. Bomb blasts score nothing. The score stops at 32767.</source>
        <translation>Линия из пяти и линия из шести вместе дают 3 &amp;times; 22 &amp;minus; 15 = 51 очко. Взрывы бомб очков не дают. Счёт останавливается на 32767.</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Элемент</translation>
    </message>
    <message>
        <source>What it does</source>
        <comment>a button or control in the table of controls</comment>
        <translation>Что он делает</translation>
    </message>
    <message>
        <source>&lt;b&gt;New Game&lt;/b&gt;</source>
        <translation>&lt;b&gt;Новая игра&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Starts a new game at the current level.</source>
        <translation>Начинает новую игру на текущем уровне.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options&lt;/b&gt;</source>
        <translation>&lt;b&gt;Настройки&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Opens the options panel over the board: tick a level, background music and sound effects, then press &lt;b&gt;Save&lt;/b&gt;. A new level starts a new game.</source>
        <translation>Открывает панель настроек поверх поля: отметьте уровень, фоновую музыку и звуковые эффекты, затем нажмите &lt;b&gt;Сохранить&lt;/b&gt;. Новый уровень начинает новую игру.</translation>
    </message>
    <message>
        <source>&lt;b&gt;High Scores&lt;/b&gt;</source>
        <translation>&lt;b&gt;Рекорды&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows the eight best results of each level. &lt;b&gt;Clear&lt;/b&gt; empties the table shown; &lt;b&gt;Upload&lt;/b&gt; sends new results to the online list.</source>
        <translation>Показывает восемь лучших результатов каждого уровня. &lt;b&gt;Очистить&lt;/b&gt; удаляет все результаты из показанной таблицы; &lt;b&gt;Отправить&lt;/b&gt; передаёт новые результаты в онлайн-таблицу.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help&lt;/b&gt;</source>
        <translation>&lt;b&gt;Справка&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows this page.</source>
        <translation>Показывает эту страницу.</translation>
    </message>
    <message>
        <source>Title strip</source>
        <translation>Заголовок окна</translation>
    </message>
    <message>
        <source>Drag it with the left mouse button to move the window.</source>
        <translation>Перетащите её левой кнопкой мыши, чтобы передвинуть окно.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&amp;ndash;&lt;/b&gt; and &lt;b&gt;&amp;times;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&amp;ndash;&lt;/b&gt; и &lt;b&gt;&amp;times;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Minimise and close the window. With auto-save on, an unfinished game is kept and comes back at the next start.</source>
        <translation>Сворачивают и закрывают окно. Если автосохранение включено, незаконченная игра сохраняется и вернётся при следующем запуске.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Клавиша</translation>
    </message>
    <message>
        <source>What it does</source>
        <comment>a key in the table of keys</comment>
        <translation>Что она делает</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Клавиши со стрелками</translation>
    </message>
    <message>
        <source>Show a cursor on the board (first on the centre cell) and move it one cell at a time.</source>
        <translation>Показывают курсор на поле (сначала на центральной клетке) и передвигают его по одной клетке.</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Пробел или Enter</translation>
    </message>
    <message>
        <source>Do on the cursor&apos;s cell what a click there does: pick up a ball, or send the picked ball there. On a button reached with Tab, press that button.</source>
        <translation>Делают на клетке курсора то же, что и щелчок: берут шар или отправляют туда взятый шар. На кнопке, выбранной клавишей Tab, нажимают эту кнопку.</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Move between the buttons of a window.</source>
        <translation>Переходит между кнопками окна.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Start a new game.</source>
        <translation>Начинает новую игру.</translation>
    </message>
    <message>
        <source>Show this page.</source>
        <translation>Показывает эту страницу.</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Close the options panel without saving, or close a box.</source>
        <translation>Закрывает панель настроек без сохранения или закрывает окно сообщения.</translation>
    </message>
    <message>
        <source>Ctrl+Plus, Ctrl+Minus</source>
        <translation>Ctrl+Плюс, Ctrl+Минус</translation>
    </message>
    <message>
        <source>Make the window two or three times larger, or smaller again. The first start picks the largest size that fits the screen well; the game keeps your choice.</source>
        <translation>Увеличивают окно в два или три раза или снова уменьшают его. При первом запуске игра выбирает наибольший размер, который хорошо помещается на экране; потом запоминает ваш выбор.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pomavert Help</source>
        <translation>Справка Pomavert</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Game over!</source>
        <translation>Игра окончена!</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Введите ваше имя.</translation>
    </message>
    <message>
        <source>Are you sure to clear the high score records of this level?</source>
        <translation>Вы уверены, что хотите очистить рекорды этого уровня?</translation>
    </message>
    <message>
        <source>Please enter your address.</source>
        <translation>Введите ваш адрес.</translation>
    </message>
    <message>
        <source>Sorry,can&apos;t open the help file.</source>
        <translation>Извините, не удалось открыть файл справки.</translation>
    </message>
    <message>
        <source>1 score was not sent; it will go with the next upload.</source>
        <translation>1 результат не отправлен; он будет отправлен в следующий раз.</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were not sent; they will go with the next upload.</source>
        <translation>
            <numerusform>%n результат не отправлен; он будет отправлен в следующий раз.</numerusform>
            <numerusform>%n результата не отправлены; они будут отправлены в следующий раз.</numerusform>
            <numerusform>%n результатов не отправлены; они будут отправлены в следующий раз.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your score could not be written to the high score file %1. It is not in the table.</source>
        <translation>Не удалось записать ваш результат в файл рекордов %1. В таблицу рекордов он не попал.</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was cleared.</source>
        <translation>Файл рекордов %1. Таблица не очищена.</translation>
    </message>
    <message>
        <source>Your game could not be saved in %1.</source>
        <translation>Не удалось сохранить игру в %1.</translation>
    </message>
    <message>
        <source>The old saved game could not be removed: %1.</source>
        <translation>Не удалось удалить старую сохранённую игру: %1.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>SCORE</source>
        <translation>ОЧКИ</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>СЛЕДУЮЩИЕ</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Фоновая музыка</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Звуковые эффекты</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>Support mail</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <source>A new high score!</source>
        <translation>Новый рекорд!</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Введите ваше имя:</translation>
    </message>
    <message>
        <source>Your result goes into the high score table of this level.</source>
        <translation>Ваш результат попадёт в таблицу рекордов этого уровня.</translation>
    </message>
    <message>
        <source>Your e-mail or web address:</source>
        <translation>Ваш e-mail или адрес сайта:</translation>
    </message>
    <message>
        <source>Sending scores</source>
        <translation>Отправка результатов</translation>
    </message>
    <message>
        <source>New high scores go to the online list.</source>
        <translation>Новые рекорды попадут в онлайн-таблицу.</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Best of eight</source>
        <translation>Восемь лучших</translation>
    </message>
    <message>
        <source>Level</source>
        <comment>beside the level buttons</comment>
        <translation>Уровень</translation>
    </message>
</context>
<context>
    <name>ReplayFileType</name>
    <message>
        <source>Pomavert replay</source>
        <translation>Запись игры Pomavert</translation>
    </message>
</context>
<context>
    <name>ReplayStrip</name>
    <message>
        <source>Pause (Space)</source>
        <translation>Пауза (Пробел)</translation>
    </message>
    <message>
        <source>Next move (Right)</source>
        <translation>Следующий ход (→)</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Обычная скорость</translation>
    </message>
    <message>
        <source>Four times as fast</source>
        <translation>В четыре раза быстрее</translation>
    </message>
    <message>
        <source>To the end (End)</source>
        <translation>К концу (End)</translation>
    </message>
    <message>
        <source>Stop watching (Escape)</source>
        <translation>Закончить просмотр (Esc)</translation>
    </message>
    <message>
        <source>Play (Space)</source>
        <translation>Воспроизвести (Пробел)</translation>
    </message>
</context>
<context>
    <name>ScorePages</name>
    <message>
        <source>Pomavert high scores, level {0}</source>
        <translation>Рекорды Pomavert, уровень {0}</translation>
    </message>
    <message>
        <source>Pomavert high scores · level {0}</source>
        <translation>Рекорды Pomavert · уровень {0}</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>За всё время</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 дней</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 дней</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Рейтинговые</translation>
    </message>
    <message>
        <source>Replay checked</source>
        <translation>Запись игры проверена</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Запись игры</translation>
    </message>
    <message>
        <source>ranked</source>
        <translation>рейтинговая</translation>
    </message>
    <message>
        <source>replay checked</source>
        <translation>запись игры проверена</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>не проверено</translation>
    </message>
    <message>
        <source>No ranked scores yet for level {0}{1}.</source>
        <translation>Рейтинговых результатов на уровне {0}{1} пока нет.</translation>
    </message>
    <message>
        <source>No verified scores yet for level {0}{1}.</source>
        <translation>Проверенных результатов на уровне {0}{1} пока нет.</translation>
    </message>
    <message>
        <source>No scores yet for level {0}{1}.</source>
        <translation>Результатов на уровне {0}{1} пока нет.</translation>
    </message>
    <message>
        <source>No more scores for level {0}{1}.</source>
        <translation>Больше результатов на уровне {0}{1} нет.</translation>
    </message>
    <message>
        <source> ({0})</source>
        <translation> ({0})</translation>
    </message>
    <message>
        <source>Better</source>
        <translation>Предыдущие</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Следующие</translation>
    </message>
    <message>
        <source>Page {0}</source>
        <translation>Страница {0}</translation>
    </message>
    <message>
        <source>Pomavert replay</source>
        <translation>Запись игры Pomavert</translation>
    </message>
    <message>
        <source>The board</source>
        <translation>Игровое поле</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Ход назад</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Ход вперёд</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>1 move/s</source>
        <translation>1 ход/с</translation>
    </message>
    <message>
        <source>2 moves/s</source>
        <translation>2 хода/с</translation>
    </message>
    <message>
        <source>5 moves/s</source>
        <translation>5 ходов/с</translation>
    </message>
    <message>
        <source>10 moves/s</source>
        <translation>10 ходов/с</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Download the replay</source>
        <translation>Скачать запись игры</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Move {0} / {1}</source>
        <translation>Ход {0} / {1}</translation>
    </message>
    <message>
        <source>Score {0}</source>
        <translation>Очки: {0}</translation>
    </message>
    <message>
        <source>{0} · level {1} · {2} · {3} · {4}</source>
        <translation>{0} · уровень {1} · {2} · {3} · {4}</translation>
    </message>
    <message>
        <source>This replay could not be loaded.</source>
        <translation>Не удалось загрузить запись игры.</translation>
    </message>
    <message>
        <source>No such replay.</source>
        <translation>Такой записи игры нет.</translation>
    </message>
    <message>
        <source>No such list: {0}.</source>
        <translation>Такого списка нет: {0}.</translation>
    </message>
    <message>
        <source>The score store is not available; try again later.</source>
        <translation>Рекорды сейчас недоступны. Попробуйте позже.</translation>
    </message>
    <message>
        <source>the query is not properly form-encoded or names a field twice</source>
        <translation>адрес закодирован неверно или повторяет поле</translation>
    </message>
    <message>
        <source>the level is not a whole number from {0} to {1}</source>
        <translation>уровень — не целое число от {0} до {1}</translation>
    </message>
    <message>
        <source>the period is not all, month, week or day</source>
        <translation>период — не all, month, week или day</translation>
    </message>
    <message>
        <source>the page is not a whole number from 1 to {0}</source>
        <translation>страница — не целое число от 1 до {0}</translation>
    </message>
    <message>
        <source>show is not ranked, verified or all</source>
        <translation>show — не ranked, не verified и не all</translation>
    </message>
    <message numerus="yes">
        <source>{0} points</source>
        <translation>
            <numerusform>{0} очко</numerusform>
            <numerusform>{0} очка</numerusform>
            <numerusform>{0} очков</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Upload</name>
    <message>
        <source>No score server is set for this installation (ScoreServer in pomavert.ini).</source>
        <translation>Для этой установки не задан сервер рекордов (ScoreServer в pomavert.ini).</translation>
    </message>
    <message>
        <source>The upload cannot start: %1.</source>
        <translation>Не удаётся начать отправку: %1.</translation>
    </message>
    <message>
        <source>%1 is not the game&apos;s upload module.</source>
        <translation>%1 не является модулем отправки результатов этой игры</translation>
    </message>
    <message>
        <source>%1 is missing from the game&apos;s installation.</source>
        <translation>в установленной игре нет %1</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was sent.</source>
        <translation>Файл рекордов %1. Ничего не отправлено.</translation>
    </message>
    <message>
        <source>The high score file could not be written (%1). Nothing was sent.</source>
        <translation>Не удалось записать файл рекордов (%1). Ничего не отправлено.</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>
            <numerusform>%n результат отправлен, но файл рекордов не удалось записать (%1), поэтому он по-прежнему отмечен как неотправленный и будет отправлен повторно в следующий раз.</numerusform>
            <numerusform>%n результата отправлены, но файл рекордов не удалось записать (%1), поэтому они по-прежнему отмечены как неотправленные и будут отправлены повторно в следующий раз.</numerusform>
            <numerusform>%n результатов отправлены, но файл рекордов не удалось записать (%1), поэтому они по-прежнему отмечены как неотправленные и будут отправлены повторно в следующий раз.</numerusform>
        </translation>
    </message>
    <message>
        <source>The score server &quot;%1&quot; set in pomavert.ini is not a valid http or https address.</source>
        <translation>Сервер рекордов «%1», заданный в pomavert.ini, не является правильным адресом http или https.</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 секунду</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунду</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 минуту</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минуту</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 час</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 день</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message>
        <source>1 score was sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>1 результат отправлен, но файл рекордов не удалось записать (%1), поэтому он по-прежнему отмечен как неотправленный и будет отправлен повторно в следующий раз.</translation>
    </message>
    <message>
        <source>The score server is taking too many uploads just now (%1).</source>
        <translation>Сервер рекордов сейчас перегружен отправками (%1).</translation>
    </message>
    <message>
        <source>The score server gave up waiting for the upload (%1).</source>
        <translation>Сервер рекордов не дождался отправки (%1).</translation>
    </message>
    <message>
        <source>The score server could not take the upload just now (%1).</source>
        <translation>Сервер рекордов сейчас не может принять отправку (%1).</translation>
    </message>
    <message>
        <source>The score server sent the upload on to another place (%1), which is not given the scores.</source>
        <translation>Сервер рекордов перенаправил отправку в другое место, куда результаты не передаются (%1).</translation>
    </message>
    <message>
        <source>The score server did not take the upload (%1).</source>
        <translation>Сервер рекордов не принял отправку (%1).</translation>
    </message>
    <message>
        <source>It asks to wait %1 before trying again.</source>
        <translation>Сервер просит подождать %1, прежде чем повторить попытку.</translation>
    </message>
    <message>
        <source>The score server did not answer within %1 seconds.</source>
        <translation>Сервер рекордов не ответил за %1 с.</translation>
    </message>
    <message>
        <source>The score server could not be reached: %1</source>
        <translation>Не удаётся связаться с сервером рекордов: %1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Ranked</source>
        <translation>Рейтинг</translation>
    </message>
    <message>
        <source>Ranked games: the score server deals the balls of each new game, and the online list marks its score as ranked.</source>
        <translation>Рейтинговые игры: сервер рекордов раздаёт шары в каждой новой игре, а рекорды онлайн отмечают её результат как рейтинговый.</translation>
    </message>
    <message>
        <source>Ranked game: the score server deals the balls</source>
        <translation>Рейтинговая игра: шары раздаёт сервер рекордов</translation>
    </message>
    <message>
        <source>The score server could not deal this game: it goes on unranked.</source>
        <translation>Сервер рекордов не смог раздать эту игру: она продолжается вне рейтинга.</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Рекорд:</translation>
    </message>
    <message>
        <source>The game&apos;s pictures cannot be read.</source>
        <translation>Не удаётся прочитать изображения игры.</translation>
    </message>
    <message>
        <source>Can&apos;t read the ball pictures %1</source>
        <translation>Не удаётся прочитать изображения шаров: %1</translation>
    </message>
</context>
<context>
    <name>frmTopList</name>
    <message>
        <source>Save the replay</source>
        <translation>Сохранить запись игры</translation>
    </message>
    <message>
        <source>Pomavert replays (*.pomavert-replay)</source>
        <translation>Записи игр Pomavert (*.pomavert-replay)</translation>
    </message>
    <message>
        <source>High Score Online</source>
        <translation>Рекорды онлайн</translation>
    </message>
    <message>
        <source>Watch the replay</source>
        <translation>Смотреть запись игры</translation>
    </message>
    <message>
        <source>Save the replay as...</source>
        <translation>Сохранить запись игры как…</translation>
    </message>
    <message>
        <source>This record has no replay to watch.</source>
        <translation>У этого рекорда нет записи игры.</translation>
    </message>
</context>
<context>
    <name>ReplayTexts</name>
    <message>
        <source>the file does not exist</source>
        <translation>такого файла нет</translation>
    </message>
    <message>
        <source>the game may not open the file</source>
        <translation>у игры нет прав на открытие файла</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>the disk cannot be written to</source>
        <translation>на диск нельзя записывать</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>система сообщает: %1</translation>
    </message>
    <message>
        <source>the file is far larger than any replay</source>
        <translation>файл намного больше любой записи игры</translation>
    </message>
    <message>
        <source>the file is not a Pomavert replay</source>
        <translation>файл не является записью игры Pomavert</translation>
    </message>
    <message>
        <source>it was recorded by another version of the game (replay version %1)</source>
        <translation>она записана другой версией игры (версия записи %1)</translation>
    </message>
    <message>
        <source>the file is damaged or cut short</source>
        <translation>файл повреждён или обрезан</translation>
    </message>
    <message>
        <source>move %1: the ball is moved onto itself</source>
        <translation>ход %1: шар перемещается на свою же клетку</translation>
    </message>
    <message>
        <source>move %1: there is no ball on the starting cell</source>
        <translation>ход %1: на начальной клетке нет шара</translation>
    </message>
    <message>
        <source>move %1: the blocked cell cannot move</source>
        <translation>ход %1: заблокированную клетку нельзя передвинуть</translation>
    </message>
    <message>
        <source>move %1: a fixed ball cannot move</source>
        <translation>ход %1: неподвижный шар нельзя передвинуть</translation>
    </message>
    <message>
        <source>move %1: the target is the blocked cell</source>
        <translation>ход %1: цель — заблокированная клетка</translation>
    </message>
    <message>
        <source>move %1: the target cell is not empty</source>
        <translation>ход %1: целевая клетка не пуста</translation>
    </message>
    <message>
        <source>move %1: no path reaches the target</source>
        <translation>ход %1: к цели не ведёт ни один путь</translation>
    </message>
    <message>
        <source>the balls it holds are not the ones its game brought</source>
        <translation>шары в ней не те, что пришли в её игре</translation>
    </message>
    <message>
        <source>it ends a game that is not over</source>
        <translation>она завершает игру, которая ещё не окончена</translation>
    </message>
    <message>
        <source>it goes on after its game is over</source>
        <translation>она продолжается после конца игры</translation>
    </message>
    <message>
        <source>This replay cannot be watched: %1.</source>
        <translation>Эту запись игры нельзя посмотреть: %1.</translation>
    </message>
    <message>
        <source>The replay could not be saved: %1.</source>
        <translation>Не удалось сохранить запись игры: %1.</translation>
    </message>
</context>
</TS>
