// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QString>
#include <QUrl>
#include <array>

#include "common/UploadProtocol.h"
#include "platform/Clock.h"
#include "platform/FormEncoding.h"
#include "platform/Text.h"
#include "scores/InstallationSettings.h"
#include "scores/TrimTrailing.h"
#include "scores/UploadAddress.h"

namespace pomavert {

// Turns one high score record into the full address of its upload request. The configured server
// text is trimmed and parsed into a base address, the record's fields become text, and each is
// form-encoded into the query after that base. The address builder and the player's problem text
// both rely on the same server check, so they agree on which settings can be used. An empty base
// stops the building and is passed on as an empty address.
std::string CheckedScoreServer(std::string_view scoreServer) {
  const auto text = TrimBlanks(scoreServer);
  const QUrl url(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty() ||
      url.hasQuery() || url.hasFragment())
    return {};
  std::string base = url.toEncoded().toStdString();
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base;
}

std::string ScoreServerProblem(std::string_view scoreServer) {
  // Blank text is tested first because CheckedScoreServer answers blank and malformed text alike
  // with an empty string.
  if (TrimBlanks(scoreServer).empty())
    return QCoreApplication::translate("Upload", kNoScoreServerMessage).toStdString();
  if (!CheckedScoreServer(scoreServer).empty()) return {};
  return QCoreApplication::translate("Upload",
                                     "The score server \"%1\" set in pomavert.ini is not a valid http or https "
                                     "address.")
      .arg(QString::fromStdString(std::string(TrimBlanks(scoreServer))))
      .toStdString();
}

namespace {

// Composed, a letter with an accent is one character for the server too.
std::string Composed(const std::string& utf8) {
  return QString::fromStdString(utf8).normalized(QString::NormalizationForm_C).toStdString();
}

}  // namespace

std::string UploadAddress(std::string_view scoreServer, int level, const TopRecord& record,
                          std::string_view address) {
  const std::string server = CheckedScoreServer(scoreServer);
  if (server.empty()) return {};
  // The constants place each value at its field's index, so the loop below, not the order of these
  // assignments, decides the order in the address.
  std::array<std::string, kUploadFieldCount> values;
  values[kLevelField] = std::to_string(level);
  values[kNameField] = Composed(TrimTrailing(ShownName(record)));
  values[kScoreField] = std::to_string(DecodeScore(record));
  values[kDateField] = FormatIsoDate(FromOleDate(record.EntryDate));
  values[kTimeField] = FormatPlayTime(record.PlaySeconds);
  values[kAddressField] = address;
  std::string url = server + std::string(kUploadPath);
  // The first field can open the query with "?" because CheckedScoreServer refuses a server that
  // already has a query or fragment.
  for (std::size_t field = 0; field < kUploadFieldCount; ++field)
    url += (field == 0 ? "?" : "&") + std::string(kUploadFieldNames[field]) + "=" + FormEncode(values[field]);
  return url;
}

}  // namespace pomavert
