// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <string>
#include <string_view>

namespace pomavert {

// What the score server's answer to one entry means for that entry.
enum class ReplyMeaning {
  Taken,     // 2xx: the entry is on the server
  Refused,   // the server refuses this entry for good: sending it again cannot help
  Redirect,  // 301, 302, 307, 308: the server names another place
  NotNow     // anything else: the entry waits for the next upload
};
ReplyMeaning MeaningOfStatus(int status);

// Where a redirect from `from` to `location` may be followed: the same host,
// by the same scheme or from http up to https. Empty for any other place,
// which must not receive the player's scores.
std::string AllowedRedirect(std::string_view from, std::string_view location);

// A Retry-After value (whole seconds, or an HTTP date) as words for the
// player, "2 minutes"; empty when the value is neither.
std::string RetryAfterInWords(std::string_view retryAfter, const QDateTime& now);

// Why an entry with this answer was not taken, for the player.
std::string NotTakenText(int status, std::string_view retryAfter, const QDateTime& now);

}  // namespace pomavert
