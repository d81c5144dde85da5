// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/pages/ListPage.h"

#include <algorithm>
#include <array>

#include "common/PlayTime.h"
#include "server/pages/ListRequest.h"

namespace pomavert::server {
namespace {

// The game's own colours: the dialogs' light grey, the progress bar's blue
// gradient, the red of the chosen level button, and the balls.
constexpr std::string_view kListStyle = R"(
:root{--panel:#e0e0e0;--ink:#1b1b2f;--blue:#0000c0;--light-blue:#c0c0ff;--red:#ff0000}
*{box-sizing:border-box}
html{background:#f0f0ff}
body{margin:0;min-height:100vh;background:linear-gradient(#c0c0ff,#f0f0ff 18rem) no-repeat;color:var(--ink);
 font:16px/1.4 "Liberation Sans",Arial,Helvetica,sans-serif}
main{max-width:40rem;margin:0 auto;padding:1rem .75rem 2rem}
header{background:linear-gradient(90deg,var(--light-blue),var(--blue));color:#fff;border-radius:.6rem .6rem 0 0;
 padding:.8rem 1rem;display:flex;align-items:center;gap:.8rem;flex-wrap:wrap}
h1{font-size:1.35rem;margin:0;text-shadow:0 1px 2px #0006}
.balls{display:flex;gap:.25rem}
.balls i{width:1rem;height:1rem;border-radius:50%;display:block;box-shadow:0 1px 2px #0005}
.card{background:var(--panel);border-radius:0 0 .6rem .6rem;padding:.8rem;box-shadow:0 2px 8px #0002}
nav{display:flex;flex-wrap:wrap;gap:.4rem;margin:0 0 .6rem}
nav a,nav span{display:inline-block;min-width:2.4rem;text-align:center;padding:.35rem .6rem;border-radius:.35rem;
 background:linear-gradient(#fafafa,#cfcfcf);border:1px solid #9a9a9a;color:#000;font-weight:bold;text-decoration:none}
nav .on{color:var(--red);border-color:var(--blue)}
nav.periods a,nav.periods span{font-weight:normal;font-size:.9rem}
nav.periods .on{font-weight:bold}
table{width:100%;border-collapse:collapse;background:#f4f4f4;border-radius:.35rem;overflow:hidden}
th{background:var(--blue);color:#fff;text-align:left;font-size:.85rem;padding:.4rem .5rem}
td{padding:.35rem .5rem;border-top:1px solid #d4d4d4}
tr:nth-child(even) td{background:#e9e9f6}
td.rank,td.score,th.score{text-align:right}
td.rank{width:2.5rem;color:#555}
td.name{overflow-wrap:anywhere;font-weight:bold}
td.score{font-variant-numeric:tabular-nums;color:var(--blue);font-weight:bold}
td.date,td.time{font-variant-numeric:tabular-nums;white-space:nowrap;font-size:.9rem}
tr.top td.rank{color:var(--red);font-weight:bold}
.empty{text-align:center;padding:2rem 1rem;background:#f4f4f4;border-radius:.35rem;color:#444}
nav.pages{justify-content:space-between;align-items:center;margin:.8rem 0 0}
nav.pages span.here{background:none;border:none;font-weight:normal}
td.replay{white-space:nowrap;font-size:.85rem}
td.replay a{color:var(--blue);font-weight:bold;text-decoration:none}
td.replay .unverified{color:#777}
@media (max-width:30rem){body{font-size:14px}td.date{font-size:.8rem}th,td{padding:.3rem .3rem}}
)";


// The period's place in kPeriods picks its name, so PeriodNames must list the periods in that same
// order, and the period must be one that kPeriods holds.
std::string PeriodLabel(Period period, const PageTexts& texts) {
  const auto at = std::find(kPeriods.begin(), kPeriods.end(), period) - kPeriods.begin();
  return EscapeHtml(texts.PeriodNames[static_cast<std::size_t>(at)]);
}

// A sentence of the table with the level (and more numbers) filled in,
// ready for the page.
std::string Sentence(std::string_view text, std::initializer_list<std::string_view> values) {
  // Escaping comes after filling, so the values are escaped together with the sentence. They must
  // therefore be plain text: a value already escaped would show its "&amp;" to the visitor.
  return EscapeHtml(Fill(text, values));
}

// The view, as the query names it.
struct View {
  // A ranked view has both flags set, a verified one only the first, and the view of all entries
  // neither.
  bool VerifiedOnly, RankedOnly;
  bool operator==(const View&) const = default;
};
// Leaves out level, period and page, so two queries compare equal here when they show the same
// kind of entries.
View ViewOf(const ListQuery& query) { return {query.VerifiedOnly, query.RankedOnly}; }

// The address of a list, ready to stand in an href: its ampersands are already written as
// references, so it must not pass through EscapeHtml again. Choices that ReadListQuery assumes by
// itself are left out. Level 3, week, page 2, verified gives
// "toplist.asp?level=3&amp;period=week&amp;show=verified&amp;page=2"; level 3 with the defaults
// gives just "toplist.asp?level=3".
std::string ListAddress(int level, Period period, int page, View view) {
  std::string address = "toplist.asp?level=" + std::to_string(level);
  if (period != Period::All) address += "&amp;period=" + std::string(PeriodName(period));
  // Ranked is the view of an address without "show", so only the other two are named.
  if (!view.RankedOnly) address += view.VerifiedOnly ? "&amp;show=verified" : "&amp;show=all";
  if (page > 1) address += "&amp;page=" + std::to_string(page);
  return address;
}

// Address and text go in as they are, so both must be ready for HTML. The chosen entry becomes a
// span without a link, marked for the style and for screen readers.
std::string Link(const std::string& address, std::string_view text, bool chosen) {
  if (chosen) return "<span class=\"on\" aria-current=\"page\">" + std::string(text) + "</span>";
  return "<a href=\"" + address + "\">" + std::string(text) + "</a>";
}

// The balls are decoration, hidden from screen readers; their colours are constants and need no
// escaping.
std::string Header(int level, const PageTexts& texts) {
  std::string html = "<header><div class=\"balls\" aria-hidden=\"true\">";
  for (const auto colour : kBallColours)
    html += "<i style=\"background:radial-gradient(circle at 35% 30%,#fff 0 8%," + std::string(colour) +
            " 45%,#0007 120%)\"></i>";
  html += "</div><h1>" + Sentence(texts.ListHeading, {std::to_string(level)}) + "</h1></header>";
  return html;
}

// Each link changes one of the three choices (level, period, view) and keeps the other two. All
// lead to page 1, because a page number reached in one list says nothing about another.
std::string Navigation(const ListQuery& query, const PageTexts& texts) {
  std::string html = "<nav class=\"levels\" aria-label=\"" + EscapeHtml(texts.LevelsLabel) + "\">";
  for (int level = kLowestLevel; level <= kPlayableLevels; ++level)
    html += Link(ListAddress(level, query.Within, 1, ViewOf(query)), std::to_string(level), level == query.Level);
  html += "</nav><nav class=\"periods\" aria-label=\"" + EscapeHtml(texts.PeriodsLabel) + "\">";
  for (const Period period : kPeriods)
    html += Link(ListAddress(query.Level, period, 1, ViewOf(query)), PeriodLabel(period, texts),
                 period == query.Within);
  html += "</nav><nav class=\"periods\" aria-label=\"" + EscapeHtml(texts.EntriesLabel) + "\">";
  // These are the same three flag pairs that Showing produces for an accepted query, so one of the
  // three links is marked as chosen.
  const View ranked{true, true}, verified{true, false}, all{false, false};
  html += Link(ListAddress(query.Level, query.Within, 1, ranked), EscapeHtml(texts.RankedOnly), ViewOf(query) == ranked);
  html += Link(ListAddress(query.Level, query.Within, 1, verified), EscapeHtml(texts.VerifiedOnly),
               ViewOf(query) == verified);
  html += Link(ListAddress(query.Level, query.Within, 1, all), EscapeHtml(texts.AllEntries), ViewOf(query) == all);
  return html + "</nav>";
}

// A ranked or checked entry links to the page that plays its game, under
// its mark; the others say that nothing here has proven them.
std::string ReplayCell(const ListedScore& row, const PageTexts& texts) {
  // Tested before Ranked, so a row that is not verified gets no link, whatever its Ranked flag
  // says.
  if (!row.Verified) return "<span class=\"unverified\">" + EscapeHtml(texts.Unverified) + "</span>";
  const char* kind = row.Ranked ? "ranked" : "verified";
  return "<a class=\"" + std::string(kind) + "\" href=\"replay.asp?id=" + std::to_string(row.Id) + "\">" +
         EscapeHtml(row.Ranked ? texts.Ranked : texts.Verified) + " &#9654;</a>";
}

// The player's name is text from outside and must go through EscapeHtml, like the column titles;
// rank and score are numbers and go in directly.
std::string Table(const ScoreList& list, const PageTexts& texts) {
  std::string html = "<table><thead><tr><th class=\"score\">#</th><th>" + EscapeHtml(texts.NameColumn) +
                     "</th><th class=\"score\">" + EscapeHtml(texts.ScoreColumn) + "</th><th>" +
                     EscapeHtml(texts.DateColumn) + "</th><th>" + EscapeHtml(texts.TimeColumn) + "</th><th>" +
                     EscapeHtml(texts.ReplayColumn) + "</th></tr></thead><tbody>";
  for (const auto& row : list.Rows) {
    // This is the row's own rank, not its place in the table: a later page that begins at rank 51
    // has no highlighted rows.
    html += row.Rank <= 3 ? "<tr class=\"top\">" : "<tr>";
    html += "<td class=\"rank\">" + std::to_string(row.Rank) + "</td><td class=\"name\">" +
            EscapeHtml(row.PlayerName) + "</td><td class=\"score\">" + std::to_string(row.Score) +
            "</td><td class=\"date\">" + EscapeHtml(row.Date) + "</td><td class=\"time\">" +
            FormatPlayTime(row.PlaySeconds) + "</td><td class=\"replay\">" + ReplayCell(row, texts) + "</td></tr>";
  }
  return html + "</tbody></table>";
}

// The page is tested first, because an empty page 2 does not mean that the list has no scores at
// all. RankedOnly comes before VerifiedOnly because a ranked query sets both flags, and the other
// order would give it the sentence for verified games.
std::string NoEntriesNote(const ListQuery& query, const PageTexts& texts) {
  const std::string_view sentence = query.Page > 1         ? texts.NoMoreScores
                                    : query.RankedOnly   ? texts.NoRankedScores
                                    : query.VerifiedOnly ? texts.NoVerifiedScores
                                                         : texts.NoScores;
  const auto period = std::find(kPeriods.begin(), kPeriods.end(), query.Within) - kPeriods.begin();
  // The note stays plain text here and is escaped once, by Sentence below. With a PeriodNote of "
  // ({0})" and a period named "7 days" it becomes " (7 days)" and fills "{1}" of the sentence; for
  // all time it is empty and "{1}" simply vanishes.
  const std::string note =
      query.Within == Period::All ? "" : Fill(texts.PeriodNote, {texts.PeriodNames[static_cast<std::size_t>(period)]});
  return "<p class=\"empty\">" + Sentence(sentence, {std::to_string(query.Level), note}) + "</p>";
}

std::string Pages(const ListQuery& query, const ScoreList& list, const PageTexts& texts) {
  // Only a list that fits on its first page goes without this bar. A later page keeps it even when
  // it has no rows, so the visitor can go back.
  if (query.Page == 1 && !list.HasNextPage) return {};
  std::string html = "<nav class=\"pages\" aria-label=\"" + EscapeHtml(texts.PagesLabel) + "\">";
  // An empty span takes the place of a missing link: the style spreads the bar's children apart,
  // and with three of them the page number stays between the two ends. The arrows are already HTML
  // references, so only the words beside them are escaped.
  html += query.Page > 1 ? Link(ListAddress(query.Level, query.Within, query.Page - 1, ViewOf(query)),
                                "&larr; " + EscapeHtml(texts.BetterPage), false)
                         : "<span class=\"here\"></span>";
  html += "<span class=\"here\">" + Sentence(texts.PageNumber, {std::to_string(query.Page)}) + "</span>";
  html += list.HasNextPage ? Link(ListAddress(query.Level, query.Within, query.Page + 1, ViewOf(query)),
                                  EscapeHtml(texts.NextPage) + " &rarr;", false)
                           : "<span class=\"here\"></span>";
  return html + "</nav>";
}

}  // namespace

// Each character is looked at once, so the "&" of a reference just written is not escaped again. A
// second call would do that: "<" becomes "&lt;", then "&amp;lt;". Both quotes are covered, so the
// result can also stand in a quoted attribute. UTF-8 text passes unchanged, since the five
// characters are ASCII.
std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 16);
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

// Joins parts that are each ready for HTML, so nothing is escaped as a whole. The style goes in
// raw, since references are not decoded inside a style element.
std::string RenderListPage(const ListQuery& query, const ScoreList& list, const PageTexts& texts) {
  std::string html;
  // Only a first guess that saves reallocations; a longer page still grows the string.
  html.reserve(12'000);
  html += "<!DOCTYPE html><html lang=\"" + EscapeHtml(texts.Tag) +
          "\"><head><meta charset=\"utf-8\">"
          "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">"
          "<title>" +
          Sentence(texts.ListTitle, {std::to_string(query.Level)}) + "</title><style>";
  html += kListStyle;
  html += "</style></head><body><main>" + Header(query.Level, texts) + "<div class=\"card\">" +
          Navigation(query, texts);
  html += list.Rows.empty() ? NoEntriesNote(query, texts) : Table(list, texts);
  html += Pages(query, list, texts) + "</div></main></body></html>\n";
  return html;
}

// Builds the answer from the fault, not from check.Reason, which is English whatever the visitor's
// language. The result is not escaped: it is plain text and must be sent as such.
std::string ListRefusal(const ListRequestCheck& check, const PageTexts& texts) {
  // Must come before the lookup below, where None would give the index -1.
  if (check.Fault == ListFault::None) return {};
  const std::string lowest = std::to_string(kLowestLevel), highest = std::to_string(kHighScoreBlocks),
                    lastPage = std::to_string(kLastPage);
  // ListFaults has no entry for None, so each fault sits one place lower than its enum value:
  // Level is 2 and takes entry 1. A new fault has to be added to both in the same order.
  const std::string_view fault = texts.ListFaults[static_cast<std::size_t>(check.Fault) - 1];
  // For a page fault "{0}" is the last page; for the others "{0}" and "{1}" are the lowest and
  // highest level, and a sentence without these marks ignores them.
  const std::string reason =
      check.Fault == ListFault::Page ? Fill(fault, {lastPage}) : Fill(fault, {lowest, highest});
  return Fill(texts.NoSuchList, {reason});
}

}  // namespace pomavert::server
