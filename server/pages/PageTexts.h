// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace pomavert::server {

// Every word the server's pages show a visitor, in one language. A "{0}"
// (and "{1}", ...) marks where a number or a name goes; the words stand as
// plain text and are escaped where they meet HTML. The JSON answers and
// the game's upload answers take none of these: they are read by programs.
struct PageTexts {
  std::string_view Tag;  // the page's lang, as a browser names the language
  std::string_view Language;  // as the translations name it: "de", "pt_BR"; empty for English

  // The list page.
  std::string_view ListTitle;    // "Pomavert high scores, level {0}"
  std::string_view ListHeading;  // "Pomavert high scores · level {0}"
  std::string_view LevelsLabel, PeriodsLabel, EntriesLabel, PagesLabel;  // read out by screen readers
  std::array<std::string_view, 4> PeriodNames;  // all time, 30 days, 7 days, today
  // The views: games the server dealt, replays checked, every entry.
  std::string_view RankedOnly, VerifiedOnly, AllEntries;
  std::string_view NameColumn, ScoreColumn, DateColumn, TimeColumn, ReplayColumn;
  // Each entry's mark: dealt here, its replay checked, nothing proven.
  std::string_view Ranked, Verified, Unverified;
  // "{0}" the level, "{1}" the period in PeriodNote or nothing.
  std::string_view NoRankedScores, NoVerifiedScores, NoScores, NoMoreScores;
  std::string_view PeriodNote;  // " ({0})"
  std::string_view BetterPage, NextPage, PageNumber;

  // The replay page.
  std::string_view ReplayTitle;
  std::string_view BoardLabel, StepBack, StepForward, SpeedLabel;
  std::array<std::string_view, 4> Speeds;  // 1, 2, 5 and 10 moves a second
  std::string_view Loading, BackToList, Download;
  // What the replay page's script writes as the game plays.
  std::string_view Play, Pause, MoveCounter, ScoreNow, Who, LoadFailed;
  // "{0} points" by the plural categories browsers know (Intl.PluralRules);
  // a language leaves empty the forms it does not have.
  std::string_view PointsOne, PointsFew, PointsMany, PointsOther;

  // What a browser is told when a page cannot be shown.
  std::string_view NoSuchReplay, NoSuchList, StoreUnavailable;
  // "{0}" the lowest and "{1}" the highest level or the last page.
  std::array<std::string_view, 5> ListFaults;  // Query, Level, Period, Page, Show
};

// The text with each "{n}" replaced by values[n].
std::string Fill(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace pomavert::server
