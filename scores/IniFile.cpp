// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/IniFile.h"

#include <optional>
#include <system_error>

#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/Text.h"

namespace pomavert {
namespace {

// A value comes back through a buffer of 255 characters with its closing NUL;
// key names through one of 2,500.
constexpr std::size_t kValueBuffer = 255;
constexpr std::size_t kKeyListBuffer = 2500;
// A settings file holds a few short lines; anything beyond this is not one,
// and is read as unreadable rather than loaded whole.
constexpr std::size_t kLargestSettingsFile = 1 << 20;

// The file as Windows-1252 lines without their line ends.
struct IniLines {
  std::vector<std::string> lines;
  std::string lineEnd = "\n";
};

struct SectionSpan {
  std::size_t header;  // the "[Section]" line
  std::size_t end;     // one past its last line
};

// The file's lines; none for a missing file, nothing when the file is there
// but cannot be read or is too large to be a settings file.
std::optional<IniLines> LoadLinesForWriting(const std::filesystem::path& file) {
  IniLines ini;
  if (file.empty()) return ini;
  const auto bytes = ReadFileUpTo(file, kLargestSettingsFile + 1);
  if (bytes && bytes->size() > kLargestSettingsFile) return std::nullopt;
  if (!bytes) {
    std::error_code error;
    if (!std::filesystem::exists(file, error) && !error) return ini;
    return std::nullopt;
  }
  std::string text(bytes->begin(), bytes->end());
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
      ini.lineEnd = "\r\n";
    }
    ini.lines.push_back(std::move(line));
    start = end + 1;
  }
  return ini;
}

// For reading, an unreadable file is as good as a missing one.
IniLines LoadLines(const std::filesystem::path& file) { return LoadLinesForWriting(file).value_or(IniLines{}); }

std::string JoinLines(const IniLines& ini) {
  std::string text;
  for (const auto& line : ini.lines) text += line + ini.lineEnd;
  return text;
}

