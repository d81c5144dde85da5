<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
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
        <source>This replay cannot be watched: %1.</source>
        <translation>无法观看此回放：%1。</translation>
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
    <message>
        <source>The replay %1 cannot be watched: %2.</source>
        <translation>无法观看回放 %1：%2。</translation>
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
        <source>This record has no replay to watch: %1.</source>
        <translation>此记录没有可观看的回放：%1。</translation>
    </message>
    <message>
        <source>The replay could not be saved in %1.</source>
        <translation>无法将回放保存到 %1。</translation>
    </message>
    <message>
        <source>Watch the replay</source>
        <translation>观看回放</translation>
    </message>
    <message>
        <source>Save the replay as...</source>
        <translation>将回放另存为…</translation>
    </message>
</context>
</TS>
