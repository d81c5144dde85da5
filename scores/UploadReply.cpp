// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/UploadReply.h"

#include <QCoreApplication>
#include <QUrl>
#include <algorithm>
#include <charconv>

#include "platform/Text.h"

namespace pomavert {

// Interprets the score server's answer to an upload: what a status means for the entry, whether a
// redirect may be followed, and what the player is told. The functions work only on the values
// passed in, the current time included, and keep no state. The player's text reuses the status
// classification to recognise a redirect and adds the waiting time when the Retry-After value can
// be read. An unreadable waiting time or a forbidden redirect comes back as an empty string, not
// as an error.
ReplyMeaning MeaningOfStatus(int status) {
  if (status >= 200 && status <= 299) return ReplyMeaning::Taken;
  switch (status) {
    case 400:  // malformed entry
    case 403:  // not allowed
    case 404:  // no such level
    case 413:  // too large
    case 422:  // a score the server does not believe
      return ReplyMeaning::Refused;
    // 303 is left to the default case, since it asks for a GET at the other place and not for the
    // same POST again.
    case 301:
    case 302:
    case 307:
    case 308:
      return ReplyMeaning::Redirect;
    default:
      return ReplyMeaning::NotNow;
  }
}

std::string AllowedRedirect(std::string_view from, std::string_view location) {
  const QUrl source = QUrl::fromEncoded(QByteArray(from.data(), static_cast<qsizetype>(from.size())));
  const QUrl named(QString::fromUtf8(location.data(), static_cast<qsizetype>(location.size())));
  if (location.empty() || !source.isValid() || !named.isValid()) return {};
  const QUrl target = source.resolved(named);
  const QString fromScheme = source.scheme().toLower(), toScheme = target.scheme().toLower();
  const bool sameHost = target.host().compare(source.host(), Qt::CaseInsensitive) == 0 && !target.host().isEmpty();
  const bool sameScheme = fromScheme == toScheme && (toScheme == "http" || toScheme == "https");
  // The step up to https is kept apart from the same-scheme case because its port normally changes
  // too, so the port comparison below must not apply to it. There is no step down from https to
  // http.
  const bool upToHttps = fromScheme == "http" && toScheme == "https";
  if (!sameHost || !(sameScheme || upToHttps) || !target.userInfo().isEmpty()) return {};
  // The same scheme on another port is another server.
  if (sameScheme && target.port() != source.port()) return {};
  return target.toEncoded().toStdString();
}

namespace {

enum class Unit { Second, Minute, Hour, Day };

// One is a word of its own in every language; more take the language's
// plural for the number.
QString Count(long long n, Unit unit) {
  // The plural form of translate takes an int, so the number is capped to fit one. The choice of
  // the singular still looks at the uncapped n.
  const int count = static_cast<int>(std::min<long long>(n, 1'000'000'000));
  switch (unit) {
    case Unit::Second:
      return n == 1 ? QCoreApplication::translate("Upload", "1 second")
                    : QCoreApplication::translate("Upload", "%n seconds", nullptr, count);
    case Unit::Minute:
      return n == 1 ? QCoreApplication::translate("Upload", "1 minute")
                    : QCoreApplication::translate("Upload", "%n minutes", nullptr, count);
    case Unit::Hour:
      return n == 1 ? QCoreApplication::translate("Upload", "1 hour")
                    : QCoreApplication::translate("Upload", "%n hours", nullptr, count);
    case Unit::Day:
      return n == 1 ? QCoreApplication::translate("Upload", "1 day")
                    : QCoreApplication::translate("Upload", "%n days", nullptr, count);
  }
  return {};
}

// Picks the unit by size. Below 60 the seconds are given as they are; from there they are rounded
// up to whole minutes, so 61 seconds are "2 minutes" and 3601 seconds are 61 minutes, "1 hour 1
// minute". From 48 hours on only days are named, the whole hours rounded up: 49 hours give (49 +
// 23) / 24 = 3 days.
std::string SecondsInWords(long long seconds) {
  if (seconds < 60) return Count(seconds, Unit::Second).toStdString();
  const long long minutes = (seconds + 59) / 60;
  if (minutes < 60) return Count(minutes, Unit::Minute).toStdString();
  const long long hours = minutes / 60, rest = minutes % 60;
  if (hours >= 48) return Count((hours + 23) / 24, Unit::Day).toStdString();
  if (rest == 0) return Count(hours, Unit::Hour).toStdString();
  return (Count(hours, Unit::Hour) + " " + Count(rest, Unit::Minute)).toStdString();
}

}  // namespace

std::string RetryAfterInWords(std::string_view retryAfter, const QDateTime& now) {
  const auto text = TrimBlanks(retryAfter);
  if (text.empty()) return {};
  long long seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // The number must fill the whole text and not be negative. Anything else, such as "120x" or a
  // number too large for long long, goes on to be tried as a date.
  if (error == std::errc() && end == text.data() + text.size() && seconds >= 0) return SecondsInWords(seconds);
  // An HTTP date ends in "GMT", which the mail form of dates writes +0000.
  QString date = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  if (date.endsWith(QLatin1String(" GMT"))) date = date.chopped(4) + QLatin1String(" +0000");
  const QDateTime when = QDateTime::fromString(date, Qt::RFC2822Date);
  // A moment that is already reached or past gives no words, so NotTakenText leaves out the
  // sentence about waiting.
  if (!when.isValid() || now.secsTo(when) <= 0) return {};
  return SecondsInWords(now.secsTo(when));
}

std::string NotTakenText(int status, std::string_view retryAfter, const QDateTime& now) {
  const QString code = QStringLiteral("HTTP %1").arg(status);
  QString text;
  // 429 and 408 have their own texts because MeaningOfStatus puts both under NotNow with much
  // else. The last branch serves the remaining statuses, those refused for good among them.
  if (status == 429)
    text = QCoreApplication::translate("Upload", "The score server is taking too many uploads just now (%1).");
  else if (status == 408)
    text = QCoreApplication::translate("Upload", "The score server gave up waiting for the upload (%1).");
  else if (status >= 500 && status <= 599)
    text = QCoreApplication::translate("Upload", "The score server could not take the upload just now (%1).");
  else if (MeaningOfStatus(status) == ReplyMeaning::Redirect)
    text = QCoreApplication::translate(
        "Upload", "The score server sent the upload on to another place (%1), which is not given the scores.");
  else
    text = QCoreApplication::translate("Upload", "The score server did not take the upload (%1).");
  text = text.arg(code);
  const std::string wait = RetryAfterInWords(retryAfter, now);
  if (!wait.empty())
    text += " " + QCoreApplication::translate("Upload", "It asks to wait %1 before trying again.")
                      .arg(QString::fromStdString(wait));
  return text.toStdString();
}

}  // namespace pomavert
