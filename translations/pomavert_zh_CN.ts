<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>Build lines of five balls of one colour on a 9 x 9 board</source>
        <translation>在 9×9 棋盘上把五个同色的球连成一行</translation>
    </message>
    <message>
        <source>Pomavert is a puzzle game on a 9 x 9 board. Select a ball and click an empty cell: the ball travels there along a path of free cells. Five or more balls of one colour in a row, a column or a diagonal vanish and score; any other move brings three new balls, whose colours are shown in advance. The game ends when the board is full.</source>
        <translation>Pomavert 是一款在 9×9 棋盘上进行的益智游戏。选中一个球，再点击一个空格：球会沿着由空格组成的路径移动过去。同色的五个或更多球在横行、竖列或斜线上连成一线就会消除并得分；其他任何一步都会带来三个新球，它们的颜色会提前显示。棋盘摆满时游戏结束。</translation>
    </message>
    <message>
        <source>Five levels add colours, fixed balls that cannot be moved, bombs that blast their neighbours and a blocked cell. The game keeps a table of the eight best results of every level, saves an unfinished game on exit and plays its own music and sounds.</source>
        <translation>五个级别依次加入更多颜色、无法移动的固定球、炸开周围球的炸弹和一个被封住的格子。游戏为每个级别保存前八名的高分榜，退出时保存未完成的游戏，并播放自己的音乐和音效。</translation>
    </message>
    <message>
        <source>A game in progress on level 4, with a fixed ball and a bomb on the board</source>
        <translation>级别 4 的游戏画面，棋盘上有一个固定球和一颗炸弹</translation>
    </message>
    <message>
        <source>The first release for the Linux desktop: installs for all users and keeps each player&apos;s settings, saved game and high scores in their own folder.</source>
        <translation>面向 Linux 桌面的首个版本：为所有用户安装，并把每位玩家的设置、存档和高分榜保存在各自的文件夹中。</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>New Game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>高分榜</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小化</translation>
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
        <translation>用法：pomavert [--folder DIR] [--replay FILE | FILE]
