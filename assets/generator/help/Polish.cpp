// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/generator/help/HelpTexts.h"

namespace pomavert::art {

const HelpText kPolishHelp = {"pl", "pl", "Pomoc", R"(<p>Pomavert to gra logiczna na planszy z 9 na 9 pól. Przesuwaj kule tak, aby pięć lub więcej kul jednego
koloru stanęło w linii: linia znika, a Ty zdobywasz punkty. Każdy ruch, który nie tworzy linii, przynosi trzy
nowe kule. Nie pozwól, by plansza się zapełniła, jak najdłużej.</p>

<h2>Jak grać</h2>
<ol>
<li>Kliknij kulę, aby ją wybrać: zaczyna podskakiwać. Kliknięcie innej kuli wybiera zamiast niej tamtą.</li>
<li>Kliknij puste pole. Jeśli prowadzi tam ścieżka pustych pól (w górę, w dół, w lewo i w prawo; nie po
skosie), kula się tam przetoczy. Jeśli ścieżki nie ma, nic się nie dzieje.</li>
<li>Jeśli kula dopełni prostą linię pięciu lub więcej kul swojego koloru (poziomo, pionowo lub po jednej z
przekątnych), linia znika, a jej punkty dodają się do Twojego wyniku.</li>
<li>Jeśli nie dopełni żadnej linii, na losowe puste pola przychodzą trzy nowe kule. Ich kolory widać
wcześniej pod napisem <b>NASTĘPNE</b>. Nowa kula też może dopełnić linię i zdobywa punkty dla Ciebie.</li>
<li>Gra kończy się, gdy nie ma już miejsca na nowe kule. Jeśli Twój wynik mieści się wśród ośmiu najlepszych
na danym poziomie, gra zapyta o Twoje imię.</li>
</ol>
<p>Każda kolorowa kula ma też mały znak (kropka, trójkąt, kwadrat, romb, gwiazda, pierścień, serce,
księżyc), więc kolory można rozróżnić także po kształcie.</p>

<h2>Specjalne kule</h2>
<table>
<tr><th>Kula</th><th>Co robi</th></tr>
<tr><td>Nieruchoma kula (ze stalową obręczą i kłódką)</td><td>Nie można jej przesunąć. W linii liczy się jako
swój kolor i znika razem z nią.</td></tr>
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
<tr><td>2</td><td>7</td><td>czasem przychodzą nieruchome kule i bomby</td></tr>
<tr><td>3</td><td>8</td><td>brak</td></tr>
<tr><td>4</td><td>8</td><td>nieruchome kule i bomby przychodzą częściej</td></tr>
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
<tr><th>Linie naraz</th><th>Punkty</th><th>Przykład: same linie z pięciu</th></tr>
<tr><td>1</td><td><i>S</i></td><td class="n">10</td></tr>
<tr><td>2</td><td>3 &times; <i>S</i> &minus; 15</td><td class="n">45</td></tr>
<tr><td>3</td><td>6 &times; <i>S</i> &minus; 60</td><td class="n">120</td></tr>
<tr><td>4</td><td>9 &times; <i>S</i></td><td class="n">360</td></tr>
</table>
<p>Linia z pięciu i linia z sześciu razem dają 3 &times; 22 &minus; 15 = 51 punktów. Wybuchy bomb nie dają
punktów. Wynik zatrzymuje się na 32767.</p>

<h2>Sterowanie</h2>
<table>
<tr><th>Element</th><th>Co robi</th></tr>
<tr><td><b>Nowa gra</b></td><td>Zaczyna nową grę na bieżącym poziomie.</td></tr>
<tr><td><b>Opcje</b></td><td>Otwiera panel opcji nad planszą: zaznacz poziom, muzykę w tle i efekty
dźwiękowe, a potem naciśnij <b>Zapisz</b>. Nowy poziom zaczyna nową grę.</td></tr>
<tr><td><b>Rekordy</b></td><td>Pokazuje osiem najlepszych wyników każdego poziomu. <b>Wyczyść</b> opróżnia
pokazaną tabelę; <b>Wyślij</b> wysyła nowe wyniki na listę online.</td></tr>
<tr><td><b>Pomoc</b></td><td>Pokazuje tę stronę.</td></tr>
<tr><td>Pasek tytułu</td><td>Przeciągnij go lewym przyciskiem myszy, aby przesunąć okno.</td></tr>
<tr><td><b>&ndash;</b> i <b>&times;</b></td><td>Minimalizują i zamykają okno. Przy włączonym automatycznym
zapisie niedokończona gra zostaje zachowana i wraca przy następnym uruchomieniu.</td></tr>
</table>

<h2>Klawisze</h2>
<table>
<tr><th>Klawisz</th><th>Co robi</th></tr>
<tr><td>Strzałki</td><td>Pokazują kursor na planszy (najpierw na środkowym polu) i przesuwają go o jedno
pole.</td></tr>
<tr><td>Spacja lub Enter</td><td>Robi na polu kursora to samo co kliknięcie: wybiera kulę albo wysyła tam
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
