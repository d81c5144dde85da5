// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/service/UploadForm.h"

#include <charconv>

#include "common/PlayTime.h"
#include "common/UploadProtocol.h"
#include "platform/CodePage.h"
#include "platform/Text.h"

namespace pomavert::server {
namespace {

// Turns the text fields of an upload into a checked Upload, or into one reason for refusing it.
// CheckUpload first makes sure the query was read without error and holds the expected fields,
// then parses numbers, date and playing time, and last sends name and address through TextField,
// which converts, trims, counts and looks for controls. The first failed test in the order of the
// if chain supplies Reason, and Accepted is set only after the last test has passed.
std::optional<int> WholeNumber(std::string_view text, int lowest, int highest) {
  // Six digits at most keep the value within 999999, so from_chars cannot overflow an int and its
  // result needs no look. Signs and blanks are refused; "007" reads as 7.
  if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  if (value < lowest || value > highest) return std::nullopt;
  return value;
}

// Counts the bytes that are not of the form 10xxxxxx, which only continue a character: C3 A9 is
// two bytes but one character.
std::size_t CharacterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// C0 controls, DEL, and the C1 controls U+0080..U+009F (UTF-8 C2 80..C2 9F).
bool HasControlCharacter(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x20 || c == 0x7F) return true;
    // In valid UTF-8 the byte after C2 is at least 80, so only the upper end is tested: C2 85 is
    // refused, C2 A0 passes.
    if (c == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) return true;
  }
  return false;
}

std::string AsUtf8(const std::string& bytes) { return IsValidUtf8(bytes) ? bytes : Cp1252ToUtf8(bytes); }

// A trimmed text field of 1..longest characters, or the reason it is not one.
std::optional<std::string> TextField(const std::string& bytes, std::size_t longest, const char* what,
                                     std::string& reason) {
  // Converted before it is measured, so the limit counts characters of the trimmed UTF-8 text, not
  // bytes as they were sent.
  const std::string text(TrimBlanks(AsUtf8(bytes)));
  if (text.empty())
    reason = std::string(what) + " is empty";
  else if (CharacterCount(text) > longest)
    reason = std::string(what) + " is longer than " + std::to_string(longest) + " characters";
  else if (HasControlCharacter(text))
    reason = std::string(what) + " holds a control character";
  else
    return text;
  return std::nullopt;
}

}  // namespace

UploadCheck CheckUpload(const QueryFields& fields, Day today) {
  UploadCheck check;
  if (!fields.Error.empty()) {
    check.Reason = fields.Error;
    return check;
  }
  for (const std::string_view name : kUploadFieldNames) {
    if (!fields.Find(name)) {
      check.Reason = "the field \"" + std::string(name) + "\" is missing";
      return check;
    }
  }
  // Dereferences what Find returns without a test, so it may be used only after the loop above has
  // found every name.
  const auto field = [&fields](UploadField which) -> const std::string& {
    return *fields.Find(kUploadFieldNames[which]);
  };
  Upload upload;
  const auto level = WholeNumber(field(kLevelField), kLowestLevel, kHighScoreBlocks);
  const auto score = WholeNumber(field(kScoreField), 0, kHighestScore);
  const auto date = ParseIsoDate(field(kDateField));
  const auto seconds = ParsePlayTime(field(kTimeField));
  if (!level) {
    check.Reason = "the level is not a whole number from " + std::to_string(kLowestLevel) + " to " +
                   std::to_string(kHighScoreBlocks);
  } else if (!score) {
    check.Reason = "the score is not a whole number from 0 to " + std::to_string(kHighestScore);
  } else if (!date) {
    check.Reason = "the date is not a day written yyyy-mm-dd";
  } else if (*date > today + std::chrono::days(1)) {
    // One day of grace, because a player's local date can be a day ahead of UTC. A missing date is
    // ruled out first, as this test dereferences it.
    check.Reason = "the date is in the future";
  } else if (!seconds) {
    check.Reason = "the playing time is not written <h>h<m>m<s>s";
  } else if (auto name = TextField(field(kNameField), kLongestPlayerName, "the name", check.Reason)) {
    // TextField writes its own reason into check.Reason, so a refused name or address needs no
    // else branch here.
    if (auto address = TextField(field(kAddressField), kLongestAddress, "the address", check.Reason)) {
      upload.Level = *level;
      upload.Score = *score;
      upload.Date = FormatIsoDate(*date);
      upload.PlaySeconds = *seconds;
      upload.PlayerName = std::move(*name);
      upload.Address = std::move(*address);
      check.Accepted = std::move(upload);
    }
  }
  return check;
}

}  // namespace pomavert::server
