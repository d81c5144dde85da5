// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/generator/help/HelpTexts.h"

namespace pomavert::art {

// Contains the Spanish help page, selected by TranslatedHelp when the code is "es". The rules,
// level table and scores are repeated as literal text in each language, so a change to a game rule
// means editing this body and its counterparts by hand. Parts of the text depend on each other:
// the list of marks names eight shapes, which covers the eight colours of levels 3 and 4, while
// the other levels use seven. The last row of the scoring table subtracts nothing: four lines of
// five give S = 40 and 9 × 40 = 360. Here "cruz" is the + bomb and "aspa" the diagonal one.
const HelpText kSpanishHelp = {"es", "es", "Ayuda", R"(<p>Pomavert es un juego de lógica en un tablero de 9 por 9 casillas. Mueve las bolas para que cinco o más
del mismo color queden en línea: la línea desaparece y sumas puntos. Cada jugada que no forma ninguna línea
trae tres bolas nuevas. El objetivo es aguantar el mayor tiempo posible antes de que el tablero se llene.</p>

<h2>Cómo se juega</h2>
<ol>
<li>Haz clic en una bola para seleccionarla: empezará a botar. Un clic en otra bola selecciona esa en su
lugar.</li>
<li>Haz clic en una casilla vacía. Si un camino de casillas vacías lleva hasta allí (arriba, abajo, a la izquierda
o a la derecha, nunca en diagonal), la bola rueda hasta ella. Si no hay camino, no pasa nada.</li>
<li>Si la bola completa una línea recta de cinco o más bolas de su color (horizontal, vertical o en
cualquiera de las diagonales), la línea desaparece y sus puntos se suman a tu puntuación.</li>
<li>Si no completa ninguna línea, llegan tres bolas nuevas a casillas vacías al azar. Sus colores se
muestran por adelantado en <b>PRÓXIMAS</b>. Una bola nueva también puede completar una línea, y los puntos
son para ti.</li>
<li>La partida termina cuando no queda sitio para bolas nuevas. Si tu puntuación entra entre las ocho mejores
del nivel, el juego te pide tu nombre.</li>
</ol>
<p>Cada bola de color lleva además una pequeña marca (punto, triángulo, cuadrado, rombo, estrella, anillo,
corazón, luna), así que los colores también se distinguen por la forma.</p>

<h2>Bolas especiales</h2>
<table>
<tr><th>Bola</th><th>Qué hace</th></tr>
<tr><td>Bola fija (con collar de acero y candado)</td><td>No se puede mover. Cuenta como su color en una línea
y desaparece con ella.</td></tr>
<tr><td>Bomba en cruz (<b>+</b> brillante)</td><td>Se mueve como cualquier bola. Donde se detiene,
explota y despeja su casilla y las cuatro de arriba, abajo, izquierda y derecha. No suma puntos.</td></tr>
<tr><td>Bomba en aspa (<b>&times;</b> brillante)</td><td>Como la bomba en cruz, pero despeja las cuatro
casillas vecinas en diagonal.</td></tr>
<tr><td>Casilla bloqueada (señal de stop)</td><td>Ninguna bola puede entrar ni pasar por ella. Solo la
explosión de una bomba la despeja.</td></tr>
</table>

<h2>Niveles</h2>
<table>
<tr><th>Nivel</th><th>Colores</th><th>Extras</th></tr>
<tr><td>1</td><td>7</td><td>ninguno: el juego clásico</td></tr>
<tr><td>2</td><td>7</td><td>a veces llegan bolas fijas y bombas</td></tr>
<tr><td>3</td><td>8</td><td>ninguno</td></tr>
<tr><td>4</td><td>8</td><td>las bolas fijas y las bombas llegan más a menudo</td></tr>
<tr><td>5</td><td>7</td><td>una casilla bloqueada en el tablero</td></tr>
</table>
<p>Cada nivel tiene su propia tabla con los ocho mejores resultados.</p>

<h2>Puntuación</h2>
<p>Una línea, según su longitud:</p>
<table>
<tr><th>Bolas en la línea</th><td class="n">5</td><td class="n">6</td><td class="n">7</td><td class="n">8</td><td class="n">9</td></tr>
<tr><th>Puntos</th><td class="n">10</td><td class="n">12</td><td class="n">16</td><td class="n">24</td><td class="n">35</td></tr>
</table>
<p>Varias líneas a la vez a través de la misma bola dan muchos más puntos. Siendo <i>S</i> la suma de los
puntos de cada línea por separado:</p>
<table>
<tr><th>Líneas a la vez</th><th>Puntos</th><th>Ejemplo: solo líneas de cinco</th></tr>
<tr><td>1</td><td><i>S</i></td><td class="n">10</td></tr>
<tr><td>2</td><td>3 &times; <i>S</i> &minus; 15</td><td class="n">45</td></tr>
<tr><td>3</td><td>6 &times; <i>S</i> &minus; 60</td><td class="n">120</td></tr>
<tr><td>4</td><td>9 &times; <i>S</i></td><td class="n">360</td></tr>
</table>
<p>Una línea de cinco y una de seis juntas dan 3 &times; 22 &minus; 15 = 51 puntos. Las explosiones de
bombas no suman puntos. La puntuación máxima es 32 767.</p>

<h2>Controles</h2>
<table>
<tr><th>Control</th><th>Qué hace</th></tr>
<tr><td><b>Nueva partida</b></td><td>Empieza una partida nueva en el nivel actual.</td></tr>
<tr><td><b>Opciones</b></td><td>Abre el panel de opciones sobre el tablero: elige un nivel, la música de
fondo y los efectos de sonido, y pulsa <b>Guardar</b>. Al cambiar de nivel empieza una partida nueva.</td></tr>
<tr><td><b>Récords</b></td><td>Muestra los ocho mejores resultados de cada nivel. <b>Borrar</b> vacía la
tabla mostrada; <b>Enviar</b> manda los resultados nuevos a la lista en línea.</td></tr>
<tr><td><b>Ayuda</b></td><td>Muestra esta página.</td></tr>
<tr><td>Barra de título</td><td>Arrástrala con el botón izquierdo del ratón para mover la ventana.</td></tr>
<tr><td><b>&ndash;</b> y <b>&times;</b></td><td>Minimizan y cierran la ventana. Con el guardado automático
activado, una partida sin terminar se conserva y se recupera la próxima vez que abras el juego.</td></tr>
</table>

<h2>Teclas</h2>
<table>
<tr><th>Tecla</th><th>Qué hace</th></tr>
<tr><td>Flechas</td><td>Muestran un cursor en el tablero (primero en la casilla central) y lo mueven casilla
a casilla.</td></tr>
<tr><td>Espacio o Intro</td><td>Equivale a un clic en la casilla del cursor: seleccionar una bola o enviar
allí la bola seleccionada. En un botón al que llegaste con Tab, pulsa ese botón.</td></tr>
<tr><td>Tab</td><td>Pasa de un botón a otro de una ventana.</td></tr>
<tr><td>Ctrl+N</td><td>Empieza una partida nueva.</td></tr>
<tr><td>F1</td><td>Muestra esta página.</td></tr>
<tr><td>Esc</td><td>Cierra el panel de opciones sin guardar, o cierra una ventana de mensaje.</td></tr>
<tr><td>Ctrl+Más, Ctrl+Menos</td><td>Hace la ventana dos o tres veces más grande, o de nuevo más pequeña. La
primera vez, el juego elige el mayor tamaño que cabe bien en la pantalla; después recuerda tu
elección.</td></tr>
</table>
)"};

}  // namespace pomavert::art
