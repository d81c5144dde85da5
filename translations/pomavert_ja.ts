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
        <translation>クリア</translation>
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
        <translation>使い方: pomavert [--folder DIR] [--replay FILE | FILE]
Pomavert を遊ぶ：9 x 9 の盤で同じ色を5つ並べるパズルです。

  --folder DIR   DIR のインストール（Image/、Sounds/、data/）から遊ぶ
  --replay FILE  FILE に記録されたゲームを見る（.pomavert-replay ファイル）
                 単独で指定した FILE も同じように再生します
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
        <translation>このレベルのハイスコアを本当にクリアしますか？</translation>
    </message>
    <message>
        <source>Please enter your address.</source>
        <translation>アドレスを入力してください。</translation>
    </message>
    <message>
        <source>Sorry,can&apos;t open the help file.</source>
        <translation>申し訳ありません。ヘルプファイルを開けません。</translation>
    </message>
    <message>
        <source>1 score was not sent; it will go with the next upload.</source>
        <translation>1件のスコアが送信されませんでした。次回の送信で送ります。</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were not sent; they will go with the next upload.</source>
        <translation>
            <numerusform>%n件のスコアが送信されませんでした。次回の送信で送ります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Your score could not be written to the high score file %1. It is not in the table.</source>
        <translation>スコアをハイスコアファイル %1 に書き込めませんでした。表には載っていません。</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was cleared.</source>
        <translation>ハイスコアファイル %1。何もクリアされていません。</translation>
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
        <translation>新しいハイスコアはオンラインのランキングに載ります。</translation>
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
        <translation>一時停止（Space）</translation>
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
        <translation>観戦をやめる（Esc）</translation>
    </message>
    <message>
        <source>Play (Space)</source>
        <translation>再生（Space）</translation>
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
        <translation>ハイスコアファイル %1。何も送信されていません。</translation>
    </message>
    <message>
        <source>The high score file could not be written (%1). Nothing was sent.</source>
        <translation>ハイスコアファイルに書き込めませんでした（%1）。何も送信されていません。</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>
            <numerusform>%n件のスコアを送信しましたが、ハイスコアファイルに書き込めませんでした（%1）。未送信のままなので、次回の送信でもう一度送ります。</numerusform>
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
        <translation>1件のスコアを送信しましたが、ハイスコアファイルに書き込めませんでした（%1）。未送信のままなので、次回の送信でもう一度送ります。</translation>
    </message>
    <message>
        <source>The score server is taking too many uploads just now (%1).</source>
        <translation>スコアサーバーは現在、送信が集中しています（%1）。</translation>
    </message>
    <message>
        <source>The score server gave up waiting for the upload (%1).</source>
        <translation>スコアサーバーが送信の待機をやめました（%1）。</translation>
    </message>
    <message>
        <source>The score server could not take the upload just now (%1).</source>
        <translation>スコアサーバーは現在、送信を受け付けられません（%1）。</translation>
    </message>
    <message>
        <source>The score server sent the upload on to another place (%1), which is not given the scores.</source>
        <translation>スコアサーバーは送信を別の場所へ転送しました（%1）。そこへはスコアを送りません。</translation>
    </message>
    <message>
        <source>The score server did not take the upload (%1).</source>
        <translation>スコアサーバーは送信を受け付けませんでした（%1）。</translation>
    </message>
    <message>
        <source>It asks to wait %1 before trying again.</source>
        <translation>%1待ってから再試行するよう求めています。</translation>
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
        <source>Max:</source>
        <translation>最高：</translation>
    </message>
    <message>
        <source>The game&apos;s pictures cannot be read.</source>
        <translation>ゲームの画像を読み込めません。</translation>
    </message>
    <message>
        <source>Can&apos;t read the ball pictures %1</source>
        <translation>玉の画像を読み込めません %1</translation>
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
        <translation>Webランキング</translation>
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
