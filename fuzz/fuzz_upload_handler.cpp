// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The score server's upload handler, as a client on the internet reaches it:
// any query and any body, sent as a replay, a form or nothing in particular.
// It answers 200 or 400 with a reason, never fails; it stores exactly one
// entry when it says "Stored." and none otherwise, and a verified entry is
// the replay it came with, played to the score stored.
#include <cstdio>
#include <string>
#include <string_view>

#include "common/UploadProtocol.h"
#include "fuzz/FuzzedService.h"
#include "game/Playback.h"
#include "platform/Crc32.h"
#include "platform/LittleEndian.h"
#include "server/storage/ListVersion.h"
#include "server/service/ReplayCheck.h"
#include "server/service/Service.h"

using namespace pomavert;
using namespace pomavert::server;
using fuzzing::Check;

namespace {

const char* const kContentTypes[] = {"", "application/vnd.pomavert.replay", "application/vnd.pomavert.replay; x=1",
                                     "application/x-www-form-urlencoded", "text/plain"};

using Server = fuzzing::FuzzedService;

Server& TheServer() { return fuzzing::TheFuzzedService("uploads.sqlite"); }

// The newest entry: its number, whether it is verified, its score, its replay
// as stored (hex), empty when none.
SqlRow Newest(Server& server) {
  const auto rows = server.reader->Run(
      "SELECT id, verified, score, COALESCE(replay, '') FROM scores ORDER BY id DESC LIMIT 1");
  return rows.empty() ? SqlRow{} : rows[0];
}

}  // namespace

// Input: the query up to the first newline, one byte choosing the body's
// type (and with its top bit, a checksum that fits the body, so that changes
// inside a replay reach the event reader and the playback), the body.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = input.find('\n');
  if (newline == std::string_view::npos || newline + 1 >= input.size()) return 0;
  HttpRequest request;
  request.Method = "POST";
  request.Target = std::string(kUploadPath) + "?" + std::string(input.substr(0, newline));
  request.Peer = "192.0.2.7";
  const auto choice = static_cast<unsigned char>(input[newline + 1]);
  const auto type = (choice & 0x7F) % std::size(kContentTypes);
  if (*kContentTypes[type]) request.Headers.push_back({"Content-Type", kContentTypes[type]});
  request.Body = input.substr(newline + 2);
  if ((choice & 0x80) && request.Body.size() >= 4) {
    const std::span body(reinterpret_cast<std::uint8_t*>(request.Body.data()), request.Body.size());
    WriteU32LE(body, body.size() - 4, Crc32(body.first(body.size() - 4)));
  }

  Server& server = TheServer();
  if (request.Body.size() > server.service.BodyLimit(request)) return 0;  // 413 before the body is read
  const auto before = server.store.CurrentVersion();
  const SqlRow newestBefore = Newest(server);
  const HttpAnswer answer = server.service.Answer(request);
  const auto after = server.store.CurrentVersion();

  Check(answer.Status == 200 || answer.Status == 400, "an upload is stored or refused, never fails");
  if (answer.Status == 400)
    Check(answer.Body.starts_with("Not stored: ") && answer.Body.size() > 14, "a refusal gives its reason");
  const bool stored = answer.Status == 200 && answer.Body == "Stored.\n";
  Check(after.Changes == before.Changes + (stored ? 1 : 0), "one entry for \"Stored.\", none otherwise");
  if (!stored) {
    Check(Newest(server) == newestBefore, "nothing changed");
    return 0;
  }
  const SqlRow newest = Newest(server);
  const bool replay = (type == 1 || type == 2) && !request.Body.empty();
  Check(replay != newest.at(3).empty(), "a replay is kept when one came, and only then");
  if (replay) {
    const auto kept = server.store.ReplayOf(std::stoll(newest.at(0)));
    Check(kept && kept->Bytes == request.Body, "the replay is kept as it came");
  }
  if (newest.at(1) == "1") {
    Check(replay, "only a replay makes an entry verified");
    const auto parsed =
        ParseReplay(std::span(reinterpret_cast<const std::uint8_t*>(request.Body.data()), request.Body.size()));
    Check(parsed && PlayBack(*parsed).state.Score == std::stoi(newest.at(2)), "the score is the replay's");
  }
  return 0;
}
