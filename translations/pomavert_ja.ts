<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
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
        <source>This replay cannot be watched: %1.</source>
        <translation>このリプレイは再生できません：%1。</translation>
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
    <message>
        <source>The replay %1 cannot be watched: %2.</source>
        <translation>リプレイ %1 は再生できません：%2。</translation>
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
        <source>This record has no replay to watch: %1.</source>
        <translation>この記録には再生できるリプレイがありません：%1。</translation>
    </message>
    <message>
        <source>The replay could not be saved in %1.</source>
        <translation>リプレイを %1 に保存できませんでした。</translation>
    </message>
    <message>
        <source>Watch the replay</source>
        <translation>リプレイを見る</translation>
    </message>
    <message>
        <source>Save the replay as...</source>
        <translation>リプレイに名前を付けて保存…</translation>
    </message>
</context>
</TS>
