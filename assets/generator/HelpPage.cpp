// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/generator/HelpPage.h"

#include <QTranslator>

#include "common/Version.h"

namespace pomavert::art {
namespace {

// The page around the words: the same look in every language.
QString Page(const QString& language, const QString& title, const QString& body) {
  // The three arguments are pasted in as they stand, with no escaping, so the title and body must
  // already be valid HTML: a bare < or & in either would be read as markup. The body relies on
  // this, since its texts carry tags and entities of their own. The heading repeats the name and
  // version in every language; of the words on the page only the title and body vary. The style
  // sheet sits in a raw string that ends at the first closing bracket followed by a double quote,
  // so it must not contain that pair.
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

// The title's word after the game's name and version.
constexpr char kHelpWord[] = QT_TRANSLATE_NOOP("HelpPage", "Help");

// The body: its markup, and between the pieces of markup the texts a reader
// reads, each marked for the translators' tools, which collect them into the
// HelpPage context of every translations/*.ts. The tables' numbers and
// formulas are part of the markup: they are the same in every language.
struct Words {
  // The English text is also the key by which the translation is found. Changing a single letter
  // makes the lookup miss, and the page then shows English for that text until the translations
  // are updated to match.
  const char* Text;              // nothing after the last markup
  // Null for most texts. "What it does" heads three tables and carries a different comment in
  // each, so each can be translated in its own way, while "Points", used twice without a comment,
  // shares one translation.
  const char* Comment = nullptr;  // tells apart the same English words said of different things
};
// One step of the page. The markup closes the tags around the previous text and opens those for
// its own, so a piece can't be moved, dropped or added without checking the tags of the piece
// after it.
struct Piece {
  const char* Markup;  // written before the text
  // The plain macro leaves just the string, which fills the inner Text and leaves Comment null.
  // The macro ending in 3 leaves a braced pair, which fills both.
  Words Text;
};

// Read in order, the pieces make one run of HTML: the first gives a paragraph tag and its text,
// the second closes that paragraph and opens a heading for "How to play", and the third closes the
// heading and opens the list. The numbers are typed in, not computed, so they must be kept in step
// by hand. For two lines of five, S is 20 and 3 × 20 − 15 = 45, as the table says. A few numbers,
// such as 51 and 32767, stand inside translated texts, so a change there must be made in every
// translation too.
constexpr Piece kBody[] = {
    {"<p>",
     QT_TRANSLATE_NOOP("HelpPage", "Pomavert is a puzzle game on a board of 9 by 9 cells. Move the balls so that five or more of one colour stand in a line; the line vanishes and you score. Every move that makes no line brings three new balls. Keep the board from filling up for as long as you can.")},
    {"</p>\n\n<h2>",
     QT_TRANSLATE_NOOP("HelpPage", "How to play")},
    {"</h2>\n<ol>\n<li>",
     QT_TRANSLATE_NOOP("HelpPage", "Click a ball to pick it up: it starts to jump. Click another ball to pick that one instead.")},
    {"</li>\n<li>",
     QT_TRANSLATE_NOOP("HelpPage", "Click an empty cell. If a path of empty cells leads there (up, down, left and right; not diagonally), the ball rolls to it. If there is no path, nothing happens.")},
    {"</li>\n<li>",
     QT_TRANSLATE_NOOP("HelpPage", "If the ball completes a straight line of five or more balls of its colour (across, down or on either diagonal), the line vanishes and its points are added to your score.")},
    {"</li>\n<li>",
     QT_TRANSLATE_NOOP("HelpPage", "If it completes no line, three new balls arrive on random empty cells. Their colours are shown in advance under <b>NEXT</b>. A new ball can complete a line too, and scores for you.")},
    {"</li>\n<li>",
     QT_TRANSLATE_NOOP("HelpPage", "The game ends when there is no room left for new balls. If your score earns a place among the eight best of the level, you are asked for your name.")},
    {"</li>\n</ol>\n<p>",
     QT_TRANSLATE_NOOP("HelpPage", "Every colour ball also carries a small mark (dot, triangle, square, diamond, star, ring, heart, moon), so colours can be told apart by shape as well.")},
    {"</p>\n\n<h2>",
     QT_TRANSLATE_NOOP("HelpPage", "Special balls")},
    {"</h2>\n<table>\n<tr><th>",
     QT_TRANSLATE_NOOP("HelpPage", "Ball")},
    {"</th><th>",
     QT_TRANSLATE_NOOP3("HelpPage", "What it does", "a ball in the table of special balls")},
    {"</th></tr>\n<tr><td>",
     QT_TRANSLATE_NOOP("HelpPage", "Fixed ball (with a steel collar and padlock)")},
    {"</td><td>",
     QT_TRANSLATE_NOOP("HelpPage", "Cannot be moved. It counts as its colour in a line and vanishes with it.")},
    {"</td></tr>\n<tr><td>",
     QT_TRANSLATE_NOOP("HelpPage", "Plus bomb (glowing <b>+</b>)")},
    {"</td><td>",
     QT_TRANSLATE_NOOP("HelpPage", "Move it like any ball. Where it stops it explodes, clearing itself and the four cells above, below, left and right of it. Scores nothing.")},
    {"</td></tr>\n<tr><td>",
     QT_TRANSLATE_NOOP("HelpPage", "Cross bomb (glowing <b>&times;</b>)")},
    {"</td><td>",
     QT_TRANSLATE_NOOP("HelpPage", "As the plus bomb, but it clears the four diagonal neighbours.")},
    {"</td></tr>\n<tr><td>",
     QT_TRANSLATE_NOOP("HelpPage", "Blocked cell (stop sign)")},
    {"</td><td>",
     QT_TRANSLATE_NOOP("HelpPage", "No ball can enter it or pass through it. Only a bomb blast clears it.")},
    {"</td></tr>\n</table>\n\n<h2>",
     QT_TRANSLATE_NOOP("HelpPage", "Levels")},
    {"</h2>\n<table>\n<tr><th>",
     QT_TRANSLATE_NOOP("HelpPage", "Level")},
    {"</th><th>",
     QT_TRANSLATE_NOOP("HelpPage", "Colours")},
    {"</th><th>",
     QT_TRANSLATE_NOOP("HelpPage", "Extras")},
    {"</th></tr>\n<tr><td>1</td><td>7</td><td>",
     QT_TRANSLATE_NOOP("HelpPage", "none: the classic game")},
    {"</td></tr>\n<tr><td>2</td><td>7</td><td>",
     QT_TRANSLATE_NOOP("HelpPage", "fixed balls and bombs sometimes arrive")},
    {"</td></tr>\n<tr><td>3</td><td>8</td><td>",
     QT_TRANSLATE_NOOP("HelpPage", "none")},
    {"</td></tr>\n<tr><td>4</td><td>8</td><td>",
     QT_TRANSLATE_NOOP("HelpPage", "fixed balls and bombs arrive more often")},
    {"</td></tr>\n<tr><td>5</td><td>7</td><td>",
     QT_TRANSLATE_NOOP("HelpPage", "one blocked cell on the board")},
    {"</td></tr>\n</table>\n<p>",
     QT_TRANSLATE_NOOP("HelpPage", "Each level keeps its own table of the eight best results.")},
    {"</p>\n\n<h2>",
     QT_TRANSLATE_NOOP("HelpPage", "Scoring")},
    {"</h2>\n<p>",
     QT_TRANSLATE_NOOP("HelpPage", "One line, by its length:")},
    {"</p>\n<table>\n<tr><th>",
     QT_TRANSLATE_NOOP("HelpPage", "Balls in the line")},
    {"</th><td class=\"n\">5</td><td class=\"n\">6</td><td class=\"n\">7</td><td class=\"n\">8</td><td class=\"n\">9</td></tr>\n<tr><th>",
     QT_TRANSLATE_NOOP("HelpPage", "Points")},
    {"</th><td class=\"n\">10</td><td class=\"n\">12</td><td class=\"n\">16</td><td class=\"n\">24</td><td class=\"n\">35</td></tr>\n</table>\n<p>",
     QT_TRANSLATE_NOOP("HelpPage", "Several lines at once through the same ball score far more. With <i>S</i> the sum of the points of the lines on their own:")},
    {"</p>\n<table>\n<tr><th>",
     QT_TRANSLATE_NOOP("HelpPage", "Lines at once")},
    {"</th><th>",
     QT_TRANSLATE_NOOP("HelpPage", "Points")},
    {"</th><th>",
     QT_TRANSLATE_NOOP("HelpPage", "Example: all lines of five")},
    {"</th></tr>\n<tr><td>1</td><td><i>S</i></td><td class=\"n\">10</td></tr>\n<tr><td>2</td><td>3 &times; <i>S</i> &minus; 15</td><td class=\"n\">45</td></tr>\n<tr><td>3</td><td>6 &times; <i>S</i> &minus; 60</td><td class=\"n\">120</td></tr>\n<tr><td>4</td><td>9 &times; <i>S</i></td><td class=\"n\">360</td></tr>\n</table>\n<p>",
     QT_TRANSLATE_NOOP("HelpPage", "A line of five and a line of six together give 3 &times; 22 &minus; 15 = 51 points. Bomb blasts score nothing. The score stops at 32767.")},
    {"</p>\n\n<h2>",
     QT_TRANSLATE_NOOP("HelpPage", "Controls")},
    {"</h2>\n<table>\n<tr><th>",
     QT_TRANSLATE_NOOP("HelpPage", "Control")},
    {"</th><th>",
     QT_TRANSLATE_NOOP3("HelpPage", "What it does", "a button or control in the table of controls")},
    {"</th></tr>\n<tr><td>",
     QT_TRANSLATE_NOOP("HelpPage", "<b>New Game</b>")},
    {"</td><td>",
     QT_TRANSLATE_NOOP("HelpPage", "Starts a new game at the current level.")},
    {"</td></tr>\n<tr><td>",
     QT_TRANSLATE_NOOP("HelpPage", "<b>Options</b>")},
    {"</td><td>",
     QT_TRANSLATE_NOOP("HelpPage", "Opens the options panel over the board: tick a level, background music and sound effects, then press <b>Save</b>. A new level starts a new game.")},
    {"</td></tr>\n<tr><td>",
     QT_TRANSLATE_NOOP("HelpPage", "<b>High Scores</b>")},
    {"</td><td>",
     QT_TRANSLATE_NOOP("HelpPage", "Shows the eight best results of each level. <b>Clear</b> empties the table shown; <b>Upload</b> sends new results to the online list.")},
    {"</td></tr>\n<tr><td>",
     QT_TRANSLATE_NOOP("HelpPage", "<b>Help</b>")},
    {"</td><td>",
     QT_TRANSLATE_NOOP("HelpPage", "Shows this page.")},
    {"</td></tr>\n<tr><td>",
     QT_TRANSLATE_NOOP("HelpPage", "Title strip")},
    {"</td><td>",
     QT_TRANSLATE_NOOP("HelpPage", "Drag it with the left mouse button to move the window.")},
    {"</td></tr>\n<tr><td>",
     QT_TRANSLATE_NOOP("HelpPage", "<b>&ndash;</b> and <b>&times;</b>")},
    {"</td><td>",
     QT_TRANSLATE_NOOP("HelpPage", "Minimise and close the window. With auto-save on, an unfinished game is kept and comes back at the next start.")},
    {"</td></tr>\n</table>\n\n<h2>",
     QT_TRANSLATE_NOOP("HelpPage", "Keys")},
    {"</h2>\n<table>\n<tr><th>",
     QT_TRANSLATE_NOOP("HelpPage", "Key")},
    {"</th><th>",
     QT_TRANSLATE_NOOP3("HelpPage", "What it does", "a key in the table of keys")},
    {"</th></tr>\n<tr><td>",
     QT_TRANSLATE_NOOP("HelpPage", "Arrow keys")},
    {"</td><td>",
     QT_TRANSLATE_NOOP("HelpPage", "Show a cursor on the board (first on the centre cell) and move it one cell at a time.")},
    {"</td></tr>\n<tr><td>",
     QT_TRANSLATE_NOOP("HelpPage", "Space or Enter")},
    {"</td><td>",
     QT_TRANSLATE_NOOP("HelpPage", "Do on the cursor's cell what a click there does: pick up a ball, or send the picked ball there. On a button reached with Tab, press that button.")},
    {"</td></tr>\n<tr><td>",
     QT_TRANSLATE_NOOP("HelpPage", "Tab")},
    {"</td><td>",
     QT_TRANSLATE_NOOP("HelpPage", "Move between the buttons of a window.")},
    {"</td></tr>\n<tr><td>",
     QT_TRANSLATE_NOOP("HelpPage", "Ctrl+N")},
    {"</td><td>",
     QT_TRANSLATE_NOOP("HelpPage", "Start a new game.")},
    {"</td></tr>\n<tr><td>F1</td><td>",
     QT_TRANSLATE_NOOP("HelpPage", "Show this page.")},
    {"</td></tr>\n<tr><td>",
     QT_TRANSLATE_NOOP("HelpPage", "Escape")},
    {"</td><td>",
     QT_TRANSLATE_NOOP("HelpPage", "Close the options panel without saving, or close a box.")},
    {"</td></tr>\n<tr><td>",
     QT_TRANSLATE_NOOP("HelpPage", "Ctrl+Plus, Ctrl+Minus")},
    {"</td><td>",
     QT_TRANSLATE_NOOP("HelpPage", "Make the window two or three times larger, or smaller again. The first start picks the largest size that fits the screen well; the game keeps your choice.")},
    {"</td></tr>\n</table>\n", nullptr},
};

// The body with each text looked up in `translator`; English where there is
// no translator or the text is not translated.
QString Body(const QTranslator* translator) {
  QString body;
  for (const Piece& piece : kBody) {
    // Written before the test for a text, so that the last piece, which has none, still closes the
    // final table.
    body += QString::fromUtf8(piece.Markup);
    if (!piece.Text.Text) continue;
    // The context must be the same "HelpPage" that the macros above name. The macros drop it when
    // compiled and leave only the text and comment, so it has to be given again here. Without a
    // translator the result is an empty string, which leads to the English below.
    const QString translated =
        translator ? translator->translate("HelpPage", piece.Text.Text, piece.Text.Comment) : QString();
    // An empty result covers three cases alike: no translator, no entry for this text, and an
    // entry without words. The fallback works text by text, so a half-finished translation gives a
    // mixed page rather than gaps. A translation goes in unescaped, like the English, and so has
    // to keep tags and entities such as &minus; intact.
    body += translated.isEmpty() ? QString::fromUtf8(piece.Text.Text) : translated;
  }
  return body;
}

}  // namespace

// Needs no translation file, so unlike the other overload it has no failure to report and its
// result is never empty.
QString HelpPage() {
  // English is the source language, so a null translator makes Body use each text as written in
  // kBody.
  return Page(QStringLiteral("en"), QString::fromUtf8(kTitleWithVersion) + QStringLiteral(" Help"), Body(nullptr));
}

// The translator is local and is never installed in the application, so the page can be made in
// one language while the program runs in another. It has to live only until Page returns, because
// the strings that Body collects hold their own copies.
QString HelpPage(std::string_view language, const QString& translationFolder) {
  QTranslator translator;
  // A string_view need not end in a zero byte, so its length is passed along with the pointer.
  const QString name = QString::fromUtf8(language.data(), static_cast<qsizetype>(language.size()));
  // With the language "pt_BR" the name asked for is pomavert_pt_BR.qm in the folder. If loading
  // fails, the caller gets an empty string and no English page in its place, so it must test for
  // that before writing the result anywhere.
  if (!translator.load(translationFolder + QStringLiteral("/pomavert_") + name + QStringLiteral(".qm"))) return {};
  // Looked up without a comment, just as the word was marked; a comment given in one place only
  // would make the two differ.
  QString title = translator.translate("HelpPage", kHelpWord);
  // A missing title word falls back to English, as the texts in Body do. Only a failed load gives
  // up the whole page.
  if (title.isEmpty()) title = QString::fromUtf8(kHelpWord);
  // File names join language and country with an underscore, but the lang attribute of HTML wants
  // a hyphen: "pt_BR" becomes "pt-BR", and "de" stays as it is. The replacement works in place,
  // hence the copy of the constant name.
  return Page(QString(name).replace('_', '-'), QString::fromUtf8(kTitleWithVersion) + QStringLiteral(" – ") + title,
              Body(&translator));
}

}  // namespace pomavert::art
