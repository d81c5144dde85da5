// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/languages/Languages.h"

#include "common/Translatable.h"

namespace pomavert::server {

// The pages' own words. Each is marked for the translators' tools, which
// collect it into the ScorePages context of every translations/*.ts; the
// build writes the other languages' tables from there.
const PageTexts kEnglishPages = {
    .Tag = "en",
    .Language = "",
    .ListTitle = QT_TRANSLATE_NOOP("ScorePages", "Pomavert high scores, level {0}"),
    .ListHeading = QT_TRANSLATE_NOOP("ScorePages", "Pomavert high scores · level {0}"),
    .LevelsLabel = QT_TRANSLATE_NOOP("ScorePages", "Level"),
    .PeriodsLabel = QT_TRANSLATE_NOOP("ScorePages", "Period"),
    .EntriesLabel = QT_TRANSLATE_NOOP("ScorePages", "Entries"),
    .PagesLabel = QT_TRANSLATE_NOOP("ScorePages", "Pages"),
    .PeriodNames = {
        QT_TRANSLATE_NOOP("ScorePages", "All time"),
        QT_TRANSLATE_NOOP("ScorePages", "30 days"),
        QT_TRANSLATE_NOOP("ScorePages", "7 days"),
        QT_TRANSLATE_NOOP("ScorePages", "Today"),
    },
    .RankedOnly = QT_TRANSLATE_NOOP("ScorePages", "Ranked"),
    .VerifiedOnly = QT_TRANSLATE_NOOP("ScorePages", "Replay checked"),
    .AllEntries = QT_TRANSLATE_NOOP("ScorePages", "All"),
    .NameColumn = QT_TRANSLATE_NOOP("ScorePages", "Name"),
    .ScoreColumn = QT_TRANSLATE_NOOP("ScorePages", "Score"),
    .DateColumn = QT_TRANSLATE_NOOP("ScorePages", "Date"),
    .TimeColumn = QT_TRANSLATE_NOOP("ScorePages", "Time"),
    .ReplayColumn = QT_TRANSLATE_NOOP("ScorePages", "Replay"),
    .Ranked = QT_TRANSLATE_NOOP("ScorePages", "ranked"),
    .Verified = QT_TRANSLATE_NOOP("ScorePages", "replay checked"),
    .Unverified = QT_TRANSLATE_NOOP("ScorePages", "unverified"),
    .NoRankedScores = QT_TRANSLATE_NOOP("ScorePages", "No ranked scores yet for level {0}{1}."),
    .NoVerifiedScores = QT_TRANSLATE_NOOP("ScorePages", "No verified scores yet for level {0}{1}."),
    .NoScores = QT_TRANSLATE_NOOP("ScorePages", "No scores yet for level {0}{1}."),
    .NoMoreScores = QT_TRANSLATE_NOOP("ScorePages", "No more scores for level {0}{1}."),
    .PeriodNote = QT_TRANSLATE_NOOP("ScorePages", " ({0})"),
    .BetterPage = QT_TRANSLATE_NOOP("ScorePages", "Better"),
    .NextPage = QT_TRANSLATE_NOOP("ScorePages", "More"),
    .PageNumber = QT_TRANSLATE_NOOP("ScorePages", "Page {0}"),
    .ReplayTitle = QT_TRANSLATE_NOOP("ScorePages", "Pomavert replay"),
    .BoardLabel = QT_TRANSLATE_NOOP("ScorePages", "The board"),
    .StepBack = QT_TRANSLATE_NOOP("ScorePages", "Step back"),
    .StepForward = QT_TRANSLATE_NOOP("ScorePages", "Step forward"),
    .SpeedLabel = QT_TRANSLATE_NOOP("ScorePages", "Speed"),
    .Speeds = {
        QT_TRANSLATE_NOOP("ScorePages", "1 move/s"),
        QT_TRANSLATE_NOOP("ScorePages", "2 moves/s"),
        QT_TRANSLATE_NOOP("ScorePages", "5 moves/s"),
        QT_TRANSLATE_NOOP("ScorePages", "10 moves/s"),
    },
    .Loading = QT_TRANSLATE_NOOP("ScorePages", "Loading…"),
    .BackToList = QT_TRANSLATE_NOOP("ScorePages", "High scores"),
    .Download = QT_TRANSLATE_NOOP("ScorePages", "Download the replay"),
    .Play = QT_TRANSLATE_NOOP("ScorePages", "Play"),
    .Pause = QT_TRANSLATE_NOOP("ScorePages", "Pause"),
    .MoveCounter = QT_TRANSLATE_NOOP("ScorePages", "Move {0} / {1}"),
    .ScoreNow = QT_TRANSLATE_NOOP("ScorePages", "Score {0}"),
    .Who = QT_TRANSLATE_NOOP("ScorePages", "{0} · level {1} · {2} · {3} · {4}"),
    .LoadFailed = QT_TRANSLATE_NOOP("ScorePages", "This replay could not be loaded."),
    .PointsOne = "{0} point",
    .PointsFew = "",
    .PointsMany = "",
    .PointsOther = QT_TRANSLATE_N_NOOP("ScorePages", "{0} points"),
    .NoSuchReplay = QT_TRANSLATE_NOOP("ScorePages", "No such replay."),
    .NoSuchList = QT_TRANSLATE_NOOP("ScorePages", "No such list: {0}."),
    .StoreUnavailable = QT_TRANSLATE_NOOP("ScorePages", "The score store is not available; try again later."),
    .ListFaults = {
        QT_TRANSLATE_NOOP("ScorePages", "the query is not properly form-encoded or names a field twice"),
        QT_TRANSLATE_NOOP("ScorePages", "the level is not a whole number from {0} to {1}"),
        QT_TRANSLATE_NOOP("ScorePages", "the period is not all, month, week or day"),
        QT_TRANSLATE_NOOP("ScorePages", "the page is not a whole number from 1 to {0}"),
        QT_TRANSLATE_NOOP("ScorePages", "show is not ranked, verified or all"),
    },
};

}  // namespace pomavert::server
