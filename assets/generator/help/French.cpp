// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/generator/help/HelpTexts.h"

namespace pomavert::art {

// Supplies the French help page as one constant. Its four strings fill HelpText by position, so
// their order must follow the struct: lookup code, page language tag, title word, body.
// TranslatedHelp compares the first string with the requested code and, for "fr", returns a
// pointer to this object. The body is an HTML fragment: it starts at a paragraph, ends after the
// last table and has no html or body element of its own. Its scoring examples are worked by hand:
// two lines of five give S = 20 and 3 × 20 − 15 = 45, three give S = 30 and 6 × 30 − 60 = 120.
const HelpText kFrenchHelp = {"fr", "fr", "Aide", R"(<p>Pomavert est un jeu de réflexion sur un plateau de 9 cases sur 9. Déplacez les boules pour en aligner
cinq ou plus de la même couleur : la ligne disparaît et vous marquez des points. Chaque coup qui ne forme
aucune ligne fait arriver trois nouvelles boules. Le but est de tenir le plus longtemps possible avant que le
plateau ne soit plein.</p>

<h2>Comment jouer</h2>
<ol>
<li>Cliquez sur une boule pour la sélectionner : elle se met à sautiller. Un clic sur une autre boule
sélectionne celle-ci à la place.</li>
<li>Cliquez sur une case vide. Si un chemin de cases vides y mène (vers le haut, le bas, la gauche ou la
droite, jamais en diagonale), la boule y roule. S’il n’y a pas de chemin, rien ne se passe.</li>
<li>Si la boule complète une ligne droite de cinq boules ou plus de sa couleur (horizontale, verticale ou sur
l’une des diagonales), la ligne disparaît et ses points s’ajoutent à votre score.</li>
<li>Si elle ne forme aucune ligne, trois nouvelles boules arrivent sur des cases vides au hasard. Leurs
couleurs sont annoncées sous <b>SUIVANTES</b>. Une nouvelle boule peut elle aussi compléter une ligne ; les points vous reviennent alors.</li>
<li>La partie se termine quand il n’y a plus de place pour de nouvelles boules. Si votre score vous vaut
une place parmi les huit meilleurs du niveau, le jeu vous demande votre nom.</li>
</ol>
<p>Chaque boule de couleur porte aussi une petite marque (point, triangle, carré, losange, étoile, anneau,
cœur, lune) : les couleurs se distinguent donc aussi par la forme.</p>

<h2>Boules spéciales</h2>
<table>
<tr><th>Boule</th><th>Ce qu’elle fait</th></tr>
<tr><td>Boule fixe (avec un collier d’acier et un cadenas)</td><td>Ne peut pas être déplacée. Elle compte
pour sa couleur dans une ligne et disparaît avec elle.</td></tr>
<tr><td>Bombe plus (<b>+</b> lumineux)</td><td>Se déplace comme n’importe quelle boule. Là où elle s’arrête,
elle explose et vide sa case et les quatre cases au-dessus, en dessous, à gauche et à droite. Ne rapporte
aucun point.</td></tr>
<tr><td>Bombe croix (<b>&times;</b> lumineux)</td><td>Comme la bombe plus, mais elle vide les quatre cases
voisines en diagonale.</td></tr>
<tr><td>Case bloquée (panneau stop)</td><td>Aucune boule ne peut y entrer ni la traverser. Seule l’explosion
d’une bombe la libère.</td></tr>
</table>

<h2>Niveaux</h2>
<table>
<tr><th>Niveau</th><th>Couleurs</th><th>Extras</th></tr>
<tr><td>1</td><td>7</td><td>aucun : le jeu classique</td></tr>
<tr><td>2</td><td>7</td><td>des boules fixes et des bombes arrivent parfois</td></tr>
<tr><td>3</td><td>8</td><td>aucun</td></tr>
<tr><td>4</td><td>8</td><td>des boules fixes et des bombes arrivent plus souvent</td></tr>
<tr><td>5</td><td>7</td><td>une case bloquée sur le plateau</td></tr>
</table>
<p>Chaque niveau a son propre tableau des huit meilleurs résultats.</p>

<h2>Score</h2>
<p>Une ligne, selon sa longueur :</p>
<table>
<tr><th>Boules dans la ligne</th><td class="n">5</td><td class="n">6</td><td class="n">7</td><td class="n">8</td><td class="n">9</td></tr>
<tr><th>Points</th><td class="n">10</td><td class="n">12</td><td class="n">16</td><td class="n">24</td><td class="n">35</td></tr>
</table>
<p>Plusieurs lignes à la fois passant par la même boule rapportent bien plus. Avec <i>S</i> la somme des
points des lignes prises une à une :</p>
<table>
<tr><th>Lignes à la fois</th><th>Points</th><th>Exemple : uniquement des lignes de cinq</th></tr>
<tr><td>1</td><td><i>S</i></td><td class="n">10</td></tr>
<tr><td>2</td><td>3 &times; <i>S</i> &minus; 15</td><td class="n">45</td></tr>
<tr><td>3</td><td>6 &times; <i>S</i> &minus; 60</td><td class="n">120</td></tr>
<tr><td>4</td><td>9 &times; <i>S</i></td><td class="n">360</td></tr>
</table>
<p>Une ligne de cinq et une ligne de six ensemble donnent 3 &times; 22 &minus; 15 = 51 points. Les
explosions de bombes ne rapportent rien. Le score plafonne à 32 767.</p>

<h2>Commandes</h2>
<table>
<tr><th>Commande</th><th>Ce qu’elle fait</th></tr>
<tr><td><b>Nouvelle partie</b></td><td>Commence une nouvelle partie au niveau en cours.</td></tr>
<tr><td><b>Options</b></td><td>Ouvre le panneau d’options sur le plateau : choisissez un niveau, la musique de
fond et les effets sonores, puis cliquez sur <b>Enregistrer</b>. Un nouveau niveau commence une nouvelle
partie.</td></tr>
<tr><td><b>Records</b></td><td>Montre les huit meilleurs résultats de chaque niveau. <b>Effacer</b> vide le
tableau affiché ; <b>Envoyer</b> envoie les nouveaux résultats aux records en ligne.</td></tr>
<tr><td><b>Aide</b></td><td>Affiche cette page.</td></tr>
<tr><td>Barre de titre</td><td>Faites-le glisser avec le bouton gauche de la souris pour déplacer la
fenêtre.</td></tr>
<tr><td><b>&ndash;</b> et <b>&times;</b></td><td>Réduisent et ferment la fenêtre. Si la sauvegarde
automatique est activée, une partie inachevée est conservée et reprend au prochain lancement.</td></tr>
</table>

<h2>Touches</h2>
<table>
<tr><th>Touche</th><th>Ce qu’elle fait</th></tr>
<tr><td>Flèches</td><td>Affichent un curseur sur le plateau (d’abord sur la case centrale) et le déplacent
case par case.</td></tr>
<tr><td>Espace ou Entrée</td><td>Équivaut à un clic sur la case du curseur : sélectionner une boule ou y
envoyer la boule sélectionnée. Sur un bouton atteint avec Tab, appuie sur ce bouton.</td></tr>
<tr><td>Tab</td><td>Passe d’un bouton à l’autre dans une fenêtre.</td></tr>
<tr><td>Ctrl+N</td><td>Commence une nouvelle partie.</td></tr>
<tr><td>F1</td><td>Affiche cette page.</td></tr>
<tr><td>Échap</td><td>Ferme le panneau d’options sans enregistrer, ou ferme une boîte de dialogue.</td></tr>
<tr><td>Ctrl+Plus, Ctrl+Moins</td><td>Rend la fenêtre deux ou trois fois plus grande, ou la réduit à
nouveau. Au premier lancement, le jeu choisit la plus grande taille qui tient bien à l’écran ; ensuite il
garde votre choix.</td></tr>
</table>
)"};

}  // namespace pomavert::art
