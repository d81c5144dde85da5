// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The upload's request: whatever the server setting, the high score record
// and the player's address hold, the request goes to the configured server's
// upload page with exactly the six fields, and the address arrives as typed.
#include <QUrl>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "common/UploadProtocol.h"
#include "fuzz/FuzzFolder.h"
#include "platform/FormEncoding.h"
#include "scores/TrimTrailing.h"
#include "scores/UploadAddress.h"

using namespace pomavert;
using fuzzing::Check;

namespace {

// Empty parts are kept, so n separators give n + 1 parts: "a&&b" splits into "a", "" and "b", and
// an empty text gives one empty part. The parts are views into text, which has to outlive them.
std::vector<std::string_view> Split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(at, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The level byte and one whole record are required; the server and the address that follow may
  // both be empty.
  if (size < 1 + kTopRecordSize) return 0;
  const int level = data[0] % 8;
  TopRecordBytes recordBytes;
  std::copy_n(data + 1, kTopRecordSize, recordBytes.begin());
  const TopRecord record = DecodeTopRecord(recordBytes);
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1 + kTopRecordSize, size - 1 - kTopRecordSize);
  const std::size_t cut = rest.find('\n');
  const std::string_view server = rest.substr(0, cut);
  // Without a newline the whole rest is the server. The test is needed because npos + 1 wraps to
  // 0, which would make that same text the address as well.
  const std::string_view address = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);

  const std::string url = UploadAddress(server, level, record, address);
  const std::string checked = CheckedScoreServer(server);
  if (checked.empty()) {
    Check(url.empty(), "no request without a checked server");
    return 0;
  }
  const std::string page = checked + std::string(kUploadPath) + "?";
  Check(url.starts_with(page), "the request goes to the server's upload page");
  // A raw '#' would turn the remainder into a fragment, which a client does not send, so the
  // fields behind it would be lost.
  Check(std::all_of(url.begin(), url.end(), [](char c) { return c > 0x20 && c < 0x7F && c != '#'; }),
        "the request is plain printable ASCII without a fragment");

  const QUrl parsed = QUrl::fromEncoded(QByteArray::fromStdString(url), QUrl::StrictMode);
  const QUrl base(QString::fromStdString(checked), QUrl::StrictMode);
  Check(parsed.isValid(), "the request is a valid address");
  Check(parsed.host() == base.host() && parsed.port() == base.port() && parsed.scheme() == base.scheme(),
        "the fields never change the server");

  // page ends with the "?", so the split starts at the first field. A '&' left unescaped inside a
  // value would show up here as an extra part.
  const auto fields = Split(std::string_view(url).substr(page.size()), '&');
  Check(fields.size() == kUploadFieldCount, "exactly six fields");
  for (std::size_t i = 0; i < kUploadFieldCount; ++i)
    Check(fields[i].starts_with(std::string(kUploadFieldNames[i]) + "="), "fields in order");
  // The offsets 8 and 6 step over a field's name and its "=", so they have to follow any change to
  // kUploadFieldNames.
  Check(FormDecode(fields[5].substr(8)) == address, "the address arrives as typed");
  Check(FormDecode(fields[0].substr(6)) == std::to_string(level), "the level arrives as it is");
  return 0;
}
