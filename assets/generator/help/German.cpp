// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/generator/help/HelpTexts.h"

namespace pomavert::art {

// Defines the German help page that TranslatedHelp returns for "de". A const object at namespace
// scope is private to its source file by default in C++; the extern declaration in the included
// header is what lets the lookup table in another file take its address, so the include must stay.
// The figures in the text are plain characters, and nothing computes them from the game's rules.
// The mixed example adds 10 for five balls and 12 for six to get S = 22, then 3 × 22 − 15 = 51. In
// 32.767 the dot groups thousands, as German does, and is not a decimal point.
const HelpText kGermanHelp = {"de", "de", "Hilfe", R"(<p>Pomavert ist ein Denkspiel auf einem Feld aus 9 mal 9 Zellen. Schiebe die Kugeln so, dass fünf oder
mehr einer Farbe in einer Reihe stehen: Die Reihe verschwindet und du bekommst Punkte. Jeder Zug, der keine
Reihe bildet, bringt drei neue Kugeln. Ziel ist es, das Feld möglichst lange nicht volllaufen zu lassen.</p>

<h2>So wird gespielt</h2>
<ol>
<li>Klicke auf eine Kugel, um sie auszuwählen: Sie beginnt zu hüpfen. Ein Klick auf eine andere Kugel wählt
stattdessen diese aus.</li>
<li>Klicke auf eine leere Zelle. Führt ein Weg über leere Zellen dorthin (nach oben, unten, links oder rechts,
nie schräg), rollt die Kugel hin. Gibt es keinen Weg, passiert nichts.</li>
<li>Vervollständigt die Kugel eine gerade Reihe aus fünf oder mehr Kugeln ihrer Farbe (waagrecht, senkrecht
oder auf einer der Diagonalen), verschwindet die Reihe und ihre Punkte kommen zu deinem Ergebnis.</li>
<li>Bildet sie keine Reihe, kommen drei neue Kugeln auf zufällige leere Zellen. Ihre Farben siehst du vorher
unter <b>NÄCHSTE</b>. Auch eine neue Kugel kann eine Reihe vervollständigen; die Punkte bekommst du dann ebenso.</li>
<li>Das Spiel endet, wenn kein Platz mehr für neue Kugeln ist. Reicht dein Ergebnis für einen Platz unter den
acht besten des Levels, wirst du nach deinem Namen gefragt.</li>
</ol>
<p>Jede farbige Kugel trägt außerdem ein kleines Zeichen (Punkt, Dreieck, Quadrat, Raute, Stern, Ring, Herz,
Mond), so lassen sich die Farben auch an der Form unterscheiden.</p>

<h2>Besondere Kugeln</h2>
<table>
<tr><th>Kugel</th><th>Was sie tut</th></tr>
<tr><td>Feste Kugel (mit Stahlring und Vorhängeschloss)</td><td>Lässt sich nicht bewegen. Sie zählt in einer
Reihe als ihre Farbe und verschwindet mit ihr.</td></tr>
<tr><td>Plus-Bombe (leuchtendes <b>+</b>)</td><td>Wird wie jede Kugel bewegt. Wo sie anhält, explodiert sie
und räumt sich selbst und die vier Zellen über, unter, links und rechts von ihr ab. Bringt keine
Punkte.</td></tr>
<tr><td>Kreuz-Bombe (leuchtendes <b>&times;</b>)</td><td>Wie die Plus-Bombe, räumt aber die vier schrägen
Nachbarn ab.</td></tr>
<tr><td>Gesperrte Zelle (Stoppschild)</td><td>Keine Kugel kann hinein oder hindurch. Nur eine Bombe räumt sie
ab.</td></tr>
</table>

<h2>Level</h2>
<table>
<tr><th>Level</th><th>Farben</th><th>Extras</th></tr>
<tr><td>1</td><td>7</td><td>keine: das klassische Spiel</td></tr>
<tr><td>2</td><td>7</td><td>manchmal kommen feste Kugeln und Bomben</td></tr>
<tr><td>3</td><td>8</td><td>keine</td></tr>
<tr><td>4</td><td>8</td><td>feste Kugeln und Bomben kommen öfter</td></tr>
<tr><td>5</td><td>7</td><td>eine gesperrte Zelle auf dem Feld</td></tr>
</table>
<p>Jedes Level hat seine eigene Bestenliste mit den acht besten Ergebnissen.</p>

<h2>Punkte</h2>
<p>Eine Reihe, nach ihrer Länge:</p>
<table>
<tr><th>Kugeln in der Reihe</th><td class="n">5</td><td class="n">6</td><td class="n">7</td><td class="n">8</td><td class="n">9</td></tr>
<tr><th>Punkte</th><td class="n">10</td><td class="n">12</td><td class="n">16</td><td class="n">24</td><td class="n">35</td></tr>
</table>
<p>Mehrere Reihen auf einmal durch dieselbe Kugel bringen weit mehr. Mit <i>S</i> als Summe der Punkte, die
die Reihen einzeln bringen:</p>
<table>
<tr><th>Reihen auf einmal</th><th>Punkte</th><th>Beispiel: nur Fünferreihen</th></tr>
<tr><td>1</td><td><i>S</i></td><td class="n">10</td></tr>
<tr><td>2</td><td>3 &times; <i>S</i> &minus; 15</td><td class="n">45</td></tr>
<tr><td>3</td><td>6 &times; <i>S</i> &minus; 60</td><td class="n">120</td></tr>
<tr><td>4</td><td>9 &times; <i>S</i></td><td class="n">360</td></tr>
</table>
<p>Eine Fünfer- und eine Sechserreihe zusammen bringen 3 &times; 22 &minus; 15 = 51 Punkte. Bomben bringen
keine Punkte. Mehr als 32.767 Punkte sind nicht möglich.</p>

<h2>Bedienung</h2>
<table>
<tr><th>Bedienelement</th><th>Was es tut</th></tr>
<tr><td><b>Neues Spiel</b></td><td>Startet ein neues Spiel im aktuellen Level.</td></tr>
<tr><td><b>Optionen</b></td><td>Öffnet die Optionen über dem Feld: Wähle ein Level, Hintergrundmusik und
Soundeffekte, dann klicke auf <b>Speichern</b>. Wechselst du das Level, beginnt ein neues Spiel.</td></tr>
<tr><td><b>Bestenliste</b></td><td>Zeigt die acht besten Ergebnisse jedes Levels. <b>Löschen</b> leert die
gezeigte Liste; <b>Hochladen</b> schickt neue Ergebnisse an die Online-Liste.</td></tr>
<tr><td><b>Hilfe</b></td><td>Zeigt diese Seite.</td></tr>
<tr><td>Titelleiste</td><td>Mit der linken Maustaste ziehen, um das Fenster zu verschieben.</td></tr>
<tr><td><b>&ndash;</b> und <b>&times;</b></td><td>Fenster minimieren und schließen. Ist das automatische
Speichern eingeschaltet, bleibt ein unfertiges Spiel erhalten und kommt beim nächsten Start wieder.</td></tr>
</table>

<h2>Tasten</h2>
<table>
<tr><th>Taste</th><th>Was sie tut</th></tr>
<tr><td>Pfeiltasten</td><td>Zeigen einen Cursor auf dem Feld (zuerst auf der mittleren Zelle) und bewegen
ihn Zelle für Zelle.</td></tr>
<tr><td>Leertaste oder Eingabetaste</td><td>Wirkt wie ein Klick auf die Zelle unter dem Cursor: eine
Kugel auswählen oder die ausgewählte Kugel dorthin schicken. Auf einer mit Tab erreichten Schaltfläche:
diese drücken.</td></tr>
<tr><td>Tab</td><td>Wechselt zwischen den Schaltflächen eines Fensters.</td></tr>
<tr><td>Strg+N</td><td>Startet ein neues Spiel.</td></tr>
<tr><td>F1</td><td>Zeigt diese Seite.</td></tr>
<tr><td>Esc</td><td>Schließt die Optionen, ohne zu speichern, oder schließt ein Meldungsfenster.</td></tr>
<tr><td>Strg+Plus, Strg+Minus</td><td>Macht das Fenster zwei- oder dreimal so groß oder wieder kleiner. Beim
ersten Start wählt das Spiel die größte Größe, die gut auf den Bildschirm passt; danach merkt es sich
deine Wahl.</td></tr>
</table>
)"};

}  // namespace pomavert::art
