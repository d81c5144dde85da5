<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>Build lines of five balls of one colour on a 9 x 9 board</source>
        <translation>Складайте лінії з п&apos;яти кульок одного кольору на полі 9 × 9</translation>
    </message>
    <message>
        <source>Pomavert is a puzzle game on a 9 x 9 board. Select a ball and click an empty cell: the ball travels there along a path of free cells. Five or more balls of one colour in a row, a column or a diagonal vanish and score; any other move brings three new balls, whose colours are shown in advance. The game ends when the board is full.</source>
        <translation>Pomavert — головоломка на полі 9 × 9. Виберіть кульку й клацніть порожню клітинку: кулька пройде туди вільними клітинками. П&apos;ять і більше кульок одного кольору в ряд по горизонталі, вертикалі чи діагоналі зникають і приносять очки; після будь-якого іншого ходу з&apos;являються три нові кульки, кольори яких видно заздалегідь. Гра закінчується, коли поле заповнене.</translation>
    </message>
    <message>
        <source>Five levels add colours, fixed balls that cannot be moved, bombs that blast their neighbours and a blocked cell. The game keeps a table of the eight best results of every level, saves an unfinished game on exit and plays its own music and sounds.</source>
        <translation>П&apos;ять рівнів додають кольори, нерухомі кульки, які не можна пересунути, бомби, що підривають сусідів, і заблоковану клітинку. Гра зберігає рекорди — вісім найкращих результатів кожного рівня, зберігає незакінчену гру під час виходу та грає власну музику й звуки.</translation>
    </message>
    <message>
        <source>A game in progress on level 4, with a fixed ball and a bomb on the board</source>
        <translation>Гра на рівні 4: на полі нерухома кулька й бомба</translation>
    </message>
    <message>
        <source>The first release for the Linux desktop: installs for all users and keeps each player&apos;s settings, saved game and high scores in their own folder.</source>
        <translation>Перший випуск для робочого столу Linux: встановлюється для всіх користувачів і зберігає налаштування, збережену гру та рекорди кожного гравця в його власній теці.</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>New Game</source>
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Надіслати</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Згорнути</translation>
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
        <translation>Використання: pomavert [--folder DIR] [--replay FILE | FILE]
