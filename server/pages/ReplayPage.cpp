// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/pages/ReplayPage.h"

#include "server/pages/ListPage.h"
#include "server/pages/ScoresJson.h"

namespace pomavert::server {

const char* const kReplayPagePolicy =
    "default-src 'none'; script-src 'self'; connect-src 'self'; style-src 'unsafe-inline'; base-uri 'none'; "
    "form-action 'none'; frame-ancestors 'none'";

namespace {

constexpr std::string_view kStyle = R"(
*{box-sizing:border-box}
body{margin:0;background:linear-gradient(#c0c0ff,#f0f0ff 18rem) no-repeat #f0f0ff;color:#1b1b2f;
 font:16px/1.4 "Liberation Sans",Arial,Helvetica,sans-serif}
main{max-width:34rem;margin:0 auto;padding:1rem .75rem 2rem}
header{background:linear-gradient(90deg,#c0c0ff,#0000c0);color:#fff;border-radius:.6rem .6rem 0 0;padding:.7rem 1rem}
h1{font-size:1.25rem;margin:0;text-shadow:0 1px 2px #0006}
#who{margin:.2rem 0 0;font-size:.9rem}
.card{background:#e0e0e0;border-radius:0 0 .6rem .6rem;padding:.8rem;box-shadow:0 2px 8px #0002}
canvas{display:block;width:100%;height:auto;aspect-ratio:1;background:#808080;border-radius:.3rem}
.bar{display:flex;flex-wrap:wrap;gap:.4rem;align-items:center;margin:.7rem 0 0}
button,select{font:inherit;padding:.35rem .7rem;border-radius:.35rem;background:linear-gradient(#fafafa,#cfcfcf);
 border:1px solid #9a9a9a;color:#000;font-weight:bold;min-width:2.6rem}
#counter{margin-left:auto;font-variant-numeric:tabular-nums;font-weight:bold;color:#0000c0}
#score{font-variant-numeric:tabular-nums}
a{color:#0000c0;font-weight:bold}
.foot{display:flex;justify-content:space-between;flex-wrap:wrap;gap:.4rem;margin:.7rem 0 0;font-size:.9rem}
)";

// The script draws the frames the server played; it knows no rules.
constexpr std::string_view kScript = R"JS('use strict';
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
)JS";

// The words the script writes as the game plays, as a JSON object the page
// carries: the script stays one file for every language.
std::string ScriptTexts(const PageTexts& texts) {
  std::string points;
  const std::pair<const char*, std::string_view> forms[] = {
      {"one", texts.PointsOne}, {"few", texts.PointsFew}, {"many", texts.PointsMany}, {"other", texts.PointsOther}};
  for (const auto& [category, form] : forms)
    if (!form.empty()) points += (points.empty() ? "\"" : ",\"") + std::string(category) + "\":" + JsonString(form);
  return "{\"play\":" + JsonString(texts.Play) + ",\"pause\":" + JsonString(texts.Pause) +
         ",\"move\":" + JsonString(texts.MoveCounter) + ",\"score\":" + JsonString(texts.ScoreNow) +
         ",\"who\":" + JsonString(texts.Who) + ",\"failed\":" + JsonString(texts.LoadFailed) +
         ",\"points\":{" + points + "}}";
}

std::string SpeedChoice(const PageTexts& texts) {
  constexpr std::array<int, 4> kMovesPerSecond = {1, 2, 5, 10};
  std::string html = "<select id=\"speed\" aria-label=\"" + EscapeHtml(texts.SpeedLabel) + "\">";
  for (std::size_t i = 0; i < kMovesPerSecond.size(); ++i)
    html += "<option value=\"" + std::to_string(kMovesPerSecond[i]) + (kMovesPerSecond[i] == 2 ? "\" selected>" : "\">") +
            EscapeHtml(texts.Speeds[i]) + "</option>";
  return html + "</select>";
}

}  // namespace

std::string RenderReplayPage(std::int64_t id, const PageTexts& texts) {
  std::string colours;
  for (const auto colour : kBallColours) colours += (colours.empty() ? "" : ",") + std::string(colour);
  const std::string number = std::to_string(id);
  const std::string title = EscapeHtml(texts.ReplayTitle);
  std::string html = "<!DOCTYPE html><html lang=\"" + EscapeHtml(texts.Tag) +
                     "\"><head><meta charset=\"utf-8\">"
                     "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\"><title>" +
                     title + "</title><style>";
  html += kStyle;
  html += "</style></head><body data-id=\"" + number + "\" data-colours=\"" + EscapeHtml(colours) +
          "\" data-texts=\"" + EscapeHtml(ScriptTexts(texts)) + "\"><main><header><h1>" + title +
          "</h1><p id=\"who\">&nbsp;</p></header><div class=\"card\">"
          "<canvas id=\"board\" width=\"540\" height=\"540\" aria-label=\"" + EscapeHtml(texts.BoardLabel) +
          "\"></canvas><div class=\"bar\"><button id=\"back\" aria-label=\"" + EscapeHtml(texts.StepBack) +
          "\">&#9664;</button><button id=\"play\">&#9654; " + EscapeHtml(texts.Play) +
          "</button><button id=\"forward\" aria-label=\"" + EscapeHtml(texts.StepForward) +
          "\">&#9654;&#9654;</button>" + SpeedChoice(texts) + "<span id=\"score\"></span><span id=\"counter\">" +
          EscapeHtml(texts.Loading) + "</span></div><div class=\"foot\"><a href=\"toplist.asp\">&larr; " +
          EscapeHtml(texts.BackToList) + "</a><a href=\"replay.pomavert-replay?id=" + number +
          "\" download=\"game-" + number + ".pomavert-replay\">" + EscapeHtml(texts.Download) +
          "</a></div></div></main><script src=\"replay.js\"></script></body></html>\n";
  return html;
}

std::string_view ReplayScript() { return kScript; }

}  // namespace pomavert::server