Pomavert 是一款在 9×9 棋盘上把五个同色球连成一线的益智游戏。

  --folder DIR   运行安装在 DIR 中的游戏（使用其中的 Image/、Sounds/ 和 data/）
  --replay FILE  观看 FILE（.pomavert-replay 文件）中录制的游戏；
                 只给出 FILE 时也同样播放
  -h, --help     显示本帮助并退出
  --version      显示版本并退出
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Lines of Five</source>
        <translation>五子连珠</translation>
    </message>
    <message>
        <source>Move balls on a 9 x 9 board to build lines of five of one colour</source>
        <translation>在 9×9 棋盘上移动彩球，把五个同色的球连成一行</translation>
    </message>
    <message>
        <source>lines;balls;puzzle;colour;board;</source>
        <translation>连线;彩球;益智;颜色;棋盘;</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Pomavert is a puzzle game on a board of 9 by 9 cells. Move the balls so that five or more of one colour stand in a line; the line vanishes and you score. Every move that makes no line brings three new balls. Keep the board from filling up for as long as you can.</source>
        <translation>Pomavert 是一款在 9×9 格棋盘上进行的益智游戏。移动彩球，让五个或更多同色的球连成一线：这条线会消除，你就能得分。每走一步，如果没有连成线，就会新来三个球。要尽可能久地不让棋盘被填满。</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>玩法</translation>
    </message>
    <message>
        <source>Click a ball to pick it up: it starts to jump. Click another ball to pick that one instead.</source>
        <translation>点击一个球把它选中：它会开始跳动。点击另一个球，就会改选那个球。</translation>
    </message>
    <message>
        <source>Click an empty cell. If a path of empty cells leads there (up, down, left and right; not diagonally), the ball rolls to it. If there is no path, nothing happens.</source>
        <translation>点击一个空格。如果有一条由空格组成的路径通到那里（上、下、左、右，不能斜走），球就会滚过去。没有路径时什么也不会发生。</translation>
    </message>
    <message>
        <source>If the ball completes a straight line of five or more balls of its colour (across, down or on either diagonal), the line vanishes and its points are added to your score.</source>
        <translation>如果这个球让五个或更多同色球连成一条直线（横向、竖向或任一斜向），这条线就会消除，它的分数会加到你的得分上。</translation>
    </message>
    <message>
        <source>If it completes no line, three new balls arrive on random empty cells. Their colours are shown in advance under &lt;b&gt;NEXT&lt;/b&gt;. A new ball can complete a line too, and scores for you.</source>
        <translation>如果没有连成线，就会有三个新球落在随机的空格上。它们的颜色会提前显示在&lt;b&gt;下一组&lt;/b&gt;下面。新球也可能连成一线，分数同样归你。</translation>
    </message>
    <message>
        <source>The game ends when there is no room left for new balls. If your score earns a place among the eight best of the level, you are asked for your name.</source>
        <translation>当棋盘上再也放不下新球时，游戏结束。如果你的得分能进入本级别前八名，游戏会请你输入名字。</translation>
    </message>
    <message>
        <source>Every colour ball also carries a small mark (dot, triangle, square, diamond, star, ring, heart, moon), so colours can be told apart by shape as well.</source>
        <translation>每个彩球上还有一个小记号（圆点、三角、方块、菱形、星星、圆环、心形、月亮），所以也可以靠形状分辨颜色。</translation>
    </message>
    <message>
        <source>Special balls</source>
        <translation>特殊的球</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>球</translation>
    </message>
    <message>
        <source>What it does</source>
        <comment>a ball in the table of special balls</comment>
        <translation>作用</translation>
    </message>
    <message>
        <source>Fixed ball (with a steel collar and padlock)</source>
        <translation>固定球（带钢圈和挂锁）</translation>
    </message>
    <message>
        <source>Cannot be moved. It counts as its colour in a line and vanishes with it.</source>
        <translation>不能移动。在一条线里它算作自己的颜色，并随这条线一起消除。</translation>
    </message>
    <message>
        <source>Plus bomb (glowing &lt;b&gt;+&lt;/b&gt;)</source>
        <translation>十字炸弹（发光的 &lt;b&gt;+&lt;/b&gt;）</translation>
    </message>
    <message>
        <source>Move it like any ball. Where it stops it explodes, clearing itself and the four cells above, below, left and right of it. Scores nothing.</source>
        <translation>像普通的球一样移动。停下的地方就会爆炸，清除自己所在的格子以及上、下、左、右四个格子。不得分。</translation>
    </message>
    <message>
        <source>Cross bomb (glowing &lt;b&gt;&amp;times;&lt;/b&gt;)</source>
        <translation>斜十字炸弹（发光的 &lt;b&gt;&amp;times;&lt;/b&gt;）</translation>
    </message>
    <message>
        <source>As the plus bomb, but it clears the four diagonal neighbours.</source>
        <translation>和十字炸弹一样，但清除的是斜向相邻的四个格子。</translation>
    </message>
    <message>
        <source>Blocked cell (stop sign)</source>
        <translation>封住的格子（停止标志）</translation>
    </message>
    <message>
        <source>No ball can enter it or pass through it. Only a bomb blast clears it.</source>
        <translation>任何球都不能进入或穿过它。只有炸弹的爆炸能清除它。</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>颜色数</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>额外内容</translation>
    </message>
    <message>
        <source>none: the classic game</source>
        <translation>无：经典玩法</translation>
    </message>
    <message>
        <source>fixed balls and bombs sometimes arrive</source>
        <translation>有时会出现固定球和炸弹</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>fixed balls and bombs arrive more often</source>
        <translation>固定球和炸弹出现得更频繁</translation>
    </message>
    <message>
        <source>one blocked cell on the board</source>
        <translation>棋盘上有一个封住的格子</translation>
    </message>
    <message>
        <source>Each level keeps its own table of the eight best results.</source>
        <translation>每个级别都有自己的前八名高分榜。</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>计分</translation>
    </message>
    <message>
        <source>One line, by its length:</source>
        <translation>一条线按长度计分：</translation>
    </message>
    <message>
        <source>Balls in the line</source>
        <translation>线上的球数</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>分数</translation>
    </message>
    <message>
        <source>Several lines at once through the same ball score far more. With &lt;i&gt;S&lt;/i&gt; the sum of the points of the lines on their own:</source>
        <translation>经过同一个球同时连成多条线，得分会高得多。设 &lt;i&gt;S&lt;/i&gt; 为各条线单独计算的分数之和：</translation>
    </message>
    <message>
        <source>Lines at once</source>
        <translation>同时连成的线数</translation>
    </message>
    <message>
        <source>Example: all lines of five</source>
        <translation>示例：全是五球线</translation>
    </message>
    <message>
        <source>A line of five and a line of six together give 3 &amp;times; 22 &amp;minus; 15 = 51 points. Bomb blasts score nothing. The score stops at 32767.</source>
        <translation>一条五球线和一条六球线同时消除，得 3 &amp;times; 22 &amp;minus; 15 = 51 分。炸弹爆炸不得分。得分最高到 32767 为止。</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控件</translation>
    </message>
    <message>
        <source>What it does</source>
        <comment>a button or control in the table of controls</comment>
        <translation>作用</translation>
    </message>
    <message>
        <source>&lt;b&gt;New Game&lt;/b&gt;</source>
        <translation>&lt;b&gt;新游戏&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Starts a new game at the current level.</source>
        <translation>在当前级别开始一局新游戏。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options&lt;/b&gt;</source>
        <translation>&lt;b&gt;选项&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Opens the options panel over the board: tick a level, background music and sound effects, then press &lt;b&gt;Save&lt;/b&gt;. A new level starts a new game.</source>
        <translation>在棋盘上方打开选项面板：勾选级别、背景音乐和音效，然后按&lt;b&gt;保存&lt;/b&gt;。换了级别会开始一局新游戏。</translation>
    </message>
    <message>
        <source>&lt;b&gt;High Scores&lt;/b&gt;</source>
        <translation>&lt;b&gt;高分榜&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows the eight best results of each level. &lt;b&gt;Clear&lt;/b&gt; empties the table shown; &lt;b&gt;Upload&lt;/b&gt; sends new results to the online list.</source>
        <translation>显示每个级别的前八名成绩。&lt;b&gt;清除&lt;/b&gt;会清空当前显示的榜单；&lt;b&gt;上传&lt;/b&gt;会把新成绩发送到在线高分榜。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help&lt;/b&gt;</source>
        <translation>&lt;b&gt;帮助&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows this page.</source>
        <translation>显示本页。</translation>
    </message>
    <message>
        <source>Title strip</source>
        <translation>标题栏</translation>
    </message>
    <message>
        <source>Drag it with the left mouse button to move the window.</source>
        <translation>按住鼠标左键拖动它，可以移动窗口。</translation>
    </message>
    <message>
        <source>&lt;b&gt;&amp;ndash;&lt;/b&gt; and &lt;b&gt;&amp;times;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&amp;ndash;&lt;/b&gt; 和 &lt;b&gt;&amp;times;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Minimise and close the window. With auto-save on, an unfinished game is kept and comes back at the next start.</source>
        <translation>最小化和关闭窗口。打开自动保存时，未完成的游戏会被保留，下次启动时继续。</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>What it does</source>
        <comment>a key in the table of keys</comment>
        <translation>作用</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>方向键</translation>
    </message>
    <message>
        <source>Show a cursor on the board (first on the centre cell) and move it one cell at a time.</source>
        <translation>在棋盘上显示光标（一开始在中央格子）并逐格移动它。</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>空格键或回车键</translation>
    </message>
    <message>
        <source>Do on the cursor&apos;s cell what a click there does: pick up a ball, or send the picked ball there. On a button reached with Tab, press that button.</source>
        <translation>在光标所在的格子上做与点击相同的事：选中一个球，或把已选中的球送到那里。如果用 Tab 键选中了某个按钮，则按下该按钮。</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Move between the buttons of a window.</source>
        <translation>在窗口的按钮之间切换。</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Start a new game.</source>
        <translation>开始一局新游戏。</translation>
    </message>
    <message>
        <source>Show this page.</source>
        <translation>显示本页。</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Close the options panel without saving, or close a box.</source>
        <translation>不保存并关闭选项面板，或关闭提示框。</translation>
    </message>
    <message>
        <source>Ctrl+Plus, Ctrl+Minus</source>
        <translation>Ctrl+加号、Ctrl+减号</translation>
    </message>
    <message>
        <source>Make the window two or three times larger, or smaller again. The first start picks the largest size that fits the screen well; the game keeps your choice.</source>
        <translation>把窗口放大到两倍或三倍，或再缩小。第一次启动时，游戏会选择屏幕能舒适容纳的最大尺寸；之后会记住你的选择。</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pomavert Help</source>
        <translation>Pomavert 帮助</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Game over!</source>
        <translation>游戏结束！</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>请输入你的名字。</translation>
    </message>
    <message>
        <source>Are you sure to clear the high score records of this level?</source>
        <translation>确定要清除本级别的高分记录吗？</translation>
    </message>
    <message>
        <source>Please enter your address.</source>
        <translation>请输入你的地址。</translation>
    </message>
    <message>
        <source>Sorry,can&apos;t open the help file.</source>
        <translation>抱歉，无法打开帮助文件。</translation>
    </message>
    <message>
        <source>1 score was not sent; it will go with the next upload.</source>
        <translation>有 1 个分数未发送，将在下次上传时一起发送。</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were not sent; they will go with the next upload.</source>
        <translation>
            <numerusform>有 %n 个分数未发送，将在下次上传时一起发送。</numerusform>
        </translation>
    </message>
    <message>
        <source>Your score could not be written to the high score file %1. It is not in the table.</source>
        <translation>无法将你的分数写入高分文件 %1。该分数没有记入榜单。</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was cleared.</source>
        <translation>高分文件 %1。没有清除任何记录。</translation>
    </message>
    <message>
        <source>Your game could not be saved in %1.</source>
        <translation>无法将游戏保存到 %1。</translation>
    </message>
    <message>
        <source>The old saved game could not be removed: %1.</source>
        <translation>无法删除旧的存档：%1。</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>SCORE</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>下一组</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>背景音乐</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Support mail</source>
        <translation>技术支持</translation>
    </message>
    <message>
        <source>A new high score!</source>
        <translation>新纪录！</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>请输入你的名字：</translation>
    </message>
    <message>
        <source>Your result goes into the high score table of this level.</source>
        <translation>你的成绩将记入本级别的高分榜。</translation>
    </message>
    <message>
        <source>Your e-mail or web address:</source>
        <translation>你的邮箱或网址：</translation>
    </message>
    <message>
        <source>Sending scores</source>
        <translation>正在发送分数</translation>
    </message>
    <message>
        <source>New high scores go to the online list.</source>
        <translation>新的高分将上传到在线高分榜。</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>高分榜</translation>
    </message>
    <message>
        <source>Best of eight</source>
        <translation>前八名</translation>
    </message>
    <message>
        <source>Level</source>
        <comment>beside the level buttons</comment>
        <translation>级别</translation>
    </message>