Pomavert — головоломка «п&apos;ять у ряд» на полі 9 × 9.

  --folder DIR   запустити гру, встановлену в теці DIR (її Image/, Sounds/ і data/)
  --replay FILE  переглянути запис гри з FILE (файл .pomavert-replay);
                 FILE, вказаний без ключа, відкривається так само
  -h, --help     показати цю довідку й вийти
  --version      показати версію й вийти
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Lines of Five</source>
        <translation>П&apos;ять у ряд</translation>
    </message>
    <message>
        <source>Move balls on a 9 x 9 board to build lines of five of one colour</source>
        <translation>Пересувайте кульки на полі 9 × 9 і складайте лінії з п&apos;яти кульок одного кольору</translation>
    </message>
    <message>
        <source>lines;balls;puzzle;colour;board;</source>
        <translation>лінії;кульки;головоломка;колір;поле;</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Pomavert is a puzzle game on a board of 9 by 9 cells. Move the balls so that five or more of one colour stand in a line; the line vanishes and you score. Every move that makes no line brings three new balls. Keep the board from filling up for as long as you can.</source>
        <translation>Pomavert — головоломка на полі з 9 на 9 клітинок. Пересувайте кульки так, щоб п&apos;ять або більше кульок одного кольору стали в лінію: лінія зникає, а ви отримуєте очки. Кожен хід, що не складає лінії, приносить три нові кульки. Якомога довше не давайте полю заповнитися.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Як грати</translation>
    </message>
    <message>
        <source>Click a ball to pick it up: it starts to jump. Click another ball to pick that one instead.</source>
        <translation>Клацніть кульку, щоб узяти її: вона почне підстрибувати. Клацніть іншу кульку, щоб узяти її замість першої.</translation>
    </message>
    <message>
        <source>Click an empty cell. If a path of empty cells leads there (up, down, left and right; not diagonally), the ball rolls to it. If there is no path, nothing happens.</source>
        <translation>Клацніть порожню клітинку. Якщо туди веде шлях порожніми клітинками (угору, униз, ліворуч і праворуч, але не по діагоналі), кулька туди прокотиться. Якщо шляху немає, нічого не станеться.</translation>
    </message>
    <message>
        <source>If the ball completes a straight line of five or more balls of its colour (across, down or on either diagonal), the line vanishes and its points are added to your score.</source>
        <translation>Якщо кулька доповнює пряму лінію з п&apos;яти або більше кульок свого кольору (по горизонталі, по вертикалі або по одній із діагоналей), лінія зникає, а її очки додаються до вашого рахунку.</translation>
    </message>
    <message>
        <source>If it completes no line, three new balls arrive on random empty cells. Their colours are shown in advance under &lt;b&gt;NEXT&lt;/b&gt;. A new ball can complete a line too, and scores for you.</source>
        <translation>Якщо лінії не складено, на випадкові порожні клітинки приходять три нові кульки. Їхні кольори видно заздалегідь під написом &lt;b&gt;НАСТУПНІ&lt;/b&gt;. Нова кулька теж може доповнити лінію, і очки дістануться вам.</translation>
    </message>
    <message>
        <source>The game ends when there is no room left for new balls. If your score earns a place among the eight best of the level, you are asked for your name.</source>
        <translation>Гра закінчується, коли для нових кульок не лишається місця. Якщо ваш результат входить до восьми найкращих на цьому рівні, гра запитає ваше ім&apos;я.</translation>
    </message>
    <message>
        <source>Every colour ball also carries a small mark (dot, triangle, square, diamond, star, ring, heart, moon), so colours can be told apart by shape as well.</source>
        <translation>На кожній кольоровій кульці є ще невеликий знак (крапка, трикутник, квадрат, ромб, зірка, кільце, серце, місяць), тож кольори можна розрізняти й за формою.</translation>
    </message>
    <message>
        <source>Special balls</source>
        <translation>Особливі кульки</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Кулька</translation>
    </message>
    <message>
        <source>What it does</source>
        <comment>a ball in the table of special balls</comment>
        <translation>Що вона робить</translation>
    </message>
    <message>
        <source>Fixed ball (with a steel collar and padlock)</source>
        <translation>Нерухома кулька (зі сталевим обідком і замком)</translation>
    </message>
    <message>
        <source>Cannot be moved. It counts as its colour in a line and vanishes with it.</source>
        <translation>Її не можна пересунути. У лінії вона належить до свого кольору й зникає разом із нею.</translation>
    </message>
    <message>
        <source>Plus bomb (glowing &lt;b&gt;+&lt;/b&gt;)</source>
        <translation>Бомба «плюс» (сяйливий &lt;b&gt;+&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Move it like any ball. Where it stops it explodes, clearing itself and the four cells above, below, left and right of it. Scores nothing.</source>
        <translation>Пересувається, як звичайна кулька. Там, де вона зупиняється, вона вибухає й очищає свою клітинку та чотири клітинки згори, знизу, ліворуч і праворуч. Очок не дає.</translation>
    </message>
    <message>
        <source>Cross bomb (glowing &lt;b&gt;&amp;times;&lt;/b&gt;)</source>
        <translation>Бомба «хрестик» (сяйливий &lt;b&gt;&amp;times;&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>As the plus bomb, but it clears the four diagonal neighbours.</source>
        <translation>Як бомба «плюс», але очищає чотири сусідні клітинки по діагоналі.</translation>
    </message>
    <message>
        <source>Blocked cell (stop sign)</source>
        <translation>Заблокована клітинка (знак «стоп»)</translation>
    </message>
    <message>
        <source>No ball can enter it or pass through it. Only a bomb blast clears it.</source>
        <translation>Жодна кулька не може в неї ввійти чи пройти крізь неї. Очистити її може лише вибух бомби.</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Рівні</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Рівень</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Кольори</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Особливості</translation>
    </message>
    <message>
        <source>none: the classic game</source>
        <translation>немає: класична гра</translation>
    </message>
    <message>
        <source>fixed balls and bombs sometimes arrive</source>
        <translation>часом приходять нерухомі кульки й бомби</translation>
    </message>
    <message>
        <source>none</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>fixed balls and bombs arrive more often</source>
        <translation>нерухомі кульки й бомби приходять частіше</translation>
    </message>
    <message>
        <source>one blocked cell on the board</source>
        <translation>одна заблокована клітинка на полі</translation>
    </message>
    <message>
        <source>Each level keeps its own table of the eight best results.</source>
        <translation>Кожен рівень має власну таблицю восьми найкращих результатів.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>One line, by its length:</source>
        <translation>Одна лінія, за її довжиною:</translation>
    </message>
    <message>
        <source>Balls in the line</source>
        <translation>Кульок у лінії</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Several lines at once through the same ball score far more. With &lt;i&gt;S&lt;/i&gt; the sum of the points of the lines on their own:</source>
        <translation>Кілька ліній одразу через ту саму кульку приносять набагато більше. Якщо &lt;i&gt;S&lt;/i&gt; — сума очок за кожну лінію окремо:</translation>
    </message>
    <message>
        <source>Lines at once</source>
        <translation>Ліній одразу</translation>
    </message>
    <message>
        <source>Example: all lines of five</source>
        <translation>Приклад: усі лінії по п&apos;ять кульок</translation>
    </message>
    <message>
        <source>A line of five and a line of six together give 3 &amp;times; 22 &amp;minus; 15 = 51 points. Bomb blasts score nothing. The score stops at 32767.</source>
        <translation>Лінія з п&apos;яти й лінія з шести разом дають 3 &amp;times; 22 &amp;minus; 15 = 51 очко. Вибухи бомб очок не дають. Рахунок зупиняється на 32767.</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Керування</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Елемент</translation>
    </message>
    <message>
        <source>What it does</source>
        <comment>a button or control in the table of controls</comment>
        <translation>Що він робить</translation>
    </message>
    <message>
        <source>&lt;b&gt;New Game&lt;/b&gt;</source>
        <translation>&lt;b&gt;Нова гра&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Starts a new game at the current level.</source>
        <translation>Починає нову гру на поточному рівні.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options&lt;/b&gt;</source>
        <translation>&lt;b&gt;Налаштування&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Opens the options panel over the board: tick a level, background music and sound effects, then press &lt;b&gt;Save&lt;/b&gt;. A new level starts a new game.</source>
        <translation>Відкриває панель налаштувань над полем: позначте рівень, фонову музику й звукові ефекти, потім натисніть &lt;b&gt;Зберегти&lt;/b&gt;. Новий рівень починає нову гру.</translation>
    </message>
    <message>
        <source>&lt;b&gt;High Scores&lt;/b&gt;</source>
        <translation>&lt;b&gt;Рекорди&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows the eight best results of each level. &lt;b&gt;Clear&lt;/b&gt; empties the table shown; &lt;b&gt;Upload&lt;/b&gt; sends new results to the online list.</source>
        <translation>Показує вісім найкращих результатів кожного рівня. &lt;b&gt;Очистити&lt;/b&gt; видаляє всі результати з показаної таблиці; &lt;b&gt;Надіслати&lt;/b&gt; передає нові результати до онлайн-таблиці.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help&lt;/b&gt;</source>
        <translation>&lt;b&gt;Довідка&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows this page.</source>
        <translation>Показує цю сторінку.</translation>
    </message>
    <message>
        <source>Title strip</source>
        <translation>Заголовок вікна</translation>
    </message>
    <message>
        <source>Drag it with the left mouse button to move the window.</source>
        <translation>Перетягніть її лівою кнопкою миші, щоб пересунути вікно.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&amp;ndash;&lt;/b&gt; and &lt;b&gt;&amp;times;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&amp;ndash;&lt;/b&gt; і &lt;b&gt;&amp;times;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Minimise and close the window. With auto-save on, an unfinished game is kept and comes back at the next start.</source>
        <translation>Згортають і закривають вікно. Якщо автозбереження увімкнено, незакінчена гра зберігається й повернеться під час наступного запуску.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавіші</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Клавіша</translation>
    </message>
    <message>
        <source>What it does</source>
        <comment>a key in the table of keys</comment>
        <translation>Що вона робить</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Клавіші зі стрілками</translation>
    </message>
    <message>
        <source>Show a cursor on the board (first on the centre cell) and move it one cell at a time.</source>
        <translation>Показують курсор на полі (спершу на центральній клітинці) і пересувають його по одній клітинці.</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Пробіл або Enter</translation>
    </message>
    <message>
        <source>Do on the cursor&apos;s cell what a click there does: pick up a ball, or send the picked ball there. On a button reached with Tab, press that button.</source>
        <translation>Роблять на клітинці курсора те саме, що й клацання: беруть кульку або надсилають туди взяту кульку. На кнопці, вибраній клавішею Tab, натискають цю кнопку.</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Move between the buttons of a window.</source>
        <translation>Переходить між кнопками вікна.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Start a new game.</source>
        <translation>Починає нову гру.</translation>
    </message>
    <message>
        <source>Show this page.</source>
        <translation>Показує цю сторінку.</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Close the options panel without saving, or close a box.</source>
        <translation>Закриває панель налаштувань без збереження або закриває вікно повідомлення.</translation>
    </message>
    <message>
        <source>Ctrl+Plus, Ctrl+Minus</source>
        <translation>Ctrl+Плюс, Ctrl+Мінус</translation>
    </message>
    <message>
        <source>Make the window two or three times larger, or smaller again. The first start picks the largest size that fits the screen well; the game keeps your choice.</source>
        <translation>Збільшують вікно вдвічі чи втричі або знову зменшують його. Під час першого запуску гра вибирає найбільший розмір, що добре вміщується на екрані; далі вона пам&apos;ятає ваш вибір.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pomavert Help</source>
        <translation>Довідка Pomavert</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Game over!</source>
        <translation>Гру закінчено!</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Введіть ваше ім&apos;я.</translation>
    </message>
    <message>
        <source>Are you sure to clear the high score records of this level?</source>
        <translation>Ви впевнені, що хочете очистити рекорди цього рівня?</translation>
    </message>
    <message>
        <source>Please enter your address.</source>
        <translation>Введіть вашу адресу.</translation>
    </message>
    <message>
        <source>Sorry,can&apos;t open the help file.</source>
        <translation>Вибачте, не вдалося відкрити файл довідки.</translation>
    </message>
    <message>
        <source>1 score was not sent; it will go with the next upload.</source>
        <translation>1 результат не надіслано; його буде надіслано наступного разу.</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were not sent; they will go with the next upload.</source>
        <translation>
            <numerusform>%n результат не надіслано; його буде надіслано наступного разу.</numerusform>
            <numerusform>%n результати не надіслано; їх буде надіслано наступного разу.</numerusform>
            <numerusform>%n результатів не надіслано; їх буде надіслано наступного разу.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your score could not be written to the high score file %1. It is not in the table.</source>
        <translation>Не вдалося записати ваш результат у файл рекордів %1. До таблиці рекордів він не потрапив.</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was cleared.</source>
        <translation>Файл рекордів %1. Таблицю не очищено.</translation>
    </message>
    <message>
        <source>Your game could not be saved in %1.</source>
        <translation>Не вдалося зберегти гру в %1.</translation>
    </message>
    <message>
        <source>The old saved game could not be removed: %1.</source>
        <translation>Не вдалося видалити стару збережену гру: %1.</translation>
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
        <translation>НАСТУПНІ</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Рівень</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музика</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Фонова музика</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Звукові ефекти</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>Support mail</source>
        <translation>Підтримка</translation>
    </message>
    <message>
        <source>A new high score!</source>
        <translation>Новий рекорд!</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Введіть ваше ім&apos;я:</translation>
    </message>
    <message>
        <source>Your result goes into the high score table of this level.</source>
        <translation>Ваш результат потрапить до таблиці рекордів цього рівня.</translation>
    </message>
    <message>
        <source>Your e-mail or web address:</source>
        <translation>Ваш e-mail або адреса сайту:</translation>
    </message>
    <message>
        <source>Sending scores</source>
        <translation>Надсилання результатів</translation>
    </message>
    <message>
        <source>New high scores go to the online list.</source>
        <translation>Нові рекорди потраплять до онлайн-таблиці.</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>Best of eight</source>
        <translation>Вісім найкращих</translation>
    </message>
    <message>
        <source>Level</source>
        <comment>beside the level buttons</comment>
        <translation>Рівень</translation>
    </message>
</context>
<context>
    <name>ReplayFileType</name>
    <message>
        <source>Pomavert replay</source>
        <translation>Запис гри Pomavert</translation>
    </message>
</context>
<context>
    <name>ReplayStrip</name>
    <message>
        <source>Pause (Space)</source>
        <translation>Пауза (Пробіл)</translation>
    </message>
    <message>
        <source>Next move (Right)</source>
        <translation>Наступний хід (→)</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Звичайна швидкість</translation>
    </message>
    <message>
        <source>Four times as fast</source>
        <translation>Учетверо швидше</translation>
    </message>
    <message>
        <source>To the end (End)</source>
        <translation>До кінця (End)</translation>
    </message>
    <message>
        <source>Stop watching (Escape)</source>
        <translation>Завершити перегляд (Esc)</translation>
    </message>
    <message>
        <source>Play (Space)</source>
        <translation>Відтворити (Пробіл)</translation>
    </message>
</context>
<context>
    <name>ScorePages</name>
    <message>
        <source>Pomavert high scores, level {0}</source>
        <translation>Рекорди Pomavert, рівень {0}</translation>
    </message>
    <message>
        <source>Pomavert high scores · level {0}</source>
        <translation>Рекорди Pomavert · рівень {0}</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Рівень</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Період</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Сторінки</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>За весь час</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 днів</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 днів</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сьогодні</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Рейтингові</translation>
    </message>
    <message>
        <source>Replay checked</source>
        <translation>Запис гри перевірено</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ім&apos;я</translation>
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
        <translation>Час</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Запис гри</translation>
    </message>
    <message>
        <source>ranked</source>
        <translation>рейтингова</translation>
    </message>
    <message>
        <source>replay checked</source>
        <translation>запис гри перевірено</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>не перевірено</translation>
    </message>
    <message>
        <source>No ranked scores yet for level {0}{1}.</source>
        <translation>Рейтингових результатів на рівні {0}{1} поки немає.</translation>
    </message>
    <message>
        <source>No verified scores yet for level {0}{1}.</source>
        <translation>Перевірених результатів на рівні {0}{1} поки немає.</translation>
    </message>
    <message>
        <source>No scores yet for level {0}{1}.</source>
        <translation>Результатів на рівні {0}{1} поки немає.</translation>
    </message>
    <message>
        <source>No more scores for level {0}{1}.</source>
        <translation>Більше результатів на рівні {0}{1} немає.</translation>
    </message>
    <message>
        <source> ({0})</source>
        <translation> ({0})</translation>
    </message>
    <message>
        <source>Better</source>
        <translation>Попередні</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Наступні</translation>
    </message>
    <message>
        <source>Page {0}</source>
        <translation>Сторінка {0}</translation>
    </message>
    <message>
        <source>Pomavert replay</source>
        <translation>Запис гри Pomavert</translation>
    </message>
    <message>
        <source>The board</source>
        <translation>Ігрове поле</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Хід назад</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Хід уперед</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>1 move/s</source>
        <translation>1 хід/с</translation>
    </message>
    <message>
        <source>2 moves/s</source>
        <translation>2 ходи/с</translation>
    </message>
    <message>
        <source>5 moves/s</source>
        <translation>5 ходів/с</translation>
    </message>
    <message>
        <source>10 moves/s</source>
        <translation>10 ходів/с</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Завантаження…</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>Download the replay</source>
        <translation>Завантажити запис гри</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Відтворити</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Move {0} / {1}</source>
        <translation>Хід {0} / {1}</translation>
    </message>
    <message>
        <source>Score {0}</source>
        <translation>Очки: {0}</translation>
    </message>
    <message>
        <source>{0} · level {1} · {2} · {3} · {4}</source>
        <translation>{0} · рівень {1} · {2} · {3} · {4}</translation>
    </message>
    <message>
        <source>This replay could not be loaded.</source>
        <translation>Не вдалося завантажити запис гри.</translation>
    </message>
    <message>
        <source>No such replay.</source>
        <translation>Такого запису гри немає.</translation>
    </message>
    <message>
        <source>No such list: {0}.</source>
        <translation>Такого списку немає: {0}.</translation>
    </message>
    <message>
        <source>The score store is not available; try again later.</source>
        <translation>Рекорди зараз недоступні. Спробуйте пізніше.</translation>
    </message>
    <message>
        <source>the query is not properly form-encoded or names a field twice</source>
        <translation>адресу закодовано неправильно або в ній повторено поле</translation>
    </message>
    <message>
        <source>the level is not a whole number from {0} to {1}</source>
        <translation>рівень — не ціле число від {0} до {1}</translation>
    </message>
    <message>
        <source>the period is not all, month, week or day</source>
        <translation>період — не all, month, week чи day</translation>
    </message>
    <message>
        <source>the page is not a whole number from 1 to {0}</source>
        <translation>сторінка — не ціле число від 1 до {0}</translation>
    </message>
    <message>
        <source>show is not ranked, verified or all</source>
        <translation>show — не ranked, не verified і не all</translation>
    </message>
    <message numerus="yes">
        <source>{0} points</source>
        <translation>
            <numerusform>{0} очко</numerusform>
            <numerusform>{0} очки</numerusform>
            <numerusform>{0} очок</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Upload</name>
    <message>
        <source>No score server is set for this installation (ScoreServer in pomavert.ini).</source>
        <translation>Для цієї встановленої гри не задано сервер рекордів (ScoreServer у pomavert.ini).</translation>
    </message>
    <message>
        <source>The upload cannot start: %1.</source>
        <translation>Не вдається почати надсилання: %1.</translation>
    </message>
    <message>
        <source>%1 is not the game&apos;s upload module.</source>
        <translation>%1 не є модулем надсилання результатів цієї гри</translation>
    </message>
    <message>
        <source>%1 is missing from the game&apos;s installation.</source>
        <translation>у встановленій грі немає %1</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was sent.</source>
        <translation>Файл рекордів %1. Нічого не надіслано.</translation>
    </message>
    <message>
        <source>The high score file could not be written (%1). Nothing was sent.</source>
        <translation>Не вдалося записати файл рекордів (%1). Нічого не надіслано.</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>
            <numerusform>%n результат надіслано, але файл рекордів не вдалося записати (%1), тому він і далі позначений як ненадісланий і буде надісланий знову наступного разу.</numerusform>
            <numerusform>%n результати надіслано, але файл рекордів не вдалося записати (%1), тому вони й далі позначені як ненадіслані й будуть надіслані знову наступного разу.</numerusform>
            <numerusform>%n результатів надіслано, але файл рекордів не вдалося записати (%1), тому вони й далі позначені як ненадіслані й будуть надіслані знову наступного разу.</numerusform>
        </translation>
    </message>
    <message>
        <source>The score server &quot;%1&quot; set in pomavert.ini is not a valid http or https address.</source>
        <translation>Сервер рекордів «%1», заданий у pomavert.ini, не є правильною адресою http або https.</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 секунду</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунду</numerusform>
            <numerusform>%n секунди</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 хвилину</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n хвилину</numerusform>
            <numerusform>%n хвилини</numerusform>
            <numerusform>%n хвилин</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 годину</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n годину</numerusform>
            <numerusform>%n години</numerusform>
            <numerusform>%n годин</numerusform>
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
            <numerusform>%n дні</numerusform>
            <numerusform>%n днів</numerusform>
        </translation>
    </message>
    <message>
        <source>1 score was sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>1 результат надіслано, але файл рекордів не вдалося записати (%1), тому він і далі позначений як ненадісланий і буде надісланий знову наступного разу.</translation>
    </message>
    <message>
        <source>The score server is taking too many uploads just now (%1).</source>
        <translation>Сервер рекордів зараз перевантажений надсиланнями (%1).</translation>
    </message>
    <message>
        <source>The score server gave up waiting for the upload (%1).</source>
        <translation>Сервер рекордів не дочекався надсилання (%1).</translation>
    </message>
    <message>
        <source>The score server could not take the upload just now (%1).</source>
        <translation>Сервер рекордів зараз не може прийняти надсилання (%1).</translation>
    </message>
    <message>
        <source>The score server sent the upload on to another place (%1), which is not given the scores.</source>
        <translation>Сервер рекордів переспрямував надсилання в інше місце, куди результати не передаються (%1).</translation>
    </message>
    <message>
        <source>The score server did not take the upload (%1).</source>
        <translation>Сервер рекордів не прийняв надсилання (%1).</translation>
    </message>
    <message>
        <source>It asks to wait %1 before trying again.</source>
        <translation>Сервер просить зачекати %1, перш ніж спробувати знову.</translation>
    </message>
    <message>
        <source>The score server did not answer within %1 seconds.</source>
        <translation>Сервер рекордів не відповів за %1 с.</translation>
    </message>
    <message>
        <source>The score server could not be reached: %1</source>
        <translation>Не вдається зв&apos;язатися із сервером рекордів: %1</translation>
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
        <translation>Рейтингові ігри: сервер рекордів роздає кульки в кожній новій грі, а рекорди онлайн позначають її результат як рейтинговий.</translation>
    </message>
    <message>
        <source>Ranked game: the score server deals the balls</source>
        <translation>Рейтингова гра: кульки роздає сервер рекордів</translation>
    </message>
    <message>
        <source>The score server could not deal this game: it goes on unranked.</source>
        <translation>Сервер рекордів не зміг роздати цю гру: вона триває поза рейтингом.</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Рекорд:</translation>
    </message>
    <message>
        <source>The game&apos;s pictures cannot be read.</source>
        <translation>Не вдається прочитати зображення гри.</translation>
    </message>
    <message>
        <source>Can&apos;t read the ball pictures %1</source>
        <translation>Не вдається прочитати зображення кульок: %1</translation>
    </message>
</context>
<context>
    <name>frmTopList</name>
    <message>
        <source>Save the replay</source>
        <translation>Зберегти запис гри</translation>
    </message>
    <message>
        <source>Pomavert replays (*.pomavert-replay)</source>
        <translation>Записи ігор Pomavert (*.pomavert-replay)</translation>
    </message>
    <message>
        <source>High Score Online</source>
        <translation>Рекорди онлайн</translation>
    </message>
    <message>
        <source>Watch the replay</source>
        <translation>Дивитися запис гри</translation>
    </message>
    <message>
        <source>Save the replay as...</source>
        <translation>Зберегти запис гри як…</translation>
    </message>
    <message>
        <source>This record has no replay to watch.</source>
        <translation>Цей рекорд не має запису гри.</translation>
    </message>
</context>
<context>
    <name>ReplayTexts</name>
    <message>
        <source>the file does not exist</source>
        <translation>такого файлу немає</translation>
    </message>
    <message>
        <source>the game may not open the file</source>
        <translation>гра не має прав на відкриття файлу</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>це тека, а не файл</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заповнений</translation>
    </message>
    <message>
        <source>the disk cannot be written to</source>
        <translation>на диск не можна записувати</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>система повідомляє: %1</translation>
    </message>
    <message>
        <source>the file is far larger than any replay</source>
        <translation>файл набагато більший за будь-який запис гри</translation>
    </message>
    <message>
        <source>the file is not a Pomavert replay</source>
        <translation>файл не є записом гри Pomavert</translation>
    </message>
    <message>
        <source>it was recorded by another version of the game (replay version %1)</source>
        <translation>його записала інша версія гри (версія запису %1)</translation>
    </message>
    <message>
        <source>the file is damaged or cut short</source>
        <translation>файл пошкоджений або обрізаний</translation>
    </message>
    <message>
        <source>move %1: the ball is moved onto itself</source>
        <translation>хід %1: кульку переміщено на її ж клітинку</translation>
    </message>
    <message>
        <source>move %1: there is no ball on the starting cell</source>
        <translation>хід %1: на початковій клітинці немає кульки</translation>
    </message>
    <message>
        <source>move %1: the blocked cell cannot move</source>
        <translation>хід %1: заблоковану клітинку не можна пересунути</translation>
    </message>
    <message>
        <source>move %1: a fixed ball cannot move</source>
        <translation>хід %1: нерухому кульку не можна пересунути</translation>
    </message>
    <message>
        <source>move %1: the target is the blocked cell</source>
        <translation>хід %1: ціль — заблокована клітинка</translation>
    </message>
    <message>
        <source>move %1: the target cell is not empty</source>
        <translation>хід %1: цільова клітинка не порожня</translation>
    </message>
    <message>
        <source>move %1: no path reaches the target</source>
        <translation>хід %1: жоден шлях не веде до цілі</translation>
    </message>
    <message>
        <source>the balls it holds are not the ones its game brought</source>
        <translation>кульки в ньому не ті, що з&apos;явилися в його грі</translation>
    </message>
    <message>
        <source>it ends a game that is not over</source>
        <translation>він завершує гру, яка ще не закінчилася</translation>
    </message>
    <message>
        <source>it goes on after its game is over</source>
        <translation>він триває після кінця гри</translation>
    </message>
    <message>
        <source>This replay cannot be watched: %1.</source>
        <translation>Цей запис гри не можна переглянути: %1.</translation>
    </message>
    <message>
        <source>The replay could not be saved: %1.</source>
        <translation>Не вдалося зберегти запис гри: %1.</translation>
    </message>
</context>
</TS>
