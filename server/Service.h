#pragma once

#include "server/HttpServer.h"
#include "server/RateLimiter.h"
#include "server/ScoreStore.h"

namespace pomavert::server {

// The routes of the score server:
//   POST /pomavert/upload.asp       one high score from the game
//   GET  /pomavert/toplist.asp      the online list page
//   GET  /api/v1/scores             the same list as JSON
//   GET  /healthz                   200 while the store answers
// and one access log line per request on standard output.
class ScoreService : public HttpRoutes {
 public:
  ScoreService(ScoreStore& store, RateLimiter& uploads);

  std::size_t BodyLimit(const HttpRequest& head) const override;
  HttpAnswer Answer(const HttpRequest& request) override;
  void Refused(const HttpRequest& head, HttpAnswer& answer) override;
  void ConnectionCut(Cut why) override;
  void ConnectionsOpen(std::size_t count) override;

 private:
  HttpAnswer Route(const HttpRequest& request);
  HttpAnswer TakeUpload(const HttpRequest& request);
  template <class Render>
  HttpAnswer ShowList(const HttpRequest& request, const char* type, Render render);
  HttpAnswer Health();

  ScoreStore& store_;
  RateLimiter& uploads_;
};

}  // namespace pomavert::server
