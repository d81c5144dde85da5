// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"
#include "server/storage/Scores.h"

namespace pomavert::test {

// The suites that run on both databases take one of these as parameter; a
// test's name ends in /SQLite or /PostgreSQL.
enum class Backend { SQLite, PostgreSQL };

// A new, empty database of the kind: a file in the folder, or a new
// database on the tests' own PostgreSQL server.
std::string FreshDatabase(Backend backend, const TempFolder& folder);

std::string BackendName(const testing::TestParamInfo<Backend>& info);

#define POMAVERT_ON_BOTH_DATABASES(Suite)                                                             \
  INSTANTIATE_TEST_SUITE_P(Databases, Suite, testing::Values(Backend::SQLite, Backend::PostgreSQL), \
                           BackendName)

// An upload with every field sensible, to change one at a time.
server::Upload SampleUpload(std::string name = "Ann", int score = 100, int seconds = 900, int level = 1,
                            std::string date = "2026-01-02");

}  // namespace pomavert::test
