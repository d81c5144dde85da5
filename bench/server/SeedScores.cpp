// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fills a score database with N uploads spread over the six levels and the
// last 400 days, every other one marked as proven by its replay (the replay
// itself is left out: the lists need only the mark), as the list page
// benchmark needs: scores_seed DATABASE N
#include <cstdio>
#include <random>
#include <string>

#include "common/UploadProtocol.h"
#include "server/storage/ScoreStore.h"

using namespace pomavert::server;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: scores_seed sqlite:FILE|postgresql://... COUNT\n");
    return 2;
  }
  ScoreStore store(OpenDatabase(argv[1]));
  const int count = std::stoi(argv[2]);
  std::mt19937 random(7);
  for (int i = 0; i < count; ++i) {
    Upload upload;
    upload.Level = i % 6 == 5 ? 1 : i % 6 + 1;  // level 1 gets a third of them
    upload.PlayerName = "seed" + std::to_string(i);
    upload.Score = std::uniform_int_distribution<int>(0, pomavert::kHighestScore)(random);
    upload.Date = FormatIsoDate(TodayUtc() - std::chrono::days(i % 400));
    upload.PlaySeconds = std::uniform_int_distribution<int>(30, 20'000)(random);
    upload.Address = "seed@example.org";
    upload.Verified = i % 2 == 0;
    store.Insert(upload);
  }
  // PostgreSQL's autovacuum would gather the planner's statistics soon; the
  // benchmark should not start before it has.
  if (std::string(argv[1]).starts_with("postgres")) OpenDatabase(argv[1])->Connect()->Run("ANALYZE");
  return 0;
}
