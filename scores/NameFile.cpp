// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/NameFile.h"

#include <QString>

#include "platform/CodePage.h"
#include "platform/Files.h"
#include "scores/PlayerName.h"

namespace pomavert {
namespace {

constexpr std::string_view kFirstLine = "Pomavert full names of toplist.txt, version 1";
constexpr std::size_t kKeyBytes = kTopRecordSize - 2;  // all but the sent flag
constexpr std::size_t kKeyLength = 2 * kKeyBytes;
// 96 lines of a key and a name of 20 characters of up to a few code points
// each: far below this.
constexpr std::size_t kLargestNameFile = 256 * 1024;

bool HasControlCharacters(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  return false;
}

bool IsKey(std::string_view text) {
  if (text.size() != kKeyLength) return false;
  for (const char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

}  // namespace

std::string NameKey(const TopRecord& record) {
  static constexpr char kHex[] = "0123456789abcdef";
  const TopRecordBytes bytes = EncodeTopRecord(record);
  std::string key;
  key.reserve(kKeyLength);
  for (std::size_t i = 0; i < kKeyBytes; ++i) {
    key += kHex[bytes[i] >> 4];
    key += kHex[bytes[i] & 0xF];
  }
  return key;
}

bool NameBelongsTo(const TopRecord& record, const std::string& fullName) {
  const QString name = QString::fromStdString(fullName);
  return !fullName.empty() && CountCharacters(name) <= kNameCharacters && FitEntryName(fullName) == record.EntryName;
}

NamesByKey ReadNameFile(const std::filesystem::path& file) {
  const auto bytes = ReadFileUpTo(file, kLargestNameFile);
  if (!bytes) return {};
  const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  if (!IsValidUtf8(text) || text.substr(0, kFirstLine.size()) != kFirstLine) return {};
  NamesByKey names;
  std::size_t at = text.find('\n');
  while (at != std::string_view::npos && at + 1 < text.size()) {
    const std::size_t end = text.find('\n', at + 1);
    // A line cut short by the end of the file is damaged.
    if (end == std::string_view::npos) break;
    const std::string_view line = text.substr(at + 1, end - at - 1);
    at = end;
    if (line.size() <= kKeyLength + 1 || line[kKeyLength] != ' ') continue;
    const std::string_view key = line.substr(0, kKeyLength), name = line.substr(kKeyLength + 1);
    if (IsKey(key) && !HasControlCharacters(name)) names[std::string(key)] = std::string(name);
  }
  return names;
}

bool WriteNameFile(const std::filesystem::path& file, const NamesByKey& names, std::error_code* error) {
  std::error_code ec;
  if (names.empty() && !std::filesystem::exists(file, ec)) return true;
  std::string text(kFirstLine);
  text += '\n';
  for (const auto& [key, name] : names) {
    // A name typed into the name box has no line breaks; one from anywhere
    // else that does is not written, so it cannot break the file.
    if (HasControlCharacters(name)) continue;
    text += key + ' ' + name + '\n';
  }
  return WriteFileAtomically(file, std::string_view(text), error);
}

}  // namespace pomavert
