// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/generator/help/HelpTexts.h"

namespace pomavert::art {

// Holds the Brazilian Portuguese help page as one constant: the language code in two spellings,
// the page title and the body as an HTML fragment. The body is a raw string, so its quotes need no
// escapes and its line breaks are kept, but a closing parenthesis directly followed by a double
// quote would end it. The scoring examples are worked out by hand and must follow the tables: two
// lines of five give S = 20 and 3 × 20 − 15 = 45, and a five with a six gives 3 × 22 − 15 = 51.
const HelpText kBrazilianPortugueseHelp = {"pt_BR", "pt-BR", "Ajuda", R"(<p>Pomavert é um jogo de raciocínio em um tabuleiro de 9 por 9 casas. Mova as bolas para que cinco ou mais da
mesma cor fiquem em linha: a linha desaparece e você marca pontos. Cada jogada que não forma nenhuma linha
traz três bolas novas. O objetivo é aguentar o máximo possível antes que o tabuleiro fique cheio.</p>

<h2>Como jogar</h2>
<ol>
<li>Clique em uma bola para selecioná-la: ela começa a quicar. Um clique em outra bola seleciona essa no
lugar dela.</li>
<li>Clique em uma casa vazia. Se um caminho de casas vazias leva até lá (para cima, para baixo, para a
esquerda ou para a direita, nunca na diagonal), a bola rola até ela. Se não há caminho, nada acontece.</li>
<li>Se a bola completa uma linha reta de cinco ou mais bolas da sua cor (na horizontal, na vertical ou em
uma das diagonais), a linha desaparece e os pontos dela são somados à sua pontuação.</li>
<li>Se não completa nenhuma linha, três bolas novas aparecem em casas vazias ao acaso. As cores delas aparecem
antes em <b>PRÓXIMAS</b>. Uma bola nova também pode completar uma linha, e os pontos são seus.</li>
<li>O jogo termina quando não há mais lugar para bolas novas. Se a sua pontuação fica entre as oito melhores
do nível, o jogo pede o seu nome.</li>
</ol>
<p>Cada bola colorida também tem uma pequena marca (ponto, triângulo, quadrado, losango, estrela, anel,
coração, lua), então as cores também se distinguem pela forma.</p>

<h2>Bolas especiais</h2>
<table>
<tr><th>Bola</th><th>O que ela faz</th></tr>
<tr><td>Bola fixa (com colar de aço e cadeado)</td><td>Não pode ser movida. Em uma linha, conta como bola da sua cor
e desaparece com ela.</td></tr>
<tr><td>Bomba em cruz (<b>+</b> brilhante)</td><td>Move-se como qualquer bola. Onde para, explode e limpa a
própria casa e as quatro casas acima, abaixo, à esquerda e à direita. Não marca pontos.</td></tr>
<tr><td>Bomba em X (<b>&times;</b> brilhante)</td><td>Como a bomba em cruz, mas limpa as quatro casas
vizinhas na diagonal.</td></tr>
<tr><td>Casa bloqueada (placa de pare)</td><td>Nenhuma bola pode entrar nela nem passar por ela. Só a
explosão de uma bomba a libera.</td></tr>
</table>

<h2>Níveis</h2>
<table>
<tr><th>Nível</th><th>Cores</th><th>Extras</th></tr>
<tr><td>1</td><td>7</td><td>nenhum: o jogo clássico</td></tr>
<tr><td>2</td><td>7</td><td>às vezes aparecem bolas fixas e bombas</td></tr>
<tr><td>3</td><td>8</td><td>nenhum</td></tr>
<tr><td>4</td><td>8</td><td>bolas fixas e bombas aparecem com mais frequência</td></tr>
<tr><td>5</td><td>7</td><td>uma casa bloqueada no tabuleiro</td></tr>
</table>
<p>Cada nível tem a sua própria tabela com os oito melhores resultados.</p>

<h2>Pontuação</h2>
<p>Uma linha, conforme o comprimento:</p>
<table>
<tr><th>Bolas na linha</th><td class="n">5</td><td class="n">6</td><td class="n">7</td><td class="n">8</td><td class="n">9</td></tr>
<tr><th>Pontos</th><td class="n">10</td><td class="n">12</td><td class="n">16</td><td class="n">24</td><td class="n">35</td></tr>
</table>
<p>Várias linhas de uma vez passando pela mesma bola valem muito mais. Sendo <i>S</i> a soma dos pontos das
linhas contadas uma a uma:</p>
<table>
<tr><th>Linhas de uma vez</th><th>Pontos</th><th>Exemplo: só linhas de cinco</th></tr>
<tr><td>1</td><td><i>S</i></td><td class="n">10</td></tr>
<tr><td>2</td><td>3 &times; <i>S</i> &minus; 15</td><td class="n">45</td></tr>
<tr><td>3</td><td>6 &times; <i>S</i> &minus; 60</td><td class="n">120</td></tr>
<tr><td>4</td><td>9 &times; <i>S</i></td><td class="n">360</td></tr>
</table>
<p>Uma linha de cinco e uma de seis juntas dão 3 &times; 22 &minus; 15 = 51 pontos. Explosões de bombas não
marcam pontos. A pontuação máxima é 32.767.</p>

<h2>Controles</h2>
<table>
<tr><th>Controle</th><th>O que faz</th></tr>
<tr><td><b>Novo jogo</b></td><td>Começa um novo jogo no nível atual.</td></tr>
<tr><td><b>Opções</b></td><td>Abre o painel de opções sobre o tabuleiro: escolha um nível, a música de fundo e
os efeitos sonoros e clique em <b>Salvar</b>. Mudar de nível começa um novo jogo.</td></tr>
<tr><td><b>Recordes</b></td><td>Mostra os oito melhores resultados de cada nível. <b>Limpar</b> esvazia a
tabela mostrada; <b>Enviar</b> manda os resultados novos para os recordes online.</td></tr>
<tr><td><b>Ajuda</b></td><td>Mostra esta página.</td></tr>
<tr><td>Barra de título</td><td>Arraste-a com o botão esquerdo do mouse para mover a janela.</td></tr>
<tr><td><b>&ndash;</b> e <b>&times;</b></td><td>Minimizam e fecham a janela. Com o salvamento automático
ligado, um jogo não terminado é guardado e retomado na próxima vez que você abrir o jogo.</td></tr>
</table>

<h2>Teclas</h2>
<table>
<tr><th>Tecla</th><th>O que faz</th></tr>
<tr><td>Setas</td><td>Mostram um cursor no tabuleiro (primeiro na casa do centro) e o movem uma casa por
vez.</td></tr>
<tr><td>Espaço ou Enter</td><td>Equivale a um clique na casa do cursor: selecionar uma bola ou mandar para lá a
bola selecionada. Em um botão alcançado com Tab, pressiona esse botão.</td></tr>
<tr><td>Tab</td><td>Passa de um botão para outro em uma janela.</td></tr>
<tr><td>Ctrl+N</td><td>Começa um novo jogo.</td></tr>
<tr><td>F1</td><td>Mostra esta página.</td></tr>
<tr><td>Esc</td><td>Fecha o painel de opções sem salvar, ou fecha uma janela de mensagem.</td></tr>
<tr><td>Ctrl+Mais, Ctrl+Menos</td><td>Deixa a janela duas ou três vezes maior, ou menor de novo. Na primeira
vez, o jogo escolhe o maior tamanho que cabe bem na tela; depois ele lembra a sua escolha.</td></tr>
</table>
)"};

}  // namespace pomavert::art
