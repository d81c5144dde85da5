// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include "scores/TopRecord.h"

namespace pomavert {

// The names file beside the high score file keeps the names the 20 bytes of
// a record can only spell closely, as typed, in UTF-8. Each name is tied to
// its record by the record's bytes (all but the sent flag, which the upload
// changes), so a name never lands on another entry, and a names file of
// another table, an older copy of it or a damaged one leaves the stored
// names shown.
//
// The file is text: a first line naming it, then one line per name: the
// record's first 38 bytes in hexadecimal, a blank, the name.

// Each record's key in the file: its first 38 bytes in hexadecimal.
std::string NameKey(const TopRecord& record);

using NamesByKey = std::map<std::string, std::string>;

// The names the file holds; none when it is missing, unreadable or not a
// names file. Lines that are damaged are skipped.
NamesByKey ReadNameFile(const std::filesystem::path& file);

// Sets FullName of each record whose name the file holds, when that name
// still spells as the record's stored name.
template <typename Records>
void AttachFullNames(Records& records, const NamesByKey& names);

// Writes the full names of the records, atomically. Nothing is written when
// there are no names and no file yet.
bool WriteNameFile(const std::filesystem::path& file, const NamesByKey& names, std::error_code* error = nullptr);

// The names of the records that carry a full name, added to `names`.
template <typename Records>
void CollectFullNames(const Records& records, NamesByKey& names) {
  for (const auto& record : records)
    if (!record.FullName.empty()) names[NameKey(record)] = record.FullName;
}

bool NameBelongsTo(const TopRecord& record, const std::string& fullName);

template <typename Records>
void AttachFullNames(Records& records, const NamesByKey& names) {
  for (auto& record : records) {
    const auto found = names.find(NameKey(record));
    if (found != names.end() && NameBelongsTo(record, found->second)) record.FullName = found->second;
  }
}

}  // namespace pomavert
