<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>Build lines of five balls of one colour on a 9 x 9 board</source>
        <translation>9×9 の盤で同じ色の玉を5つ並べるパズル</translation>
    </message>
    <message>
        <source>Pomavert is a puzzle game on a 9 x 9 board. Select a ball and click an empty cell: the ball travels there along a path of free cells. Five or more balls of one colour in a row, a column or a diagonal vanish and score; any other move brings three new balls, whose colours are shown in advance. The game ends when the board is full.</source>
        <translation>Pomavert は 9×9 の盤で遊ぶパズルゲームです。玉を選んで空いているマスをクリックすると、玉は空いたマスを通ってそこへ移動します。同じ色の玉が縦・横・斜めに5つ以上並ぶと、消えて得点になります。それ以外の手では新しい玉が3つ現れます。その色は前もって表示されます。盤が埋まるとゲームオーバーです。</translation>
    </message>
    <message>
        <source>Five levels add colours, fixed balls that cannot be moved, bombs that blast their neighbours and a blocked cell. The game keeps a table of the eight best results of every level, saves an unfinished game on exit and plays its own music and sounds.</source>
        <translation>5つのレベルでは、色が増えるほか、動かせない固定玉、周りの玉を吹き飛ばす爆弾、ふさがれたマスが加わります。レベルごとに上位8件のハイスコアを記録し、終了時には途中のゲームを保存します。音楽と効果音もゲーム独自のものです。</translation>
    </message>
    <message>
        <source>A game in progress on level 4, with a fixed ball and a bomb on the board</source>
        <translation>レベル 4 のプレイ画面。盤に固定玉と爆弾があります</translation>
    </message>
    <message>
        <source>The first release for the Linux desktop: installs for all users and keeps each player&apos;s settings, saved game and high scores in their own folder.</source>
        <translation>Linux デスクトップ向けの最初のリリースです。全ユーザー向けにインストールされ、各プレイヤーの設定、保存したゲーム、ハイスコアをそれぞれのフォルダーに保存します。</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>New Game</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>ハイスコア</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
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
        <translation>使い方：pomavert [--folder DIR] [--replay FILE | FILE]