</context>
<context>
    <name>ReplayFileType</name>
    <message>
        <source>Pomavert replay</source>
        <translation>Pomavert 回放</translation>
    </message>
</context>
<context>
    <name>ReplayStrip</name>
    <message>
        <source>Pause (Space)</source>
        <translation>暂停（空格）</translation>
    </message>
    <message>
        <source>Next move (Right)</source>
        <translation>下一步（右方向键）</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>正常速度</translation>
    </message>
    <message>
        <source>Four times as fast</source>
        <translation>四倍速</translation>
    </message>
    <message>
        <source>To the end (End)</source>
        <translation>跳到结尾（End）</translation>
    </message>
    <message>
        <source>Stop watching (Escape)</source>
        <translation>停止观看（Esc）</translation>
    </message>
    <message>
        <source>Play (Space)</source>
        <translation>播放（空格）</translation>
    </message>
</context>
<context>
    <name>ScorePages</name>
    <message>
        <source>Pomavert high scores, level {0}</source>
        <translation>Pomavert 高分榜，级别 {0}</translation>
    </message>
    <message>
        <source>Pomavert high scores · level {0}</source>
        <translation>Pomavert 高分榜 · 级别 {0}</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>时间范围</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>条目</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>页码</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>总榜</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 天</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 天</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>排位赛</translation>
    </message>
    <message>
        <source>Replay checked</source>
        <translation>回放已验证</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>用时</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>ranked</source>
        <translation>排位赛</translation>
    </message>
    <message>
        <source>replay checked</source>
        <translation>回放已验证</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>未验证</translation>
    </message>
    <message>
        <source>No ranked scores yet for level {0}{1}.</source>
        <translation>级别 {0}{1}还没有排位赛得分。</translation>
    </message>
    <message>
        <source>No verified scores yet for level {0}{1}.</source>
        <translation>级别 {0}{1}还没有经过验证的得分。</translation>
    </message>
    <message>
        <source>No scores yet for level {0}{1}.</source>
        <translation>级别 {0}{1}还没有得分。</translation>
    </message>
    <message>
        <source>No more scores for level {0}{1}.</source>
        <translation>级别 {0}{1}没有更多得分了。</translation>
    </message>
    <message>
        <source> ({0})</source>
        <translation>（{0}）</translation>
    </message>
    <message>
        <source>Better</source>
        <translation>更高分</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Page {0}</source>
        <translation>第 {0} 页</translation>
    </message>
    <message>
        <source>Pomavert replay</source>
        <translation>Pomavert 回放</translation>
    </message>
    <message>
        <source>The board</source>
        <translation>棋盘</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>后退一步</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>前进一步</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>1 move/s</source>
        <translation>每秒 1 步</translation>
    </message>
    <message>
        <source>2 moves/s</source>
        <translation>每秒 2 步</translation>
    </message>
    <message>
        <source>5 moves/s</source>
        <translation>每秒 5 步</translation>
    </message>
    <message>
        <source>10 moves/s</source>
        <translation>每秒 10 步</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>加载中…</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>高分榜</translation>
    </message>
    <message>
        <source>Download the replay</source>
        <translation>下载回放</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Move {0} / {1}</source>
        <translation>第 {0} 步 / 共 {1} 步</translation>
    </message>
    <message>
        <source>Score {0}</source>
        <translation>得分：{0}</translation>
    </message>
    <message>
        <source>{0} · level {1} · {2} · {3} · {4}</source>
        <translation>{0} · 级别 {1} · {2} · {3} · {4}</translation>
    </message>
    <message>
        <source>This replay could not be loaded.</source>
        <translation>无法加载此回放。</translation>
    </message>
    <message>
        <source>No such replay.</source>
        <translation>没有这个回放。</translation>
    </message>
    <message>
        <source>No such list: {0}.</source>
        <translation>没有这个榜单：{0}。</translation>
    </message>
    <message>
        <source>The score store is not available; try again later.</source>
        <translation>高分榜暂时无法使用，请稍后再试。</translation>
    </message>
    <message>
        <source>the query is not properly form-encoded or names a field twice</source>
        <translation>地址编码不正确或有重复的字段</translation>
    </message>
    <message>
        <source>the level is not a whole number from {0} to {1}</source>
        <translation>级别不是 {0} 到 {1} 之间的整数</translation>
    </message>
    <message>
        <source>the period is not all, month, week or day</source>
        <translation>时间范围不是 all、month、week 或 day</translation>
    </message>
    <message>
        <source>the page is not a whole number from 1 to {0}</source>
        <translation>页码不是 1 到 {0} 之间的整数</translation>
    </message>
    <message>
        <source>show is not ranked, verified or all</source>
        <translation>show 不是 ranked、verified 或 all</translation>
    </message>
    <message numerus="yes">
        <source>{0} points</source>
        <translation>
            <numerusform>{0} 分</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Upload</name>
    <message>
        <source>No score server is set for this installation (ScoreServer in pomavert.ini).</source>
        <translation>本游戏安装未设置分数服务器（pomavert.ini 中的 ScoreServer）。</translation>
    </message>
    <message>
        <source>The upload cannot start: %1.</source>
        <translation>无法开始上传：%1。</translation>
    </message>
    <message>
        <source>%1 is not the game&apos;s upload module.</source>
        <translation>%1 不是本游戏的上传模块</translation>
    </message>
    <message>
        <source>%1 is missing from the game&apos;s installation.</source>
        <translation>游戏安装中缺少 %1</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was sent.</source>
        <translation>高分文件 %1。没有发送任何内容。</translation>
    </message>
    <message>
        <source>The high score file could not be written (%1). Nothing was sent.</source>
        <translation>无法写入高分文件（%1）。没有发送任何内容。</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>
            <numerusform>已发送 %n 个分数，但无法写入高分文件（%1），因此它们仍标记为未发送，将在下次上传时再次发送。</numerusform>
        </translation>
    </message>
    <message>
        <source>The score server &quot;%1&quot; set in pomavert.ini is not a valid http or https address.</source>
        <translation>pomavert.ini 中设置的分数服务器“%1”不是有效的 http 或 https 地址。</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 秒</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 分钟</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 小时</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n 小时</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 天</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message>
        <source>1 score was sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>已发送 1 个分数，但无法写入高分文件（%1），因此它仍标记为未发送，将在下次上传时再次发送。</translation>
    </message>
    <message>
        <source>The score server is taking too many uploads just now (%1).</source>
        <translation>分数服务器当前收到的上传过多（%1）。</translation>
    </message>
    <message>
        <source>The score server gave up waiting for the upload (%1).</source>
        <translation>分数服务器等待上传超时（%1）。</translation>
    </message>
    <message>
        <source>The score server could not take the upload just now (%1).</source>
        <translation>分数服务器暂时无法接收上传（%1）。</translation>
    </message>
    <message>
        <source>The score server sent the upload on to another place (%1), which is not given the scores.</source>
        <translation>分数服务器将上传转到了其他地址，分数不会发送到那里（%1）。</translation>
    </message>
    <message>
        <source>The score server did not take the upload (%1).</source>
        <translation>分数服务器没有接收上传（%1）。</translation>
    </message>
    <message>
        <source>It asks to wait %1 before trying again.</source>
        <translation>服务器要求等待 %1 后再重试。</translation>
    </message>
    <message>
        <source>The score server did not answer within %1 seconds.</source>
        <translation>分数服务器在 %1 秒内没有响应。</translation>
    </message>
    <message>
        <source>The score server could not be reached: %1</source>
        <translation>无法连接分数服务器：%1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Ranked</source>
        <translation>排位</translation>
    </message>
    <message>
        <source>Ranked games: the score server deals the balls of each new game, and the online list marks its score as ranked.</source>
        <translation>排位游戏：分数服务器为每局新游戏发球，在线高分榜将其分数标为排位成绩。</translation>
    </message>
    <message>
        <source>Ranked game: the score server deals the balls</source>
        <translation>排位游戏：由分数服务器发球</translation>
    </message>
    <message>
        <source>The score server could not deal this game: it goes on unranked.</source>
        <translation>分数服务器无法为本局发球：本局继续进行，不计排位。</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>最高：</translation>
    </message>
    <message>
        <source>The game&apos;s pictures cannot be read.</source>
        <translation>无法读取游戏的图片。</translation>
    </message>
    <message>
        <source>Can&apos;t read the ball pictures %1</source>
        <translation>无法读取彩球图片：%1</translation>
    </message>
