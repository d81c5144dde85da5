// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the high score file the installation ships: 48 reset entries.
// Usage: make_toplist DATA_FOLDER

#include <cstdio>

#include "scores/TopList.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DATA_FOLDER\n", argv[0]);
    return 2;
  }
  if (!pomavert::WriteResetTopList(pomavert::TopListFilesIn(argv[1]))) {
    std::fprintf(stderr, "%s: cannot write the high score file in %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