Pomavert は、9×9 の盤で同じ色の玉を5つ並べるパズルです。

  --folder DIR   DIR にインストールされたゲーム（Image/、Sounds/、data/）で遊ぶ
  --replay FILE  FILE（.pomavert-replay ファイル）に記録されたゲームを再生する
                 FILE だけを指定しても同じように再生します
  -h, --help     このヘルプを表示して終了
  --version      バージョンを表示して終了
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Lines of Five</source>
        <translation>5つ並べパズル</translation>
    </message>
    <message>
        <source>Move balls on a 9 x 9 board to build lines of five of one colour</source>
        <translation>9×9 の盤で玉を動かし、同じ色の玉を5つ並べて消すパズル</translation>
    </message>
    <message>
        <source>lines;balls;puzzle;colour;board;</source>
        <translation>ライン;玉;ボール;パズル;色;盤;</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Pomavert is a puzzle game on a board of 9 by 9 cells. Move the balls so that five or more of one colour stand in a line; the line vanishes and you score. Every move that makes no line brings three new balls. Keep the board from filling up for as long as you can.</source>
        <translation>Pomavert は 9×9 マスの盤で遊ぶパズルゲームです。同じ色の玉を5つ以上一列に並べるように動かしましょう。並んだ列は消えて得点になります。列ができなかった手のあとには、新しい玉が3つやって来ます。盤が埋まらないように、できるだけ長く粘りましょう。</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>Click a ball to pick it up: it starts to jump. Click another ball to pick that one instead.</source>
        <translation>玉をクリックすると選択され、跳ねはじめます。別の玉をクリックすると、そちらを選び直せます。</translation>
    </message>
    <message>
        <source>Click an empty cell. If a path of empty cells leads there (up, down, left and right; not diagonally), the ball rolls to it. If there is no path, nothing happens.</source>
        <translation>空いているマスをクリックします。空きマスをたどる道（上下左右。斜めは不可）があれば、玉はそこまで転がります。道がなければ何も起きません。</translation>
    </message>
    <message>
        <source>If the ball completes a straight line of five or more balls of its colour (across, down or on either diagonal), the line vanishes and its points are added to your score.</source>
        <translation>動かした玉で同じ色の玉が5つ以上一直線に並ぶと（横・縦・どちらかの斜め）、その列が消え、得点がスコアに加わります。</translation>
    </message>
    <message>
        <source>If it completes no line, three new balls arrive on random empty cells. Their colours are shown in advance under &lt;b&gt;NEXT&lt;/b&gt;. A new ball can complete a line too, and scores for you.</source>
        <translation>列ができなければ、新しい玉が3つ、空いているマスにランダムに現れます。その色は&lt;b&gt;ネクスト&lt;/b&gt;の下に前もって表示されます。新しい玉で列がそろうこともあり、その得点もあなたのものです。</translation>
    </message>
    <message>
        <source>The game ends when there is no room left for new balls. If your score earns a place among the eight best of the level, you are asked for your name.</source>
        <translation>新しい玉を置く場所がなくなるとゲームオーバーです。スコアがそのレベルの上位8位に入ると、名前を聞かれます。</translation>
    </message>
    <message>
        <source>Every colour ball also carries a small mark (dot, triangle, square, diamond, star, ring, heart, moon), so colours can be told apart by shape as well.</source>
        <translation>色つきの玉にはそれぞれ小さな印（点、三角、四角、ひし形、星、輪、ハート、月）も付いているので、形でも色を見分けられます。</translation>
    </message>
    <message>
        <source>Special balls</source>
        <translation>特別な玉</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>玉</translation>
    </message>
    <message>
        <source>What it does</source>
        <comment>a ball in the table of special balls</comment>
        <translation>はたらき</translation>
    </message>
    <message>
        <source>Fixed ball (with a steel collar and padlock)</source>
        <translation>固定玉（鋼の輪と南京錠付き）</translation>
    </message>
    <message>
        <source>Cannot be moved. It counts as its colour in a line and vanishes with it.</source>
        <translation>動かせません。列の中ではその色として数えられ、列と一緒に消えます。</translation>
    </message>
    <message>
        <source>Plus bomb (glowing &lt;b&gt;+&lt;/b&gt;)</source>
        <translation>十字爆弾（光る &lt;b&gt;+&lt;/b&gt;）</translation>
    </message>
    <message>
        <source>Move it like any ball. Where it stops it explodes, clearing itself and the four cells above, below, left and right of it. Scores nothing.</source>
        <translation>普通の玉と同じように動かせます。止まった場所で爆発し、自分のマスと上下左右の4マスを空にします。得点にはなりません。</translation>
    </message>
    <message>
        <source>Cross bomb (glowing &lt;b&gt;&amp;times;&lt;/b&gt;)</source>
        <translation>斜め十字爆弾（光る &lt;b&gt;&amp;times;&lt;/b&gt;）</translation>
    </message>
    <message>
        <source>As the plus bomb, but it clears the four diagonal neighbours.</source>
        <translation>十字爆弾と同じですが、斜め隣の4マスを空にします。</translation>
    </message>
    <message>
        <source>Blocked cell (stop sign)</source>
        <translation>ふさがれたマス（一時停止の標識）</translation>
    </message>
    <message>
        <source>No ball can enter it or pass through it. Only a bomb blast clears it.</source>
        <translation>どの玉も入ることも通り抜けることもできません。爆弾の爆発でしか空きません。</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>色の数</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>追加要素</translation>
    </message>
    <message>
        <source>none: the classic game</source>
        <translation>なし：クラシックなゲーム</translation>
    </message>
    <message>
        <source>fixed balls and bombs sometimes arrive</source>
        <translation>ときどき固定玉と爆弾が来る</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>fixed balls and bombs arrive more often</source>
        <translation>固定玉と爆弾がもっと頻繁に来る</translation>
    </message>
    <message>
        <source>one blocked cell on the board</source>
        <translation>盤にふさがれたマスが1つ</translation>
    </message>
    <message>
        <source>Each level keeps its own table of the eight best results.</source>
        <translation>レベルごとに上位8件のハイスコアが記録されます。</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>得点</translation>
    </message>
    <message>
        <source>One line, by its length:</source>
        <translation>1列の得点は長さで決まります。</translation>
    </message>
    <message>
        <source>Balls in the line</source>
        <translation>列の玉の数</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>得点</translation>
    </message>
    <message>
        <source>Several lines at once through the same ball score far more. With &lt;i&gt;S&lt;/i&gt; the sum of the points of the lines on their own:</source>
        <translation>同じ玉を通る複数の列を同時にそろえると、得点がぐっと増えます。それぞれの列を単独で数えた得点の合計を &lt;i&gt;S&lt;/i&gt; とすると：</translation>
    </message>
    <message>
        <source>Lines at once</source>
        <translation>同時にそろえた列</translation>
    </message>
    <message>
        <source>Example: all lines of five</source>
        <translation>例：すべて5個の列</translation>
    </message>
    <message>
        <source>A line of five and a line of six together give 3 &amp;times; 22 &amp;minus; 15 = 51 points. Bomb blasts score nothing. The score stops at 32767.</source>
        <translation>5個の列と6個の列を同時にそろえると 3 &amp;times; 22 &amp;minus; 15 = 51 点です。爆弾の爆発は得点になりません。スコアの上限は 32767 です。</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>What it does</source>
        <comment>a button or control in the table of controls</comment>
        <translation>はたらき</translation>
    </message>
    <message>
        <source>&lt;b&gt;New Game&lt;/b&gt;</source>
        <translation>&lt;b&gt;新しいゲーム&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Starts a new game at the current level.</source>
        <translation>今のレベルで新しいゲームを始めます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options&lt;/b&gt;</source>
        <translation>&lt;b&gt;オプション&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Opens the options panel over the board: tick a level, background music and sound effects, then press &lt;b&gt;Save&lt;/b&gt;. A new level starts a new game.</source>
        <translation>盤の上にオプションのパネルを開きます。レベル、BGM、効果音を選んで&lt;b&gt;保存&lt;/b&gt;を押してください。レベルを変えると新しいゲームが始まります。</translation>
    </message>
    <message>
        <source>&lt;b&gt;High Scores&lt;/b&gt;</source>
        <translation>&lt;b&gt;ハイスコア&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows the eight best results of each level. &lt;b&gt;Clear&lt;/b&gt; empties the table shown; &lt;b&gt;Upload&lt;/b&gt; sends new results to the online list.</source>
        <translation>各レベルの上位8件を表示します。&lt;b&gt;消去&lt;/b&gt;は表示中の表を空にし、&lt;b&gt;送信&lt;/b&gt;は新しい記録をオンラインランキングに送ります。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help&lt;/b&gt;</source>
        <translation>&lt;b&gt;ヘルプ&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows this page.</source>
        <translation>このページを表示します。</translation>
    </message>
    <message>
        <source>Title strip</source>
        <translation>タイトルバー</translation>
    </message>
    <message>
        <source>Drag it with the left mouse button to move the window.</source>
        <translation>マウスの左ボタンでドラッグすると、ウィンドウを動かせます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;&amp;ndash;&lt;/b&gt; and &lt;b&gt;&amp;times;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&amp;ndash;&lt;/b&gt; と &lt;b&gt;&amp;times;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Minimise and close the window. With auto-save on, an unfinished game is kept and comes back at the next start.</source>
        <translation>ウィンドウを最小化、または閉じます。自動保存がオンなら、途中のゲームは保存され、次に起動したときに続きから遊べます。</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>What it does</source>
        <comment>a key in the table of keys</comment>
        <translation>はたらき</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>矢印キー</translation>
    </message>
    <message>
        <source>Show a cursor on the board (first on the centre cell) and move it one cell at a time.</source>
        <translation>盤にカーソルを表示し（最初は中央のマス）、1マスずつ動かします。</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>スペースまたは Enter</translation>
    </message>
    <message>
        <source>Do on the cursor&apos;s cell what a click there does: pick up a ball, or send the picked ball there. On a button reached with Tab, press that button.</source>
        <translation>カーソルのマスでクリックと同じことをします。玉を選ぶか、選んだ玉をそこへ送ります。Tab で選んだボタンの上では、そのボタンを押します。</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Move between the buttons of a window.</source>
        <translation>ウィンドウのボタンの間を移動します。</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Start a new game.</source>
        <translation>新しいゲームを始めます。</translation>
    </message>
    <message>
        <source>Show this page.</source>
        <translation>このページを表示します。</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Close the options panel without saving, or close a box.</source>
        <translation>オプションのパネルを保存せずに閉じるか、メッセージを閉じます。</translation>
    </message>
    <message>
        <source>Ctrl+Plus, Ctrl+Minus</source>
        <translation>Ctrl+プラス、Ctrl+マイナス</translation>
    </message>
    <message>
        <source>Make the window two or three times larger, or smaller again. The first start picks the largest size that fits the screen well; the game keeps your choice.</source>
        <translation>ウィンドウを2倍または3倍に大きくしたり、元に戻したりします。最初の起動では画面にちょうどよく収まる最大のサイズを選び、その後はあなたの選択を覚えています。</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pomavert Help</source>
        <translation>Pomavert ヘルプ</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Game over!</source>
        <translation>ゲームオーバー！</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>名前を入力してください。</translation>
    </message>
    <message>
        <source>Are you sure to clear the high score records of this level?</source>
        <translation>このレベルのハイスコアを消去してもよろしいですか？</translation>
    </message>
    <message>
        <source>Please enter your address.</source>
        <translation>アドレスを入力してください。</translation>
    </message>
    <message>
        <source>Sorry,can&apos;t open the help file.</source>
        <translation>ヘルプファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>1 score was not sent; it will go with the next upload.</source>
        <translation>1件のスコアを送信できませんでした。次回の送信時に送ります。</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were not sent; they will go with the next upload.</source>
        <translation>
            <numerusform>%n件のスコアを送信できませんでした。次回の送信時に送ります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Your score could not be written to the high score file %1. It is not in the table.</source>
        <translation>スコアをハイスコアファイル %1 に書き込めませんでした。このスコアはハイスコアに記録されていません。</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was cleared.</source>
        <translation>ハイスコアファイル %1。何も消去していません。</translation>
    </message>
    <message>
        <source>Your game could not be saved in %1.</source>
        <translation>ゲームを %1 に保存できませんでした。</translation>
    </message>
    <message>
        <source>The old saved game could not be removed: %1.</source>
        <translation>古いセーブデータを削除できませんでした：%1。</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>SCORE</source>
        <translation>スコア</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>ネクスト</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音楽</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>BGM</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>効果音</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>Support mail</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>A new high score!</source>
        <translation>ハイスコア達成！</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>名前を入力してください：</translation>
    </message>
    <message>
        <source>Your result goes into the high score table of this level.</source>
        <translation>このレベルのハイスコアに記録されます。</translation>
    </message>
    <message>
        <source>Your e-mail or web address:</source>
        <translation>メールアドレスまたはWebアドレス：</translation>
    </message>
    <message>
        <source>Sending scores</source>
        <translation>スコアを送信中</translation>
    </message>
    <message>
        <source>New high scores go to the online list.</source>
        <translation>新しいハイスコアはオンラインランキングに載ります。</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>ハイスコア</translation>
    </message>
    <message>
        <source>Best of eight</source>
        <translation>ベスト8</translation>
    </message>
    <message>
        <source>Level</source>
        <comment>beside the level buttons</comment>
        <translation>レベル</translation>
    </message>
