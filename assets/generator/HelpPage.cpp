// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/generator/HelpPage.h"

#include "assets/generator/help/HelpTexts.h"
#include "common/Version.h"

namespace pomavert::art {
namespace {

// The page around the words: the same look in every language.
QString Page(const QString& language, const QString& title, const QString& body) {
  return QStringLiteral("<!DOCTYPE html>\n<html lang=\"") + language +
         QStringLiteral("\">\n<head>\n<meta charset=\"utf-8\">\n<title>") + title + QStringLiteral(R"(</title>
<style>
body { font-family: "Liberation Sans", Arial, sans-serif; margin: 1.5em 2em; color: #1c2440; background: #f6f8fc; line-height: 1.45; }
h1 { color: #22305a; }
h2 { color: #22305a; border-bottom: 2px solid #c9d2df; padding-bottom: .2em; margin-top: 1.6em; }
table { border-collapse: collapse; margin: .6em 0; }
th, td { border: 1px solid #b8c3d6; padding: .3em .8em; text-align: left; }
th { background: #dde4ef; }
td.n { text-align: right; }
code { background: #e6ebf3; padding: 0 .25em; }
</style>
</head>
<body>
<h1>)") + QString::fromUtf8(kTitleWithVersion) + QStringLiteral("</h1>\n") + body +
         QStringLiteral("</body>\n</html>\n");
}

constexpr char kEnglishBody[] = R"(<p>Pomavert is a puzzle game on a board of 9 by 9 cells. Move the balls so that five or more
of one colour stand in a line; the line vanishes and you score. Every move that makes no line
brings three new balls. Keep the board from filling up for as long as you can.</p>

<h2>How to play</h2>
<ol>
<li>Click a ball to pick it up: it starts to jump. Click another ball to pick that one instead.</li>
<li>Click an empty cell. If a path of empty cells leads there (up, down, left and right; not
diagonally), the ball rolls to it. If there is no path, nothing happens.</li>
<li>If the ball completes a straight line of five or more balls of its colour (across, down or
on either diagonal), the line vanishes and its points are added to your score.</li>
<li>If it completes no line, three new balls arrive on random empty cells. Their colours are
shown in advance under <b>NEXT</b>. A new ball can complete a line too, and scores for you.</li>
<li>The game ends when there is no room left for new balls. If your score earns a place among
the eight best of the level, you are asked for your name.</li>
</ol>
<p>Every colour ball also carries a small mark (dot, triangle, square, diamond, star, ring,
heart, moon), so colours can be told apart by shape as well.</p>

<h2>Special balls</h2>
<table>
<tr><th>Ball</th><th>What it does</th></tr>
<tr><td>Fixed ball (with a steel collar and padlock)</td><td>Cannot be moved. It counts as its colour in a
line and vanishes with it.</td></tr>
<tr><td>Plus bomb (glowing <b>+</b>)</td><td>Move it like any ball. Where it stops it explodes, clearing
itself and the four cells above, below, left and right of it. Scores nothing.</td></tr>
<tr><td>Cross bomb (glowing <b>&times;</b>)</td><td>As the plus bomb, but it clears the four diagonal
neighbours.</td></tr>
<tr><td>Blocked cell (stop sign)</td><td>No ball can enter it or pass through it. Only a bomb blast
clears it.</td></tr>
</table>

<h2>Levels</h2>
<table>
<tr><th>Level</th><th>Colours</th><th>Extras</th></tr>
<tr><td>1</td><td>7</td><td>none: the classic game</td></tr>
<tr><td>2</td><td>7</td><td>fixed balls and bombs sometimes arrive</td></tr>
<tr><td>3</td><td>8</td><td>none</td></tr>
<tr><td>4</td><td>8</td><td>fixed balls and bombs arrive more often</td></tr>
<tr><td>5</td><td>7</td><td>one blocked cell on the board</td></tr>
</table>
<p>Each level keeps its own table of the eight best results.</p>

<h2>Scoring</h2>
<p>One line, by its length:</p>
<table>
<tr><th>Balls in the line</th><td class="n">5</td><td class="n">6</td><td class="n">7</td><td class="n">8</td><td class="n">9</td></tr>
<tr><th>Points</th><td class="n">10</td><td class="n">12</td><td class="n">16</td><td class="n">24</td><td class="n">35</td></tr>
</table>
<p>Several lines at once through the same ball score far more. With <i>S</i> the sum of the
points of the lines on their own:</p>
<table>
<tr><th>Lines at once</th><th>Points</th><th>Example: all lines of five</th></tr>
<tr><td>1</td><td><i>S</i></td><td class="n">10</td></tr>
<tr><td>2</td><td>3 &times; <i>S</i> &minus; 15</td><td class="n">45</td></tr>
<tr><td>3</td><td>6 &times; <i>S</i> &minus; 60</td><td class="n">120</td></tr>
<tr><td>4</td><td>9 &times; <i>S</i></td><td class="n">360</td></tr>
</table>
<p>A line of five and a line of six together give 3 &times; 22 &minus; 15 = 51 points.
Bomb blasts score nothing. The score stops at 32767.</p>

<h2>Controls</h2>
<table>
<tr><th>Control</th><th>What it does</th></tr>
<tr><td><b>New Game</b></td><td>Starts a new game at the current level.</td></tr>
<tr><td><b>Options</b></td><td>Opens the options panel over the board: tick a level, background music and
sound effects, then press <b>Save</b>. A new level starts a new game.</td></tr>
<tr><td><b>High Scores</b></td><td>Shows the eight best results of each level. <b>Clear</b> empties the
table shown; <b>Upload</b> sends new results to the online list.</td></tr>
<tr><td><b>Help</b></td><td>Shows this page.</td></tr>
<tr><td>Title strip</td><td>Drag it with the left mouse button to move the window.</td></tr>
<tr><td><b>&ndash;</b> and <b>&times;</b></td><td>Minimise and close the window. With auto-save on,
an unfinished game is kept and comes back at the next start.</td></tr>
</table>

<h2>Keys</h2>
<table>
<tr><th>Key</th><th>What it does</th></tr>
<tr><td>Arrow keys</td><td>Show a cursor on the board (first on the centre cell) and move it one cell
at a time.</td></tr>
<tr><td>Space or Enter</td><td>Do on the cursor's cell what a click there does: pick up a ball, or send
the picked ball there. On a button reached with Tab, press that button.</td></tr>
<tr><td>Tab</td><td>Move between the buttons of a window.</td></tr>
<tr><td>Ctrl+N</td><td>Start a new game.</td></tr>
<tr><td>F1</td><td>Show this page.</td></tr>
<tr><td>Escape</td><td>Close the options panel without saving, or close a box.</td></tr>
<tr><td>Ctrl+Plus, Ctrl+Minus</td><td>Make the window two or three times larger, or smaller again. The
first start picks the largest size that fits the screen well; the game keeps your choice.</td></tr>
</table>
)";

}  // namespace

QString HelpPage() {
  return Page(QStringLiteral("en"), QString::fromUtf8(kTitleWithVersion) + QStringLiteral(" Help"),
              QString::fromUtf8(kEnglishBody));
}

QString HelpPage(std::string_view language) {
  const HelpText* text = TranslatedHelp(language);
  if (!text) return {};
  return Page(QString::fromUtf8(text->Tag), QString::fromUtf8(kTitleWithVersion) + QStringLiteral(" – ") +
                                                QString::fromUtf8(text->Help),
              QString::fromUtf8(text->Body));
}

}  // namespace pomavert::art
