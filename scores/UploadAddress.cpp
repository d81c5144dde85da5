#include <QString>
#include <QUrl>

#include "platform/Clock.h"
#include "platform/FormEncoding.h"
#include "platform/Text.h"
#include "scores/TrimTrailing.h"
#include "scores/UploadAddress.h"

namespace pomavert {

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

std::string UploadAddress(std::string_view scoreServer, int level, const TopRecord& record,
                          std::string_view address) {
  const std::string server = CheckedScoreServer(scoreServer);
  if (server.empty()) return {};
  return server + "/pomavert/upload.asp" +
         "?level=" + FormEncode(std::to_string(level)) +
         "&playername=" + FormEncode(TrimTrailing(record.EntryName)) +
         "&upscore=" + FormEncode(std::to_string(DecodeScore(record))) +
         "&update=" + FormEncode(FormatIsoDate(FromOleDate(record.EntryDate))) +
         "&uptime=" + FormEncode(FormatPlayTime(record.PlaySeconds)) +
         "&address=" + FormEncode(address);
}

}  // namespace pomavert
