// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/storage/Admin.h"

#include <charconv>
#include <cstdio>

#include "common/PlayTime.h"
#include "server/storage/ScoreStore.h"

namespace pomavert::server {

// Carries out one operator command against the score database and turns the outcome into an exit
// status. RunAdmin separates the --db option from the command's words, and Run opens the database,
// matches the words by count and content, and calls the store or the database itself. Words that
// match no command end in Usage with status 2, while a StoreError from any step is caught in
// RunAdmin and becomes status 1.
const char* const kAdminUsage =
    "usage: pomavert-scores admin [--db LOCATION] COMMAND\n"
    "  recent name NAME | recent address ADDRESS   the latest 20 entries of a player name or address\n"
    "  remove ID                                    remove one entry (its number from recent)\n"
    "  ban name NAME | ban address ADDRESS          refuse that name's or address's uploads (403)\n"
    "  backup FILE                                  copy a SQLite database, while the server runs\n";

namespace {

// The command line taken apart: Words keeps its order without --db and its value, so Run can match
// by position.
struct Command {
  std::string Database = kDefaultDatabase;
  std::vector<std::string> Words;
};

std::optional<BanKind> KindOf(const std::string& word) {
  if (word == "name") return BanKind::Name;
  if (word == "address") return BanKind::Address;
  return std::nullopt;
}

int Usage() {
  std::fputs(kAdminUsage, stderr);
  return 2;
}

// A false return means this kind of database has no copy of its own to offer, as PostgresDatabase
// answers, not that a copy went wrong.
int Backup(SqlDatabase& database, const std::string& file) {
  if (database.Backup(file)) return 0;
  std::fputs("pomavert-scores: back up PostgreSQL with pg_dump (see the README)\n", stderr);
  return 2;
}

// Prints one line of tab-separated fields per entry, starting with the id that "remove" takes. No
// entries print nothing and give 1.
int Recent(ScoreStore& store, BanKind kind, const std::string& value) {
  const auto entries = store.Recent(kind, value, 20);
  for (const StoredEntry& entry : entries)
    std::printf("%lld\tlevel %d\t%s\t%d\t%s\t%s\tuploaded %s\n", static_cast<long long>(entry.Id), entry.Level,
                entry.PlayerName.c_str(), entry.Score, entry.Date.c_str(),
                pomavert::FormatPlayTime(entry.PlaySeconds).c_str(), entry.UploadedAt.c_str());
  return entries.empty() ? 1 : 0;
}

int Run(const Command& command) {
  const auto& words = command.Words;
  auto database = OpenDatabase(command.Database);
  // Handled before the store is made, because the store takes the database over and the pointer is
  // empty afterwards.
  if (words.size() == 2 && words[0] == "backup") return Backup(*database, words[1]);
  ScoreStore store(std::move(database));
  if (words.size() == 3 && words[0] == "recent" && KindOf(words[1])) return Recent(store, *KindOf(words[1]), words[2]);
  if (words.size() == 3 && words[0] == "ban" && KindOf(words[1])) {
    store.Ban(*KindOf(words[1]), words[2]);
    std::printf("banned %s %s\n", words[1].c_str(), words[2].c_str());
    return 0;
  }
  if (words.size() == 2 && words[0] == "remove") {
    long long id = 0;
    const auto [end, error] = std::from_chars(words[1].data(), words[1].data() + words[1].size(), id);
    // The whole word must be a number: for "12x" parsing stops at the x, end falls short and
    // nothing is removed. A number too big for long long sets error instead.
    if (error != std::errc() || end != words[1].data() + words[1].size()) return Usage();
    const bool removed = store.Remove(id);
    std::printf(removed ? "removed %lld\n" : "no entry %lld\n", id);
    return removed ? 0 : 1;
  }
  return Usage();
}

}  // namespace

int RunAdmin(const std::vector<std::string>& arguments) {
  Command command;
  // --db may stand anywhere among the words, and the last one given wins.
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == "--db" && i + 1 < arguments.size())
      command.Database = arguments[++i];
    else
      command.Words.push_back(arguments[i]);
  }
  try {
    return Run(command);
  } catch (const StoreError& error) {
    std::fprintf(stderr, "pomavert-scores: %s\n", error.what());
    return 1;
  }
}

}  // namespace pomavert::server
