// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/pages/ReplayPage.h"

#include "server/pages/ListPage.h"
#include "server/pages/ScoresJson.h"

namespace pomavert::server {

// Builds the HTML page that plays a stored game, and names the policy its content is written to
// fit. The policy lets scripts come only from the page's own host, so RenderReplayPage puts
// nothing executable in the markup: the game's id, the ball colours and the translated words
// travel as data attributes on the body. The style sheet is written into the page, which is why
// the policy has to allow inline style.
const char* const kReplayPagePolicy =
    "default-src 'none'; script-src 'self'; connect-src 'self'; style-src 'unsafe-inline'; base-uri 'none'; "
    "form-action 'none'; frame-ancestors 'none'";

// replay.js, built into the program (ReplayScript.cpp, made by the build).
extern const std::string_view kReplayScript;

namespace {

// The ids and classes here are the ones RenderReplayPage and SpeedChoice write into the markup, so
// a rename has to be made on both sides.
constexpr std::string_view kReplayStyle = R"(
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

// The words the script writes as the game plays, as a JSON object the page
// carries: the script stays one file for every language.
std::string ScriptTexts(const PageTexts& texts) {
  // Collects the plural forms as the members of a JSON object. A language leaves the forms it
  // lacks empty and they are skipped, so the comma depends on what was written before and not on
  // the position: with only "one" and "other" filled, the result is those two members with one
  // comma between them.
  std::string points;
  const std::pair<const char*, std::string_view> forms[] = {
      {"one", texts.PointsOne}, {"few", texts.PointsFew}, {"many", texts.PointsMany}, {"other", texts.PointsOther}};
  for (const auto& [category, form] : forms)
    if (!form.empty()) points += (points.empty() ? "\"" : ",\"") + std::string(category) + "\":" + JsonString(form);
  // This is JSON and not yet HTML: its quotes are plain, so the caller has to escape it before it
  // goes into an attribute.
  return "{\"play\":" + JsonString(texts.Play) + ",\"pause\":" + JsonString(texts.Pause) +
         ",\"move\":" + JsonString(texts.MoveCounter) + ",\"score\":" + JsonString(texts.ScoreNow) +
         ",\"who\":" + JsonString(texts.Who) + ",\"failed\":" + JsonString(texts.LoadFailed) +
         ",\"points\":{" + points + "}}";
}

std::string SpeedChoice(const PageTexts& texts) {
  // Matched by index with texts.Speeds, so the two must keep the same order and length. The choice
  // of 2 moves a second is the one selected at first.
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
  // Joined with commas into a single attribute; the first colour gets none before it.
  for (const auto colour : kBallColours) colours += (colours.empty() ? "" : ",") + std::string(colour);
  const std::string number = std::to_string(id);
  const std::string title = EscapeHtml(texts.ReplayTitle);
  std::string html = "<!DOCTYPE html><html lang=\"" + EscapeHtml(texts.Tag) +
                     "\"><head><meta charset=\"utf-8\">"
                     "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\"><title>" +
                     title + "</title><style>";
  html += kReplayStyle;
  // The JSON from ScriptTexts is escaped a second time, now for HTML. Without that its first quote
  // would end data-texts; the browser undoes this layer when the attribute is read, which leaves
  // valid JSON. The links and the script address are relative, so they resolve beside the page's
  // own address. For id 7 the download is saved as game-7.pomavert-replay.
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

std::string_view ReplayScript() { return kReplayScript; }

}  // namespace pomavert::server
