// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "server/http/AddressRange.h"
#include "server/http/HttpServer.h"
#include "server/http/LogQueue.h"
#include "server/service/ListCache.h"
#include "server/storage/ListVersion.h"
#include "server/service/Metrics.h"
#include "server/service/RankedGames.h"
#include "server/pages/PageTexts.h"
#include "server/storage/ScoreStore.h"
#include "server/storage/UploadAllowance.h"

namespace pomavert::server {

struct ServiceSettings {
  std::vector<AddressRange> TrustedProxies;
  std::vector<AddressRange> MetricsFrom;
  bool RequireReplay = false;  // refuse the uploads no replay here proves
  LogQueue* AccessLog = nullptr;  // where the access log goes; nowhere when null
  RankedLimits Ranked;
};

// The score server's routes, one row each in the table in Service.cpp (a
// list carries an ETag; asked again with it while nothing has changed, the
// answer is a 304 made without the database):
//   POST /pomavert/upload.asp       one high score from the game, maybe with its replay
//   GET  /api/v1/replays/ID         the boards of a stored replay, as JSON
//   GET  /pomavert/replay.asp?id=ID the page that plays it, and /pomavert/replay.js its script
//   GET  /pomavert/replay.pomavert-replay?id=ID  the replay file as it came
//   GET  /pomavert/toplist.asp      the online list page
//   GET  /api/v1/scores             the same list as JSON
//   GET  /healthz                   200 while the store answers
//   GET  /metrics                   counters for monitoring, to some addresses only
//   POST /api/v1/ranked/start, /move, /resume  a game whose seeds the server deals
//                                   (docs/ranked-play.md)
// and one access log line per request (naming the client; behind a trusted
// proxy, the client the proxy names). The two pages speak the visitor's
// language, as the browser's Accept-Language asks; the JSON and the answers
// to uploads stay in English for the programs that read them.
class ScoreService : public HttpRoutes {
 public:
  ScoreService(ScoreStore& store, UploadAllowance& uploads, Metrics& metrics, ListVersion& lists,
               ServiceSettings settings);

  std::size_t BodyLimit(const HttpRequest& head) const override;
  Handling Take(HttpRequest request) override;
  void Refused(const HttpRequest& head, HttpAnswer& answer) override;
  bool Uncapped(const std::string& peer) const override;
  void ConnectionCut(Cut why) override;
  void ConnectionsOpen(std::size_t count) override;

  // Takes the request and, when it needs a worker, does the work here.
  HttpAnswer Answer(HttpRequest request);

  // One request as its route sees it: read once, on the network thread.
  struct Route;
  struct Exchange {
    HttpRequest Request;
    std::string Client;  // the visitor, behind a trusted proxy too
    const Route* Row = nullptr;
    std::string_view Rest() const;  // the path after a route's prefix
  };
  using Shared = std::shared_ptr<const Exchange>;

 private:
  static const Route kRoutes[];
  static const Route kNowhere;
  static const Route* Find(const HttpRequest& request);
  HttpAnswer Finish(const Exchange& exchange, HttpAnswer answer);
  Work Later(Shared exchange, Work work);

  Handling TakeUpload(Shared exchange);
  Handling ShowListPage(Shared exchange);
  Handling ShowListJson(Shared exchange);
  Handling ShowReplay(Shared exchange);
  Handling ShowReplayPage(Shared exchange);
  Handling ShowReplayScript(Shared exchange);
  Handling ReplayFile(Shared exchange);
  Handling Health(Shared exchange);
  Handling ShowMetrics(Shared exchange);
  Handling NotFound(Shared exchange);
  Handling StartRanked(Shared exchange);
  Handling MoveRanked(Shared exchange);
  Handling ResumeRanked(Shared exchange);
  template <class Play>
  Handling PlayRanked(const Exchange& exchange, Play play);

  void SeeNewVersion();
  template <class Render>
  Handling ShowList(Shared exchange, const char* type, const PageTexts* page, Render render);
  std::optional<StoredReplay> FindReplay(std::string_view id);
  template <class Call>
  auto TimedStoreCall(Call call);

  ScoreStore& store_;
  UploadAllowance& uploads_;
  Metrics& metrics_;
  ListVersion& lists_;
  ListCache pages_;
  ServiceSettings settings_;
  RankedStore rankedStore_;
  RankedGames ranked_;
};

}  // namespace pomavert::server
