// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/generator/help/HelpTexts.h"

namespace pomavert::art {

// Provides the Polish help page, which TranslatedHelp hands out by address for "pl". Lookup code
// and page tag are the same here because there is no region part. The text has many letters
// outside ASCII in an ordinary narrow literal, so the bytes that reach the page depend on the
// encoding the compiler reads and writes; a mismatch would garble the letters without a compile
// error. Character entities such as &times; and &minus; are plain ASCII in the source and become
// symbols only when the HTML is displayed. A line break inside a paragraph shows as a space there,
// so sentences may wrap freely.
const HelpText kPolishHelp = {"pl", "pl", "Pomoc", R"(<p>Pomavert to gra logiczna na planszy z 9 na 9 pól. Przesuwaj kule tak, aby pięć lub więcej kul jednego
koloru stanęło w linii: linia znika, a Ty zdobywasz punkty. Każdy ruch, który nie tworzy linii, przynosi trzy
nowe kule. Celem jest jak najdłużej nie dopuścić do zapełnienia planszy.</p>

<h2>Jak grać</h2>
<ol>
<li>Kliknij kulę, aby ją wybrać: zaczyna podskakiwać. Kliknięcie innej kuli wybiera zamiast niej tamtą.</li>
<li>Kliknij puste pole. Jeśli prowadzi tam ścieżka pustych pól (w górę, w dół, w lewo lub w prawo, nigdy po
skosie), kula się tam przetoczy. Jeśli ścieżki nie ma, nic się nie dzieje.</li>
<li>Jeśli kula dopełni prostą linię pięciu lub więcej kul swojego koloru (poziomo, pionowo lub po jednej z
przekątnych), linia znika, a jej punkty dodają się do Twojego wyniku.</li>
<li>Jeśli nie dopełni żadnej linii, na losowych pustych polach pojawiają się trzy nowe kule. Ich kolory widać
wcześniej pod napisem <b>NASTĘPNE</b>. Linię może dopełnić także nowa kula – wtedy punkty również trafiają do Ciebie.</li>
<li>Gra kończy się, gdy nie ma już miejsca na nowe kule. Jeśli Twój wynik mieści się wśród ośmiu najlepszych
na danym poziomie, gra zapyta o Twoje imię.</li>
</ol>
<p>Każda kolorowa kula ma też mały znak (kropka, trójkąt, kwadrat, romb, gwiazda, pierścień, serce,
księżyc), więc kolory można rozróżnić także po kształcie.</p>

<h2>Specjalne kule</h2>
<table>
<tr><th>Kula</th><th>Co robi</th></tr>
<tr><td>Nieruchoma kula (ze stalową obręczą i kłódką)</td><td>Nie można jej przesunąć. W linii liczy się jako
kula swojego koloru i znika razem z nią.</td></tr>
<tr><td>Bomba plus (świecący <b>+</b>)</td><td>Przesuwa się jak każda kula. Tam, gdzie się zatrzyma,
wybucha i czyści swoje pole oraz cztery pola nad nią, pod nią, na lewo i na prawo. Nie daje
punktów.</td></tr>
<tr><td>Bomba krzyżyk (świecący <b>&times;</b>)</td><td>Jak bomba plus, ale czyści cztery sąsiednie pola po
skosie.</td></tr>
<tr><td>Zablokowane pole (znak stop)</td><td>Żadna kula nie może na nie wejść ani przez nie przejść. Oczyści je
tylko wybuch bomby.</td></tr>
</table>

<h2>Poziomy</h2>
<table>
<tr><th>Poziom</th><th>Kolory</th><th>Dodatki</th></tr>
<tr><td>1</td><td>7</td><td>brak: klasyczna gra</td></tr>
<tr><td>2</td><td>7</td><td>czasem pojawiają się nieruchome kule i bomby</td></tr>
<tr><td>3</td><td>8</td><td>brak</td></tr>
<tr><td>4</td><td>8</td><td>nieruchome kule i bomby pojawiają się częściej</td></tr>
<tr><td>5</td><td>7</td><td>jedno zablokowane pole na planszy</td></tr>
</table>
<p>Każdy poziom ma własną tabelę ośmiu najlepszych wyników.</p>

<h2>Punktacja</h2>
<p>Jedna linia, według długości:</p>
<table>
<tr><th>Kule w linii</th><td class="n">5</td><td class="n">6</td><td class="n">7</td><td class="n">8</td><td class="n">9</td></tr>
<tr><th>Punkty</th><td class="n">10</td><td class="n">12</td><td class="n">16</td><td class="n">24</td><td class="n">35</td></tr>
</table>
<p>Kilka linii naraz przez tę samą kulę daje znacznie więcej. Gdy <i>S</i> to suma punktów za każdą linię
osobno:</p>
<table>
<tr><th>Linie naraz</th><th>Punkty</th><th>Przykład: same linie z pięciu kul</th></tr>
<tr><td>1</td><td><i>S</i></td><td class="n">10</td></tr>
<tr><td>2</td><td>3 &times; <i>S</i> &minus; 15</td><td class="n">45</td></tr>
<tr><td>3</td><td>6 &times; <i>S</i> &minus; 60</td><td class="n">120</td></tr>
<tr><td>4</td><td>9 &times; <i>S</i></td><td class="n">360</td></tr>
</table>
<p>Linia z pięciu i linia z sześciu kul razem dają 3 &times; 22 &minus; 15 = 51 punktów. Wybuchy bomb nie dają
punktów. Najwyższy możliwy wynik to 32 767.</p>

<h2>Sterowanie</h2>
<table>
<tr><th>Element</th><th>Co robi</th></tr>
<tr><td><b>Nowa gra</b></td><td>Zaczyna nową grę na bieżącym poziomie.</td></tr>
<tr><td><b>Opcje</b></td><td>Otwiera panel opcji nad planszą: wybierz poziom, muzykę w tle i efekty
dźwiękowe, a potem kliknij <b>Zapisz</b>. Zmiana poziomu zaczyna nową grę.</td></tr>
<tr><td><b>Rekordy</b></td><td>Pokazuje osiem najlepszych wyników każdego poziomu. <b>Wyczyść</b> opróżnia
pokazaną tabelę; <b>Wyślij</b> wysyła nowe wyniki do rekordów online.</td></tr>
<tr><td><b>Pomoc</b></td><td>Pokazuje tę stronę.</td></tr>
<tr><td>Pasek tytułu</td><td>Przeciągnij go lewym przyciskiem myszy, aby przesunąć okno.</td></tr>
<tr><td><b>&ndash;</b> i <b>&times;</b></td><td>Minimalizują i zamykają okno. Przy włączonym automatycznym
zapisie niedokończona gra zostaje zachowana i wczytana przy następnym uruchomieniu.</td></tr>
</table>

<h2>Klawisze</h2>
<table>
<tr><th>Klawisz</th><th>Co robi</th></tr>
<tr><td>Strzałki</td><td>Pokazują kursor na planszy (najpierw na środkowym polu) i przesuwają go o jedno
pole.</td></tr>
<tr><td>Spacja lub Enter</td><td>Działa jak kliknięcie pola pod kursorem: wybiera kulę albo wysyła tam
wybraną kulę. Na przycisku wybranym klawiszem Tab naciska ten przycisk.</td></tr>
<tr><td>Tab</td><td>Przechodzi między przyciskami okna.</td></tr>
<tr><td>Ctrl+N</td><td>Zaczyna nową grę.</td></tr>
<tr><td>F1</td><td>Pokazuje tę stronę.</td></tr>
<tr><td>Esc</td><td>Zamyka panel opcji bez zapisywania albo zamyka komunikat.</td></tr>
<tr><td>Ctrl+Plus, Ctrl+Minus</td><td>Powiększa okno dwu- lub trzykrotnie albo znów je zmniejsza. Przy
pierwszym uruchomieniu gra wybiera największy rozmiar, który dobrze mieści się na ekranie; potem pamięta
Twój wybór.</td></tr>
</table>
)"};

}  // namespace pomavert::art
