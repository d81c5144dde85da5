// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/generator/help/HelpTexts.h"

namespace pomavert::art {

// Holds the Italian help page, reached through TranslatedHelp with "it". The body is a raw string
// literal, so its line breaks and the quotes in class="n" need no escaping. The literal ends at
// the first closing parenthesis directly followed by a double quote, so that pair must not occur
// inside the text. The bomb names need care when texts are compared across languages: here "croce"
// is the + bomb and "X" the diagonal one, whereas the French "croix" and the German "Kreuz" name
// the diagonal one. Bold words name buttons and labels in the game, so they have to match its
// Italian interface.
const HelpText kItalianHelp = {"it", "it", "Aiuto", R"(<p>Pomavert è un rompicapo su un campo di 9 per 9 caselle. Sposta le biglie in modo che cinque o più dello
stesso colore stiano in fila: la fila sparisce e fai punti. Ogni mossa che non forma una fila porta tre nuove
biglie. Lo scopo è resistere il più a lungo possibile prima che il campo si riempia.</p>

<h2>Come si gioca</h2>
<ol>
<li>Fai clic su una biglia per selezionarla: comincia a saltellare. Un clic su un’altra biglia seleziona
invece quella.</li>
<li>Fai clic su una casella vuota. Se un percorso di caselle vuote porta fin lì (in su, in giù, a sinistra o a destra,
mai in diagonale), la biglia ci rotola. Se non c’è un percorso, non succede nulla.</li>
<li>Se la biglia completa una fila dritta di cinque o più biglie del suo colore (in orizzontale, in
verticale o su una delle diagonali), la fila sparisce e i suoi punti si aggiungono al tuo punteggio.</li>
<li>Se non completa nessuna fila, arrivano tre nuove biglie su caselle vuote a caso. I loro colori sono
mostrati in anticipo sotto <b>PROSSIME</b>. Anche una nuova biglia può completare una fila, e i punti vanno a
te.</li>
<li>La partita finisce quando non c’è più posto per nuove biglie. Se il tuo punteggio entra fra gli otto
migliori del livello, ti viene chiesto il nome.</li>
</ol>
<p>Ogni biglia colorata porta anche un piccolo segno (punto, triangolo, quadrato, rombo, stella, anello,
cuore, luna), così i colori si distinguono anche dalla forma.</p>

<h2>Biglie speciali</h2>
<table>
<tr><th>Biglia</th><th>Che cosa fa</th></tr>
<tr><td>Biglia fissa (con collare d’acciaio e lucchetto)</td><td>Non si può spostare. In una fila conta come
il suo colore e sparisce con essa.</td></tr>
<tr><td>Bomba a croce (<b>+</b> luminoso)</td><td>Si sposta come ogni biglia. Dove si ferma, esplode e libera
la sua casella e le quattro caselle sopra, sotto, a sinistra e a destra. Non fa punti.</td></tr>
<tr><td>Bomba a X (<b>&times;</b> luminoso)</td><td>Come la bomba a croce, ma libera le quattro caselle
vicine in diagonale.</td></tr>
<tr><td>Casella bloccata (cartello di stop)</td><td>Nessuna biglia può entrarci o attraversarla. Solo
l’esplosione di una bomba la libera.</td></tr>
</table>

<h2>Livelli</h2>
<table>
<tr><th>Livello</th><th>Colori</th><th>Extra</th></tr>
<tr><td>1</td><td>7</td><td>nessuno: il gioco classico</td></tr>
<tr><td>2</td><td>7</td><td>a volte arrivano biglie fisse e bombe</td></tr>
<tr><td>3</td><td>8</td><td>nessuno</td></tr>
<tr><td>4</td><td>8</td><td>biglie fisse e bombe arrivano più spesso</td></tr>
<tr><td>5</td><td>7</td><td>una casella bloccata sul campo</td></tr>
</table>
<p>Ogni livello ha la sua tabella degli otto migliori risultati.</p>

<h2>Punteggio</h2>
<p>Una fila, secondo la sua lunghezza:</p>
<table>
<tr><th>Biglie nella fila</th><td class="n">5</td><td class="n">6</td><td class="n">7</td><td class="n">8</td><td class="n">9</td></tr>
<tr><th>Punti</th><td class="n">10</td><td class="n">12</td><td class="n">16</td><td class="n">24</td><td class="n">35</td></tr>
</table>
<p>Più file insieme attraverso la stessa biglia valgono molto di più. Con <i>S</i> la somma dei punti delle
file prese una per una:</p>
<table>
<tr><th>File insieme</th><th>Punti</th><th>Esempio: solo file da cinque</th></tr>
<tr><td>1</td><td><i>S</i></td><td class="n">10</td></tr>
<tr><td>2</td><td>3 &times; <i>S</i> &minus; 15</td><td class="n">45</td></tr>
<tr><td>3</td><td>6 &times; <i>S</i> &minus; 60</td><td class="n">120</td></tr>
<tr><td>4</td><td>9 &times; <i>S</i></td><td class="n">360</td></tr>
</table>
<p>Una fila da cinque e una da sei insieme danno 3 &times; 22 &minus; 15 = 51 punti. Le esplosioni delle
bombe non fanno punti. Il punteggio massimo è 32.767.</p>

<h2>Comandi</h2>
<table>
<tr><th>Comando</th><th>Che cosa fa</th></tr>
<tr><td><b>Nuova partita</b></td><td>Comincia una nuova partita al livello attuale.</td></tr>
<tr><td><b>Opzioni</b></td><td>Apre il pannello delle opzioni sopra il campo: scegli un livello, la musica di
sottofondo e gli effetti sonori, poi fai clic su <b>Salva</b>. Cambiando livello comincia una nuova
partita.</td></tr>
<tr><td><b>Record</b></td><td>Mostra gli otto migliori risultati di ogni livello. <b>Cancella</b> svuota la
tabella mostrata; <b>Invia</b> manda i nuovi risultati ai record online.</td></tr>
<tr><td><b>Aiuto</b></td><td>Mostra questa pagina.</td></tr>
<tr><td>Barra del titolo</td><td>Trascinala con il tasto sinistro del mouse per spostare la finestra.</td></tr>
<tr><td><b>&ndash;</b> e <b>&times;</b></td><td>Riducono a icona e chiudono la finestra. Con il salvataggio
automatico attivo, una partita non finita viene conservata e ripresa all’avvio successivo.</td></tr>
</table>

<h2>Tasti</h2>
<table>
<tr><th>Tasto</th><th>Che cosa fa</th></tr>
<tr><td>Frecce</td><td>Mostrano un cursore sul campo (all’inizio sulla casella centrale) e lo spostano di una
casella alla volta.</td></tr>
<tr><td>Spazio o Invio</td><td>Equivale a un clic sulla casella del cursore: selezionare una biglia o
mandarci la biglia selezionata. Su un pulsante raggiunto con Tab, preme quel pulsante.</td></tr>
<tr><td>Tab</td><td>Passa da un pulsante all’altro di una finestra.</td></tr>
<tr><td>Ctrl+N</td><td>Comincia una nuova partita.</td></tr>
<tr><td>F1</td><td>Mostra questa pagina.</td></tr>
<tr><td>Esc</td><td>Chiude il pannello delle opzioni senza salvare, o chiude una finestra di messaggio.</td></tr>
<tr><td>Ctrl+Più, Ctrl+Meno</td><td>Rende la finestra due o tre volte più grande, o di nuovo più piccola. Al
primo avvio il gioco sceglie la dimensione più grande che sta bene sullo schermo; poi ricorda la tua
scelta.</td></tr>
</table>
)"};

}  // namespace pomavert::art