</context>
<context>
    <name>ReplayFileType</name>
    <message>
        <source>Pomavert replay</source>
        <translation>Pomavert リプレイ</translation>
    </message>
</context>
<context>
    <name>ReplayStrip</name>
    <message>
        <source>Pause (Space)</source>
        <translation>一時停止（スペース）</translation>
    </message>
    <message>
        <source>Next move (Right)</source>
        <translation>次の手（→）</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>通常の速さ</translation>
    </message>
    <message>
        <source>Four times as fast</source>
        <translation>4倍速</translation>
    </message>
    <message>
        <source>To the end (End)</source>
        <translation>最後まで（End）</translation>
    </message>
    <message>
        <source>Stop watching (Escape)</source>
        <translation>再生を終了（Esc）</translation>
    </message>
    <message>
        <source>Play (Space)</source>
        <translation>再生（スペース）</translation>
    </message>
</context>
<context>
    <name>ScorePages</name>
    <message>
        <source>Pomavert high scores, level {0}</source>
        <translation>Pomavert ハイスコア、レベル {0}</translation>
    </message>
    <message>
        <source>Pomavert high scores · level {0}</source>
        <translation>Pomavert ハイスコア · レベル {0}</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>表示する記録</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>全期間</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30日間</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7日間</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>ランク戦</translation>
    </message>
    <message>
        <source>Replay checked</source>
        <translation>リプレイ検証済み</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>スコア</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>リプレイ</translation>
    </message>
    <message>
        <source>ranked</source>
        <translation>ランク戦</translation>
    </message>
    <message>
        <source>replay checked</source>
        <translation>リプレイ検証済み</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>未検証</translation>
    </message>
    <message>
        <source>No ranked scores yet for level {0}{1}.</source>
        <translation>レベル {0}{1}のランク戦スコアはまだありません。</translation>
    </message>
    <message>
        <source>No verified scores yet for level {0}{1}.</source>
        <translation>レベル {0}{1}の検証済みスコアはまだありません。</translation>
    </message>
    <message>
        <source>No scores yet for level {0}{1}.</source>
        <translation>レベル {0}{1}のスコアはまだありません。</translation>
    </message>
    <message>
        <source>No more scores for level {0}{1}.</source>
        <translation>レベル {0}{1}のスコアはこれ以上ありません。</translation>
    </message>
    <message>
        <source> ({0})</source>
        <translation>（{0}）</translation>
    </message>
    <message>
        <source>Better</source>
        <translation>上位</translation>
    </message>
    <message>
        <source>More</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Page {0}</source>
        <translation>{0} ページ</translation>
    </message>
    <message>
        <source>Pomavert replay</source>
        <translation>Pomavert リプレイ</translation>
    </message>
    <message>
        <source>The board</source>
        <translation>盤面</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>1手戻る</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>1手進む</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>1 move/s</source>
        <translation>毎秒1手</translation>
    </message>
    <message>
        <source>2 moves/s</source>
        <translation>毎秒2手</translation>
    </message>
    <message>
        <source>5 moves/s</source>
        <translation>毎秒5手</translation>
    </message>
    <message>
        <source>10 moves/s</source>
        <translation>毎秒10手</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>ハイスコア</translation>
    </message>
    <message>
        <source>Download the replay</source>
        <translation>リプレイをダウンロード</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Move {0} / {1}</source>
        <translation>{0}手目 / 全{1}手</translation>
    </message>
    <message>
        <source>Score {0}</source>
        <translation>スコア：{0}</translation>
    </message>
    <message>
        <source>{0} · level {1} · {2} · {3} · {4}</source>
        <translation>{0} · レベル {1} · {2} · {3} · {4}</translation>
    </message>
    <message>
        <source>This replay could not be loaded.</source>
        <translation>このリプレイを読み込めませんでした。</translation>
    </message>
    <message>
        <source>No such replay.</source>
        <translation>そのリプレイはありません。</translation>
    </message>
    <message>
        <source>No such list: {0}.</source>
        <translation>そのリストはありません：{0}。</translation>
    </message>
    <message>
        <source>The score store is not available; try again later.</source>
        <translation>ハイスコアは現在利用できません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>the query is not properly form-encoded or names a field twice</source>
        <translation>アドレスのエンコードが正しくないか、同じ項目が重複しています</translation>
    </message>
    <message>
        <source>the level is not a whole number from {0} to {1}</source>
        <translation>レベルが {0} から {1} までの整数ではありません</translation>
    </message>
    <message>
        <source>the period is not all, month, week or day</source>
        <translation>期間が all、month、week、day のいずれでもありません</translation>
    </message>
    <message>
        <source>the page is not a whole number from 1 to {0}</source>
        <translation>ページが 1 から {0} までの整数ではありません</translation>
    </message>
    <message>
        <source>show is not ranked, verified or all</source>
        <translation>show が ranked でも verified でも all でもありません</translation>
    </message>
    <message numerus="yes">
        <source>{0} points</source>
        <translation>
            <numerusform>{0}点</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReplayTexts</name>
    <message>
        <source>the file does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>the game may not open the file</source>
        <translation>ゲームにこのファイルを開く権限がありません</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>ファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the disk cannot be written to</source>
        <translation>ディスクに書き込めません</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>システムからの報告：%1</translation>
    </message>
    <message>
        <source>the file is far larger than any replay</source>
        <translation>ファイルがリプレイにしては大きすぎます</translation>
    </message>
    <message>
        <source>the file is not a Pomavert replay</source>
        <translation>このファイルは Pomavert のリプレイではありません</translation>
    </message>
    <message>
        <source>it was recorded by another version of the game (replay version %1)</source>
        <translation>別のバージョンのゲームで記録されています（リプレイのバージョン %1）</translation>
    </message>
    <message>
        <source>the file is damaged or cut short</source>
        <translation>ファイルが壊れているか、途中で切れています</translation>
    </message>
    <message>
        <source>move %1: the ball is moved onto itself</source>
        <translation>%1手目：玉が自分のマスに動かされています</translation>
    </message>
    <message>
        <source>move %1: there is no ball on the starting cell</source>
        <translation>%1手目：移動元のマスに玉がありません</translation>
    </message>
    <message>
        <source>move %1: the blocked cell cannot move</source>
        <translation>%1手目：ふさがれたマスは動かせません</translation>
    </message>
    <message>
        <source>move %1: a fixed ball cannot move</source>
        <translation>%1手目：固定玉は動かせません</translation>
    </message>
    <message>
        <source>move %1: the target is the blocked cell</source>
        <translation>%1手目：移動先がふさがれたマスです</translation>
    </message>
    <message>
        <source>move %1: the target cell is not empty</source>
        <translation>%1手目：移動先のマスが空いていません</translation>
    </message>
    <message>
        <source>move %1: no path reaches the target</source>
        <translation>%1手目：移動先まで道がありません</translation>
    </message>
    <message>
        <source>the balls it holds are not the ones its game brought</source>
        <translation>中の玉がそのゲームで出てきた玉と一致しません</translation>
    </message>
    <message>
        <source>it ends a game that is not over</source>
        <translation>終わっていないゲームを終えています</translation>
    </message>
    <message>
        <source>it goes on after its game is over</source>
        <translation>ゲームが終わった後も続いています</translation>
    </message>
    <message>
        <source>This replay cannot be watched: %1.</source>
        <translation>このリプレイは再生できません：%1。</translation>
    </message>
    <message>
        <source>The replay could not be saved: %1.</source>
        <translation>リプレイを保存できませんでした：%1。</translation>
    </message>
