// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/pages/ScoresJson.h"

#include <cstdio>

#include "common/PlayTime.h"
#include "server/pages/ListRequest.h"

namespace pomavert::server {
// A JSON string. <, > and & are escaped too, so the text is safe wherever
// a page might embed it.
std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    // Where char is signed, a UTF-8 byte such as 0xC3 would be negative, pass the test for control
    // characters and be escaped wrongly. As an unsigned value it goes through unchanged.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || c == '<' || c == '>' || c == '&') {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + '"';
}

std::string RenderScoresJson(const ListQuery& query, const ScoreList& list) {
  std::string json = "{\"level\":" + std::to_string(query.Level) + ",\"period\":" +
                     JsonString(PeriodName(query.Within)) + ",\"show\":" +
                     JsonString(ShowName(query)) + ",\"page\":" + std::to_string(query.Page) +
                     ",\"perPage\":" + std::to_string(kScoresPerPage) +
                     ",\"hasMore\":" + (list.HasNextPage ? "true" : "false") + ",\"scores\":[";
  // An empty list gives "scores":[] and is still a whole document.
  for (std::size_t i = 0; i < list.Rows.size(); ++i) {
    const auto& row = list.Rows[i];
    if (i) json += ',';
    // "mark" takes the strongest standing that holds: ranked first, then verified, then neither. A
    // row that is both ranked and verified says "ranked".
    json += "{\"rank\":" + std::to_string(row.Rank) + ",\"name\":" + JsonString(row.PlayerName) +
            ",\"score\":" + std::to_string(row.Score) + ",\"date\":" + JsonString(row.Date) +
            ",\"time\":" + JsonString(FormatPlayTime(row.PlaySeconds)) +
            ",\"seconds\":" + std::to_string(row.PlaySeconds) +
            ",\"verified\":" + (row.Verified ? "true" : "false") +
            ",\"mark\":" + (row.Ranked ? "\"ranked\"" : row.Verified ? "\"replay checked\"" : "\"unverified\"");
    // Only a verified row has the "replay" member; for others it is absent, not null.
    if (row.Verified) json += ",\"replay\":\"/api/v1/replays/" + std::to_string(row.Id) + "\"";
    json += "}";
  }
  return json + "]}\n";
}

}  // namespace pomavert::server
