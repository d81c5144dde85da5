// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/languages/Languages.h"

#include <string>

namespace pomavert::server {
namespace {

// Every text of the pages a translator translates one by one; the plural
// forms of the points come whole from the translation.
template <typename Texts, typename Visit>
void EachText(Texts& t, Visit visit) {
  // A text added to PageTexts must be listed here too, or Translated() leaves it in English.
  for (auto* text : {&t.ListTitle, &t.ListHeading, &t.LevelsLabel, &t.PeriodsLabel, &t.EntriesLabel, &t.PagesLabel,
                     &t.RankedOnly, &t.VerifiedOnly, &t.AllEntries, &t.NameColumn, &t.ScoreColumn, &t.DateColumn, &t.TimeColumn,
                     &t.ReplayColumn, &t.Ranked, &t.Verified, &t.Unverified, &t.NoRankedScores, &t.NoVerifiedScores, &t.NoScores, &t.NoMoreScores,
                     &t.PeriodNote, &t.BetterPage, &t.NextPage, &t.PageNumber, &t.ReplayTitle, &t.BoardLabel,
                     &t.StepBack, &t.StepForward, &t.SpeedLabel, &t.Loading, &t.BackToList, &t.Download, &t.Play,
                     &t.Pause, &t.MoveCounter, &t.ScoreNow, &t.Who, &t.LoadFailed, &t.NoSuchReplay, &t.NoSuchList,
                     &t.StoreUnavailable})
    visit(*text);
  // Taken by reference, so that the visitor replaces the array's own elements.
  for (auto& text : t.PeriodNames) visit(text);
  for (auto& text : t.Speeds) visit(text);
  for (auto& text : t.ListFaults) visit(text);
}

}  // namespace

// Starts from a full copy of the English texts, so whatever the translation lacks stays English.
// The replaced texts are views: the characters behind `translation` must outlive the result.
PageTexts Translated(const PageTexts& english, const PageTranslation& translation) {
  PageTexts texts = english;
  texts.Language = translation.Language;
  texts.Tag = translation.Tag;
  EachText(texts, [&](std::string_view& text) {
    // The match is exact, case included: "Ranked" and "ranked" need a pair each. An empty
    // translation is passed over, and the first filled one wins.
    for (const TranslatedText& pair : translation.Texts)
      if (pair.English == text && !pair.Translation.empty()) {
        text = pair.Translation;
        return;
      }
  });
  // The last form decides for all four, so English and translated plurals never mix; the others
  // are copied even when empty.
  if (!translation.Points[3].empty()) {
    texts.PointsOne = translation.Points[0];
    texts.PointsFew = translation.Points[1];
    texts.PointsMany = translation.Points[2];
    texts.PointsOther = translation.Points[3];
  }
  return texts;
}

}  // namespace pomavert::server
