// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pomavert {

// One settings file in the INI format: "[Section]" lines, then "Key=Value"
// lines. Section and key names match without regard to letter case; blanks
// around names and values are ignored. Text is UTF-8 in the program and
// Windows-1252 in the file. Nothing is cached: every read goes to the file,
// every write replaces the whole file through a temporary file and a rename,
// keeping every line it does not change (comments and unknown keys included).
class CIniFile {
 public:
  // Full path of the settings file; empty until the owner sets it.
  std::filesystem::path File;

  // The stored value cut to 254 characters, without NUL characters; the
  // default as text ("True"/"False" for a flag, decimal digits for a number)
  // when the file, section or key is missing or the value is empty.
  std::string GetSetting(std::string_view Section, std::string_view KeyName,
                         std::string_view Default) const;
  std::string GetSetting(std::string_view Section, std::string_view KeyName,
                         const char* Default) const;
  std::string GetSetting(std::string_view Section, std::string_view KeyName, bool Default) const;
  std::string GetSetting(std::string_view Section, std::string_view KeyName,
                         long long Default) const;
  std::string GetSetting(std::string_view Section, std::string_view KeyName, int Default) const {
    return GetSetting(Section, KeyName, static_cast<long long>(Default));
  }

  // Creates the file, section and key as needed and sets the value.
  // Nonzero on success, 0 when the file could not be read or written, or a name or
  // value would break the file's lines (an empty name, "=" in a key, "]" in
  // a section, a line break anywhere).
  std::int32_t SaveSetting(std::string_view Section, std::string_view Key, std::string_view Value);

  // Removes the section with all its lines.
  void DeleteSection(std::string_view Section);

  // Replaces KeyArray by the section's key names in file order, in elements
  // 1..count (element 0 stays empty), as far as 2,500 characters of names
  // hold them; returns count (0 for a missing section).
  std::int32_t GetSection(std::string_view Section, std::vector<std::string>& KeyArray) const;
};

}  // namespace pomavert