</context>
<context>
    <name>Upload</name>
    <message>
        <source>No score server is set for this installation (ScoreServer in pomavert.ini).</source>
        <translation>このインストールにはスコアサーバーが設定されていません（pomavert.ini の ScoreServer）。</translation>
    </message>
    <message>
        <source>The upload cannot start: %1.</source>
        <translation>送信を開始できません：%1。</translation>
    </message>
    <message>
        <source>%1 is not the game&apos;s upload module.</source>
        <translation>%1 はゲームの送信モジュールではありません</translation>
    </message>
    <message>
        <source>%1 is missing from the game&apos;s installation.</source>
        <translation>ゲームのインストールに %1 がありません</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was sent.</source>
        <translation>ハイスコアファイル %1。何も送信していません。</translation>
    </message>
    <message>
        <source>The high score file could not be written (%1). Nothing was sent.</source>
        <translation>ハイスコアファイルに書き込めませんでした（%1）。何も送信していません。</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>
            <numerusform>%n件のスコアを送信しましたが、ハイスコアファイルに書き込めませんでした（%1）。未送信の扱いのままなので、次回の送信時にもう一度送ります。</numerusform>
        </translation>
    </message>
    <message>
        <source>The score server &quot;%1&quot; set in pomavert.ini is not a valid http or https address.</source>
        <translation>pomavert.ini で設定されたスコアサーバー「%1」は有効な http / https アドレスではありません。</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1秒</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n秒</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1分</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n分</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1時間</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n時間</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1日</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n日</numerusform>
        </translation>
    </message>
    <message>
        <source>1 score was sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>1件のスコアを送信しましたが、ハイスコアファイルに書き込めませんでした（%1）。未送信の扱いのままなので、次回の送信時にもう一度送ります。</translation>
    </message>
    <message>
        <source>The score server is taking too many uploads just now (%1).</source>
        <translation>スコアサーバーは現在、送信が集中しています（%1）。</translation>
    </message>
    <message>
        <source>The score server gave up waiting for the upload (%1).</source>
        <translation>スコアサーバー側で送信がタイムアウトしました（%1）。</translation>
    </message>
    <message>
        <source>The score server could not take the upload just now (%1).</source>
        <translation>スコアサーバーは現在、送信を受け付けられません（%1）。</translation>
    </message>
    <message>
        <source>The score server sent the upload on to another place (%1), which is not given the scores.</source>
        <translation>スコアサーバーは送信を別の場所へ転送しましたが、そこへはスコアを送りません（%1）。</translation>
    </message>
    <message>
        <source>The score server did not take the upload (%1).</source>
        <translation>スコアサーバーは送信を受け付けませんでした（%1）。</translation>
    </message>
    <message>
        <source>It asks to wait %1 before trying again.</source>
        <translation>サーバーは、%1待ってから再試行するよう求めています。</translation>
    </message>
    <message>
        <source>The score server did not answer within %1 seconds.</source>
        <translation>スコアサーバーが%1秒以内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The score server could not be reached: %1</source>
        <translation>スコアサーバーに接続できません：%1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Ranked</source>
        <translation>ランク戦</translation>
    </message>
    <message>
        <source>Ranked games: the score server deals the balls of each new game, and the online list marks its score as ranked.</source>
        <translation>ランク戦：スコアサーバーが新しいゲームごとに玉を配り、オンラインランキングではそのスコアがランク戦として表示されます。</translation>
    </message>
    <message>
        <source>Ranked game: the score server deals the balls</source>
        <translation>ランク戦：スコアサーバーが玉を配ります</translation>
    </message>
    <message>
        <source>The score server could not deal this game: it goes on unranked.</source>
        <translation>スコアサーバーがこのゲームの玉を配れませんでした。ランク戦ではなく、このまま続きます。</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>最高：</translation>
    </message>
    <message>
        <source>The game&apos;s pictures cannot be read.</source>
        <translation>ゲームの画像を読み込めません。</translation>
    </message>
    <message>
        <source>Can&apos;t read the ball pictures %1</source>
        <translation>玉の画像を読み込めません：%1</translation>
    </message>
</context>
<context>
    <name>frmTopList</name>
    <message>
        <source>Save the replay</source>
        <translation>リプレイを保存</translation>
    </message>
    <message>
        <source>Pomavert replays (*.pomavert-replay)</source>
        <translation>Pomavert リプレイ (*.pomavert-replay)</translation>
    </message>
    <message>
        <source>High Score Online</source>
        <translation>オンラインランキング</translation>
    </message>
    <message>
        <source>Watch the replay</source>
        <translation>リプレイを見る</translation>
    </message>
    <message>
        <source>Save the replay as...</source>
        <translation>リプレイに名前を付けて保存…</translation>
    </message>
    <message>
        <source>This record has no replay to watch.</source>
        <translation>この記録には再生できるリプレイがありません。</translation>
    </message>
</context>
</TS>
