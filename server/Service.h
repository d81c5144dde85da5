// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "server/AddressRange.h"
#include "server/HttpServer.h"
#include "server/ListCache.h"
#include "server/ListVersion.h"
#include "server/Metrics.h"
#include "server/PageTexts.h"
#include "server/ScoreStore.h"
#include "server/UploadAllowance.h"

namespace pomavert::server {

struct ServiceSettings {
  std::vector<AddressRange> TrustedProxies;
  std::vector<AddressRange> MetricsFrom;
  bool RequireReplay = false;  // refuse the uploads no replay here proves
};

// The routes of the score server (a list carries an ETag; asked again with
// it while nothing has changed, the answer is a 304 made without the
// database):
//   POST /pomavert/upload.asp       one high score from the game, maybe with its replay
//   GET  /api/v1/replays/ID         the boards of a stored replay, as JSON
//   GET  /pomavert/replay.asp?id=ID the page that plays it
//   GET  /pomavert/replay.pomavert-replay?id=ID  the replay file as it came
//   GET  /pomavert/toplist.asp      the online list page
//   GET  /api/v1/scores             the same list as JSON
//   GET  /healthz                   200 while the store answers
//   GET  /metrics                   counters for monitoring, to some addresses only
// and one access log line per request on standard output, naming the client
// (behind a trusted proxy, the client the proxy names). The two pages speak
// the visitor's language, as the browser's Accept-Language asks; the JSON
// and the answers to uploads stay in English for the programs that read them.
class ScoreService : public HttpRoutes {
 public:
  ScoreService(ScoreStore& store, UploadAllowance& uploads, Metrics& metrics, ListVersion& lists,
               ServiceSettings settings);

  std::size_t BodyLimit(const HttpRequest& head) const override;
  HttpAnswer Answer(const HttpRequest& request) override;
  std::optional<HttpAnswer> AnswerAtOnce(const HttpRequest& request) override;
  void Refused(const HttpRequest& head, HttpAnswer& answer) override;
  bool Uncapped(const std::string& peer) const override;
  void ConnectionCut(Cut why) override;
  void ConnectionsOpen(std::size_t count) override;

 private:
  enum class Waiting { Allowed, Not };  // for the database
  std::optional<HttpAnswer> Serve(const HttpRequest& request, Waiting waiting);
  std::optional<HttpAnswer> Route(const HttpRequest& request, const std::string& client, std::string_view& route,
                                  Waiting waiting);
  HttpAnswer TakeUpload(const HttpRequest& request, const std::string& client);
  void SeeNewVersion();
  template <class Render>
  std::optional<HttpAnswer> ShowList(const HttpRequest& request, const char* type, const PageTexts* page,
                                     Waiting waiting, Render render);
  template <class Render>
  std::shared_ptr<const std::string> DrawList(const ListQuery& query, const std::string& version, Day today,
                                              std::string_view form, Waiting waiting, Render render);
  HttpAnswer Health();
  std::optional<StoredReplay> FindReplay(std::string_view id);
  static std::string IdField(const HttpRequest& request);
  HttpAnswer ShowReplay(std::string_view id);
  HttpAnswer ShowReplayPage(const HttpRequest& request, const PageTexts& texts);
  HttpAnswer ReplayFile(const HttpRequest& request);
  template <class Work>
  auto TimedStoreCall(Work work);

  ScoreStore& store_;
  UploadAllowance& uploads_;
  Metrics& metrics_;
  ListVersion& lists_;
  ListCache pages_;
  ServiceSettings settings_;
};

}  // namespace pomavert::server