</context>
<context>
    <name>frmTopList</name>
    <message>
        <source>Save the replay</source>
        <translation>保存回放</translation>
    </message>
    <message>
        <source>Pomavert replays (*.pomavert-replay)</source>
        <translation>Pomavert 回放 (*.pomavert-replay)</translation>
    </message>
    <message>
        <source>High Score Online</source>
        <translation>在线高分榜</translation>
    </message>
    <message>
        <source>Watch the replay</source>
        <translation>观看回放</translation>
    </message>
    <message>
        <source>Save the replay as...</source>
        <translation>将回放另存为…</translation>
    </message>
    <message>
        <source>This record has no replay to watch.</source>
        <translation>此记录没有可观看的回放。</translation>
    </message>
</context>
<context>
    <name>ReplayTexts</name>
    <message>
        <source>the file does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>the game may not open the file</source>
        <translation>游戏没有打开该文件的权限</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>这是文件夹，不是文件</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>the disk cannot be written to</source>
        <translation>磁盘无法写入</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>系统报告：%1</translation>
    </message>
    <message>
        <source>the file is far larger than any replay</source>
        <translation>该文件远大于任何回放</translation>
    </message>
    <message>
        <source>the file is not a Pomavert replay</source>
        <translation>该文件不是 Pomavert 的回放</translation>
    </message>
    <message>
        <source>it was recorded by another version of the game (replay version %1)</source>
        <translation>它由其他版本的游戏录制（回放版本 %1）</translation>
    </message>
    <message>
        <source>the file is damaged or cut short</source>
        <translation>文件已损坏或不完整</translation>
    </message>
    <message>
        <source>move %1: the ball is moved onto itself</source>
        <translation>第 %1 步：球被移到了自己所在的格子</translation>
    </message>
    <message>
        <source>move %1: there is no ball on the starting cell</source>
        <translation>第 %1 步：起始格子上没有球</translation>
    </message>
    <message>
        <source>move %1: the blocked cell cannot move</source>
        <translation>第 %1 步：封住的格子不能移动</translation>
    </message>
    <message>
        <source>move %1: a fixed ball cannot move</source>
        <translation>第 %1 步：固定球不能移动</translation>
    </message>
    <message>
        <source>move %1: the target is the blocked cell</source>
        <translation>第 %1 步：目标是封住的格子</translation>
    </message>
    <message>
        <source>move %1: the target cell is not empty</source>
        <translation>第 %1 步：目标格子不是空的</translation>
    </message>
    <message>
        <source>move %1: no path reaches the target</source>
        <translation>第 %1 步：没有路径能到达目标</translation>
    </message>
    <message>
        <source>the balls it holds are not the ones its game brought</source>
        <translation>其中的球与这局游戏出现的球不一致</translation>
    </message>
    <message>
        <source>it ends a game that is not over</source>
        <translation>它结束了一局尚未结束的游戏</translation>
    </message>
    <message>
        <source>it goes on after its game is over</source>
        <translation>游戏结束后它仍在继续</translation>
    </message>
    <message>
        <source>This replay cannot be watched: %1.</source>
        <translation>无法观看此回放：%1。</translation>
    </message>
    <message>
        <source>The replay could not be saved: %1.</source>
        <translation>无法保存回放：%1。</translation>
    </message>
</context>
</TS>
