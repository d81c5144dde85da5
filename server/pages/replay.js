// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The replay page's script: it draws the frames the server played; it
// knows no rules.
'use strict';
(function () {
  const colours = document.body.dataset.colours.split(',');
  const id = document.body.dataset.id;
  const canvas = document.getElementById('board');
  const ctx = canvas.getContext('2d');
  const counter = document.getElementById('counter');
  const score = document.getElementById('score');
  const play = document.getElementById('play');
  const speed = document.getElementById('speed');
  // The page brings the words in its own language; "{0}" marks a number.
  const texts = JSON.parse(document.body.dataset.texts);
  const fill = (text, ...values) => text.replace(/\{(\d)\}/g, (all, n) => values[n]);
  const plural = new Intl.PluralRules(document.documentElement.lang);
  const points = (n) => fill(texts.points[plural.select(n)] || texts.points.other, n);
  let frames = [], at = 0, timer = null;

  function ball(x, y, size, colour, fixed) {
    const r = size * 0.38, cx = x + size / 2, cy = y + size / 2;
    const g = ctx.createRadialGradient(cx - r / 3, cy - r / 3, r / 8, cx, cy, r * 1.1);
    g.addColorStop(0, '#ffffff');
    g.addColorStop(0.35, colour);
    g.addColorStop(1, '#000000a0');
    ctx.fillStyle = g;
    ctx.beginPath();
    ctx.arc(cx, cy, r, 0, Math.PI * 2);
    ctx.fill();
    if (fixed) {
      ctx.strokeStyle = '#202020';
      ctx.lineWidth = size * 0.06;
      ctx.strokeRect(x + size * 0.12, y + size * 0.12, size * 0.76, size * 0.76);
    }
  }

  function mark(x, y, size, text) {
    ctx.fillStyle = '#202020';
    ctx.font = 'bold ' + Math.round(size * 0.6) + 'px sans-serif';
    ctx.textAlign = 'center';
    ctx.textBaseline = 'middle';
    ctx.fillText(text, x + size / 2, y + size / 2);
  }

  function cell(code, x, y, size) {
    ctx.fillStyle = '#c8c8c8';
    ctx.fillRect(x + 1, y + 1, size - 2, size - 2);
    if (code >= '1' && code <= '8') ball(x, y, size, colours[code - 1], false);
    else if (code >= 'a' && code <= 'h') ball(x, y, size, colours[code.charCodeAt(0) - 97], true);
    else if (code === '+') mark(x, y, size, '\u271A');
    else if (code === 'x') mark(x, y, size, '\u2716');
    else if (code === '#') { ctx.fillStyle = '#404040'; ctx.fillRect(x + 1, y + 1, size - 2, size - 2); }
  }

  function draw() {
    const f = frames[at], size = canvas.width / 9;
    ctx.fillStyle = '#808080';
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    for (let i = 0; i < 81; ++i) cell(f.board[i], (i % 9) * size, Math.floor(i / 9) * size, size);
    if (f.to) {
      ctx.strokeStyle = '#ff0000';
      ctx.lineWidth = size * 0.07;
      for (const c of [f.from, f.to]) ctx.strokeRect((c[0] - 1) * size + 3, (c[1] - 1) * size + 3, size - 6, size - 6);
    }
    counter.textContent = fill(texts.move, f.move, frames.length - 1);
    score.textContent = fill(texts.score, f.score);
  }

  function stop() { clearInterval(timer); timer = null; play.textContent = '\u25B6 ' + texts.play; }
  function step(by) { at = Math.max(0, Math.min(frames.length - 1, at + by)); draw(); if (at === frames.length - 1) stop(); }
  function start() {
    if (at === frames.length - 1) at = 0;
    timer = setInterval(() => step(1), 1000 / Number(speed.value));
    play.textContent = '\u275A\u275A ' + texts.pause;
  }

  play.addEventListener('click', () => (timer ? stop() : start()));
  document.getElementById('back').addEventListener('click', () => { stop(); step(-1); });
  document.getElementById('forward').addEventListener('click', () => { stop(); step(1); });
  speed.addEventListener('change', () => { if (timer) { stop(); start(); } });

  fetch('/api/v1/replays/' + id).then((r) => r.json()).then((game) => {
    frames = game.frames;
    document.getElementById('who').textContent = fill(texts.who, game.name, game.level, points(game.score), game.date, game.time);
    const jump = Number(new URLSearchParams(location.search).get('move'));
    if (jump > 0) at = Math.min(jump, frames.length - 1);
    draw();
  }).catch(() => { counter.textContent = texts.failed; });
})();