// Letter case in Windows-1252: ASCII, the Latin-1 letters and the four
// letter pairs among 0x80..0x9F.
unsigned char FoldCase(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return c;
  }
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (FoldCase(static_cast<unsigned char>(a[i])) != FoldCase(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::optional<std::string_view> SectionName(std::string_view line) {
  const auto t = TrimBlanks(line);
  if (t.empty() || t.front() != '[') return std::nullopt;
  const auto close = t.find(']');
  return TrimBlanks(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
}

bool IsComment(std::string_view trimmed) {
  return !trimmed.empty() && (trimmed.front() == ';' || trimmed.front() == '#');
}

struct KeyLine {
  std::string_view key;
  std::string_view value;
  std::size_t equals;  // position of '=' in the line
};

std::optional<KeyLine> ParseKeyLine(std::string_view line) {
  const auto trimmed = TrimBlanks(line);
  if (trimmed.empty() || IsComment(trimmed) || trimmed.front() == '[') return std::nullopt;
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const auto key = TrimBlanks(line.substr(0, equals));
  if (key.empty()) return std::nullopt;
  return KeyLine{key, TrimBlanks(line.substr(equals + 1)), equals};
}

std::optional<SectionSpan> FindSection(const IniLines& ini, std::string_view name) {
  for (std::size_t i = 0; i < ini.lines.size(); ++i) {
    const auto found = SectionName(ini.lines[i]);
    if (!found || !SameName(*found, name)) continue;
    std::size_t end = i + 1;
    while (end < ini.lines.size() && !SectionName(ini.lines[end])) ++end;
    return SectionSpan{i, end};
  }
  return std::nullopt;
}

std::optional<std::size_t> FindKey(const IniLines& ini, SectionSpan span, std::string_view key) {
  for (std::size_t i = span.header + 1; i < span.end; ++i) {
    const auto line = ParseKeyLine(ini.lines[i]);
    if (line && SameName(line->key, key)) return i;
  }
  return std::nullopt;
}

std::string Cp1252Name(std::string_view utf8) { return std::string(TrimBlanks(Utf8ToCp1252(utf8))); }

bool BreaksLine(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

bool WriteLines(const std::filesystem::path& file, const IniLines& ini) {
  return !file.empty() && WriteFileAtomically(file, JoinLines(ini));
}

// Where a new key goes: after the section's last line that is not blank.
std::size_t EndOfSectionContent(const IniLines& ini, SectionSpan span) {
  std::size_t at = span.end;
  while (at > span.header + 1 && TrimBlanks(ini.lines[at - 1]).empty()) --at;
  return at;
}

}  // namespace

std::string CIniFile::GetSetting(std::string_view Section, std::string_view KeyName,
                                 std::string_view Default) const {
  const IniLines ini = LoadLines(File);
  const auto span = FindSection(ini, Cp1252Name(Section));
  if (!span) return std::string(Default);
  const auto at = FindKey(ini, *span, Cp1252Name(KeyName));
  if (!at) return std::string(Default);
  std::string value(ParseKeyLine(ini.lines[*at])->value.substr(0, kValueBuffer - 1));
  if (value.empty()) return std::string(Default);
  std::erase(value, '\0');
  return Cp1252ToUtf8(value);
}

std::string CIniFile::GetSetting(std::string_view Section, std::string_view KeyName,
                                 const char* Default) const {
  return GetSetting(Section, KeyName, std::string_view(Default ? Default : ""));
}

std::string CIniFile::GetSetting(std::string_view Section, std::string_view KeyName, bool Default) const {
  return GetSetting(Section, KeyName, std::string_view(Default ? "True" : "False"));
}

std::string CIniFile::GetSetting(std::string_view Section, std::string_view KeyName,
                                 long long Default) const {
  return GetSetting(Section, KeyName, std::string_view(std::to_string(Default)));
}

std::int32_t CIniFile::SaveSetting(std::string_view Section, std::string_view Key, std::string_view Value) {
  const std::string section = Cp1252Name(Section);
  const std::string key = Cp1252Name(Key);
  const std::string value = Utf8ToCp1252(Value);
  if (section.empty() || key.empty() || section.find(']') != std::string::npos ||
      key.find('=') != std::string::npos || BreaksLine(section) || BreaksLine(key) || BreaksLine(value))
    return 0;

  // Writing over a file that could not be read would lose all its other lines.
  auto loaded = LoadLinesForWriting(File);
  if (!loaded) return 0;
  IniLines& ini = *loaded;
  const auto span = FindSection(ini, section);
  if (!span) {
    if (!ini.lines.empty() && !TrimBlanks(ini.lines.back()).empty()) ini.lines.emplace_back();
    ini.lines.push_back("[" + section + "]");
    ini.lines.push_back(key + "=" + value);
  } else if (const auto at = FindKey(ini, *span, key)) {
    std::string& line = ini.lines[*at];
    line = line.substr(0, ParseKeyLine(line)->equals + 1) + value;
  } else {
    const auto at2 = EndOfSectionContent(ini, *span);
    ini.lines.insert(ini.lines.begin() + static_cast<std::ptrdiff_t>(at2), key + "=" + value);
  }
  return WriteLines(File, ini) ? 1 : 0;
}

void CIniFile::DeleteSection(std::string_view Section) {
  auto loaded = LoadLinesForWriting(File);
  if (!loaded) return;
  IniLines& ini = *loaded;
  const auto span = FindSection(ini, Cp1252Name(Section));
  if (!span) return;
  ini.lines.erase(ini.lines.begin() + static_cast<std::ptrdiff_t>(span->header),
                  ini.lines.begin() + static_cast<std::ptrdiff_t>(span->end));
  WriteLines(File, ini);
}

std::int32_t CIniFile::GetSection(std::string_view Section, std::vector<std::string>& KeyArray) const {
  KeyArray.assign(1, std::string());
  const IniLines ini = LoadLines(File);
  const auto span = FindSection(ini, Cp1252Name(Section));
  if (!span) return 0;

  // The names as the buffer holds them, each ended by a NUL and the list by
  // a further NUL; a name that would not fit whole is left out, with the rest.
  std::int32_t count = 0;
  std::size_t used = 1;
  for (std::size_t i = span->header + 1; i < span->end; ++i) {
    const auto line = ParseKeyLine(ini.lines[i]);
    if (!line) continue;
    used += line->key.size() + 1;
    if (used > kKeyListBuffer) break;
    KeyArray.push_back(Cp1252ToUtf8(line->key));
    ++count;
  }
  return count;
}

}  // namespace pomavert
