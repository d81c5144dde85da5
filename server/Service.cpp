#include "server/Service.h"

#include <cstdio>

#include "server/AccessLog.h"
#include "server/ListPage.h"
#include "server/ListRequest.h"
#include "server/ScoresJson.h"
#include "server/UploadForm.h"

namespace pomavert::server {
namespace {

using Clock = std::chrono::steady_clock;

// The upload's six fields travel in the query; a body is not needed, and a
// small one is tolerated from clients that send their form there too.
constexpr std::size_t kUploadBodyBytes = 1024;

HttpAnswer Text(int status, const std::string& text) {
  HttpAnswer answer;
  answer.Status = status;
  answer.Body = text + "\n";
  return answer;
}

HttpAnswer StoreUnavailable(const StoreError& error) {
  std::fprintf(stderr, "pomavert-scores: %s\n", error.what());
  HttpAnswer answer = Text(503, "The score store is not available; try again later.");
  answer.Set("Retry-After", "5");
  return answer;
}

// Every answer, HTML or not: nothing from other hosts, no guessing of types,
// no address of ours passed on to the next site.
void AddSafetyHeaders(HttpAnswer& answer) {
  answer.Set("X-Content-Type-Options", "nosniff");
  answer.Set("Referrer-Policy", "no-referrer");
  answer.Set("Content-Security-Policy",
             "default-src 'none'; style-src 'unsafe-inline'; base-uri 'none'; form-action 'none'; "
             "frame-ancestors 'none'");
}

void Log(const HttpRequest& request, const HttpAnswer& answer, Clock::duration took) {
  const std::string line =
      AccessLogLine({request.Peer, request.Method, request.Target, answer.Status, answer.Body.size(),
                     std::chrono::duration_cast<std::chrono::microseconds>(took)}) +
      "\n";
  std::fwrite(line.data(), 1, line.size(), stdout);
}

}  // namespace

ScoreService::ScoreService(ScoreStore& store, RateLimiter& uploads) : store_(store), uploads_(uploads) {}

std::size_t ScoreService::BodyLimit(const HttpRequest& head) const {
  return head.Method == "POST" && head.Path() == "/pomavert/upload.asp" ? kUploadBodyBytes : 0;
}

HttpAnswer ScoreService::Answer(const HttpRequest& request) {
  const auto started = Clock::now();
  HttpAnswer answer;
  try {
    answer = Route(request);
  } catch (const std::exception&) {
    answer = Text(500, "The server failed to answer this request.");
  }
  AddSafetyHeaders(answer);
  Log(request, answer, Clock::now() - started);
  return answer;
}

void ScoreService::Refused(const HttpRequest& head, HttpAnswer& answer) {
  AddSafetyHeaders(answer);
  Log(head, answer, Clock::duration::zero());
}

void ScoreService::ConnectionCut(Cut) {}

void ScoreService::ConnectionsOpen(std::size_t) {}

HttpAnswer ScoreService::Route(const HttpRequest& request) {
  const std::string_view path = request.Path();
  const bool get = request.Method == "GET" || request.Method == "HEAD";
  HttpAnswer answer;
  if (request.Method == "POST" && path == "/pomavert/upload.asp")
    answer = TakeUpload(request);
  else if (get && path == "/pomavert/toplist.asp")
    answer = ShowList(request, "text/html; charset=utf-8", RenderListPage);
  else if (get && path == "/api/v1/scores")
    answer = ShowList(request, "application/json", RenderScoresJson);
  else if (get && path == "/healthz")
    answer = Health();
  else
    answer = Text(404, "Not found.");
  answer.HeadOnly = request.Method == "HEAD";
  return answer;
}

HttpAnswer ScoreService::TakeUpload(const HttpRequest& request) {
  if (!uploads_.Allow(request.Peer)) {
    HttpAnswer answer = Text(429, "Too many uploads from this address; try again in a minute.");
    answer.Set("Retry-After", "60");
    return answer;
  }
  const UploadCheck check = CheckUpload(ReadQueryFields(request.Query()), TodayUtc());
  if (!check.Accepted) return Text(400, "Not stored: " + check.Reason + ".");
  try {
    return Text(200, store_.Add(*check.Accepted) ? "Stored." : "Stored already.");
  } catch (const StoreError& error) {
    return StoreUnavailable(error);
  }
}

template <class Render>
HttpAnswer ScoreService::ShowList(const HttpRequest& request, const char* type, Render render) {
  const ListRequestCheck check = ReadListQuery(ReadQueryFields(request.Query()));
  if (!check.Accepted) return Text(400, "No such list: " + check.Reason + ".");
  try {
    HttpAnswer answer;
    answer.Body = render(*check.Accepted, store_.List(*check.Accepted, TodayUtc()));
    answer.ContentType = type;
    answer.Set("Cache-Control", "no-cache");
    return answer;
  } catch (const StoreError& error) {
    return StoreUnavailable(error);
  }
}

HttpAnswer ScoreService::Health() {
  return store_.Answers() ? Text(200, "ok") : Text(503, "The score store does not answer.");
}

}  // namespace pomavert::server
