// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/generator/help/HelpTexts.h"

namespace pomavert::art {

// Carries the Simplified Chinese help page, and is a case where the two codes differ: "zh_CN" with
// an underscore is what TranslatedHelp compares, while "zh-CN" with a hyphen is the form HTML
// expects in a lang attribute. Swapping them would make a lookup for "zh_CN" miss this page. Each
// paragraph and list item stays on one source line, however long, because HTML can show a line
// break in the source as a space, and Chinese puts no spaces between words. Wrapping the text as
// the other languages do could therefore leave visible gaps in the middle of sentences.
const HelpText kSimplifiedChineseHelp = {"zh_CN", "zh-CN", "帮助", R"(<p>Pomavert 是一款在 9×9 格棋盘上进行的益智游戏。移动彩球，让五个或更多同色的球连成一线：这条线会消除，你就能得分。每走一步，如果没有连成线，就会新来三个球。要尽可能久地不让棋盘被填满。</p>

<h2>玩法</h2>
<ol>
<li>点击一个球把它选中：它会开始跳动。点击另一个球，就会改选那个球。</li>
<li>点击一个空格。如果有一条由空格组成的路径通到那里（上、下、左、右，不能斜走），球就会滚过去。没有路径时什么也不会发生。</li>
<li>如果这个球让五个或更多同色球连成一条直线（横向、竖向或任一斜向），这条线就会消除，它的分数会加到你的得分上。</li>
<li>如果没有连成线，就会有三个新球落在随机的空格上。它们的颜色会提前显示在<b>下一组</b>下面。新球也可能连成一线，分数同样归你。</li>
<li>当棋盘上再也放不下新球时，游戏结束。如果你的得分能进入本级别前八名，游戏会请你输入名字。</li>
</ol>
<p>每个彩球上还有一个小记号（圆点、三角、方块、菱形、星星、圆环、心形、月亮），所以也可以靠形状分辨颜色。</p>

<h2>特殊的球</h2>
<table>
<tr><th>球</th><th>作用</th></tr>
<tr><td>固定球（带钢圈和挂锁）</td><td>不能移动。在一条线里它算作自己的颜色，并随这条线一起消除。</td></tr>
<tr><td>十字炸弹（发光的 <b>+</b>）</td><td>像普通的球一样移动。停下的地方就会爆炸，清除自己所在的格子以及上、下、左、右四个格子。不得分。</td></tr>
<tr><td>斜十字炸弹（发光的 <b>&times;</b>）</td><td>和十字炸弹一样，但清除的是斜向相邻的四个格子。</td></tr>
<tr><td>封住的格子（停止标志）</td><td>任何球都不能进入或穿过它。只有炸弹的爆炸能清除它。</td></tr>
</table>

<h2>级别</h2>
<table>
<tr><th>级别</th><th>颜色数</th><th>额外内容</th></tr>
<tr><td>1</td><td>7</td><td>无：经典玩法</td></tr>
<tr><td>2</td><td>7</td><td>有时会出现固定球和炸弹</td></tr>
<tr><td>3</td><td>8</td><td>无</td></tr>
<tr><td>4</td><td>8</td><td>固定球和炸弹出现得更频繁</td></tr>
<tr><td>5</td><td>7</td><td>棋盘上有一个封住的格子</td></tr>
</table>
<p>每个级别都有自己的前八名高分榜。</p>

<h2>计分</h2>
<p>一条线按长度计分：</p>
<table>
<tr><th>线上的球数</th><td class="n">5</td><td class="n">6</td><td class="n">7</td><td class="n">8</td><td class="n">9</td></tr>
<tr><th>分数</th><td class="n">10</td><td class="n">12</td><td class="n">16</td><td class="n">24</td><td class="n">35</td></tr>
</table>
<p>经过同一个球同时连成多条线，得分会高得多。设 <i>S</i> 为各条线单独计算的分数之和：</p>
<table>
<tr><th>同时连成的线数</th><th>分数</th><th>示例：全是五球线</th></tr>
<tr><td>1</td><td><i>S</i></td><td class="n">10</td></tr>
<tr><td>2</td><td>3 &times; <i>S</i> &minus; 15</td><td class="n">45</td></tr>
<tr><td>3</td><td>6 &times; <i>S</i> &minus; 60</td><td class="n">120</td></tr>
<tr><td>4</td><td>9 &times; <i>S</i></td><td class="n">360</td></tr>
</table>
<p>一条五球线和一条六球线同时消除，得 3 &times; 22 &minus; 15 = 51 分。炸弹爆炸不得分。得分最高到 32767 为止。</p>

<h2>操作</h2>
<table>
<tr><th>控件</th><th>作用</th></tr>
<tr><td><b>新游戏</b></td><td>在当前级别开始一局新游戏。</td></tr>
<tr><td><b>选项</b></td><td>在棋盘上方打开选项面板：勾选级别、背景音乐和音效，然后按<b>保存</b>。换了级别会开始一局新游戏。</td></tr>
<tr><td><b>高分榜</b></td><td>显示每个级别的前八名成绩。<b>清除</b>会清空当前显示的榜单；<b>上传</b>会把新成绩发送到在线高分榜。</td></tr>
<tr><td><b>帮助</b></td><td>显示本页。</td></tr>
<tr><td>标题栏</td><td>按住鼠标左键拖动它，可以移动窗口。</td></tr>
<tr><td><b>&ndash;</b> 和 <b>&times;</b></td><td>最小化和关闭窗口。打开自动保存时，未完成的游戏会被保留，下次启动时继续。</td></tr>
</table>

<h2>按键</h2>
<table>
<tr><th>按键</th><th>作用</th></tr>
<tr><td>方向键</td><td>在棋盘上显示光标（一开始在中央格子）并逐格移动它。</td></tr>
<tr><td>空格键或回车键</td><td>在光标所在的格子上做与点击相同的事：选中一个球，或把已选中的球送到那里。如果用 Tab 键选中了某个按钮，则按下该按钮。</td></tr>
<tr><td>Tab</td><td>在窗口的按钮之间切换。</td></tr>
<tr><td>Ctrl+N</td><td>开始一局新游戏。</td></tr>
<tr><td>F1</td><td>显示本页。</td></tr>
<tr><td>Esc</td><td>不保存并关闭选项面板，或关闭提示框。</td></tr>
<tr><td>Ctrl+加号、Ctrl+减号</td><td>把窗口放大到两倍或三倍，或再缩小。第一次启动时，游戏会选择屏幕能舒适容纳的最大尺寸；之后会记住你的选择。</td></tr>
</table>
)"};

}  // namespace pomavert::art
