// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/service/Service.h"

#include <charconv>
#include <cstdio>
#include <ctime>

#include "common/UploadProtocol.h"
#include "server/http/AccessLog.h"
#include "server/http/ClientAddress.h"
#include "server/pages/ListPage.h"
#include "server/pages/ListRequest.h"
#include "server/pages/PageLanguage.h"
#include "server/service/RankedRequests.h"
#include "server/service/ReplayCheck.h"
#include "server/pages/ReplayJson.h"
#include "server/pages/ReplayPage.h"
#include "server/pages/ScoresJson.h"
#include "server/service/UploadForm.h"

namespace pomavert::server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kRankedPrefix = "/api/v1/ranked/";

// The upload's six fields travel in the query; the body holds the game's
// replay, when it has one. A small body of another kind is tolerated (and
// ignored) from clients that send their form there too.
constexpr std::size_t kUploadFormBytes = 1024;

bool CarriesReplay(const HttpRequest& request) {
  const std::string_view type = request.Header("Content-Type");
  return WithoutBlanks(type.substr(0, type.find(';'))) == kReplayContentType;
}

HttpAnswer Text(int status, const std::string& text) {
  HttpAnswer answer;
  answer.Status = status;
  answer.Body = text + "\n";
  return answer;
}

// The words of the answers that programs read: the game's uploads, the JSON.
const PageTexts& English() { return *PageLanguages().front(); }

HttpAnswer StoreUnavailable(const StoreError& error, const PageTexts& texts = English()) {
  std::fprintf(stderr, "pomavert-scores: %s\n", error.what());
  HttpAnswer answer = Text(503, std::string(texts.StoreUnavailable));
  answer.Set("Retry-After", "5");
  return answer;
}

// Every answer, HTML or not: nothing from other hosts, no guessing of types,
// no address of ours passed on to the next site.
void AddSafetyHeaders(HttpAnswer& answer) {
  answer.Set("X-Content-Type-Options", "nosniff");
  answer.Set("Referrer-Policy", "no-referrer");
  for (const auto& header : answer.Headers)
    if (header.Name == "Content-Security-Policy") return;  // a page that needs more has its own
  answer.Set("Content-Security-Policy",
             "default-src 'none'; style-src 'unsafe-inline'; base-uri 'none'; form-action 'none'; "
             "frame-ancestors 'none'");
}

void Log(LogQueue* log, std::string_view client, const HttpRequest& request, const HttpAnswer& answer,
         Clock::duration took) {
  if (!log) return;
  log->Add(AccessLogLine({client, request.Method.empty() ? "-" : request.Method,
                          request.Target.empty() ? "-" : request.Target, answer.Status, answer.Body.size(),
                          std::chrono::duration_cast<std::chrono::microseconds>(took)}));
}

// "Sun, 06 Nov 1994 08:49:37 GMT"
std::string HttpDate(std::time_t when) {
  std::tm utc{};
  gmtime_r(&when, &utc);
  char text[40];
  std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &utc);
  return text;
}

// If-None-Match holds "*" or a list of tags, each maybe weak ("W/").
bool EntityTagMatches(std::string_view header, std::string_view tag) {
  while (!header.empty()) {
    const auto comma = header.find(',');
    std::string_view candidate = WithoutBlanks(header.substr(0, comma));
    if (candidate.starts_with("W/")) candidate.remove_prefix(2);
    if (candidate == "*" || candidate == tag) return true;
    if (comma == std::string_view::npos) break;
    header.remove_prefix(comma + 1);
  }
  return false;
}

// A page's entity tag names its language too, so that a cache keeps one
// copy per language and never answers a German browser with an English page.
std::string InLanguage(std::string tag, const PageTexts& texts) {
  return tag.insert(tag.size() - 1, "-" + std::string(texts.Tag));
}

double Seconds(Clock::duration took) { return std::chrono::duration<double>(took).count(); }

const char* CutReason(HttpRoutes::Cut why) {
  switch (why) {
    case HttpRoutes::Cut::OverAddressLimit: return "address_limit";
    case HttpRoutes::Cut::OverTotalLimit: return "total_limit";
    case HttpRoutes::Cut::HeadDeadline: return "head_deadline";
    case HttpRoutes::Cut::BodyDeadline: return "body_deadline";
    case HttpRoutes::Cut::WriteDeadline: return "write_deadline";
  }
  return "other";
}

}  // namespace

ScoreService::ScoreService(ScoreStore& store, UploadAllowance& uploads, Metrics& metrics, ListVersion& lists,
                           ServiceSettings settings)
    : store_(store),
      uploads_(uploads),
      metrics_(metrics),
      lists_(lists),
      settings_(std::move(settings)),
      rankedStore_(store),
      ranked_(rankedStore_, settings_.Ranked) {}

std::size_t ScoreService::BodyLimit(const HttpRequest& head) const {
  if (head.Method == "POST" && head.Path().starts_with(kRankedPrefix)) return kRankedBodyBytes;
  if (head.Method != "POST" || head.Path() != kUploadPath) return 0;
  return CarriesReplay(head) ? kMaxReplayBytes : kUploadFormBytes;
}

// One row per route. GET rows answer HEAD too; a path that ends in '/' is
// a prefix. At once: answered on the network thread. Database: answered on a
// worker, where it may wait. Memory first: answered at once from what is
// kept, else handed to a worker with the request as read.
enum class When { AtOnce, Database, MemoryFirst };

struct ScoreService::Route {
  std::string_view Method, Path, Label;
  When Answered;
  Handling (ScoreService::*Handle)(Shared);
};

const ScoreService::Route ScoreService::kRoutes[] = {
    {"POST", kUploadPath, "upload", When::Database, &ScoreService::TakeUpload},
    {"GET", "/pomavert/toplist.asp", "list_page", When::MemoryFirst, &ScoreService::ShowListPage},
    {"GET", "/api/v1/scores", "list_json", When::MemoryFirst, &ScoreService::ShowListJson},
    {"GET", "/api/v1/replays/", "replay_json", When::Database, &ScoreService::ShowReplay},
    {"GET", "/pomavert/replay.asp", "replay_page", When::Database, &ScoreService::ShowReplayPage},
    {"GET", "/pomavert/replay.js", "replay_page", When::AtOnce, &ScoreService::ShowReplayScript},
    {"GET", "/pomavert/replay.pomavert-replay", "replay_file", When::Database, &ScoreService::ReplayFile},
    {"GET", "/healthz", "health", When::Database, &ScoreService::Health},
    {"GET", "/metrics", "metrics", When::AtOnce, &ScoreService::ShowMetrics},
    {"POST", "/api/v1/ranked/start", "ranked_start", When::Database, &ScoreService::StartRanked},
    {"POST", "/api/v1/ranked/move", "ranked_move", When::Database, &ScoreService::MoveRanked},
    {"POST", "/api/v1/ranked/resume", "ranked_resume", When::Database, &ScoreService::ResumeRanked},
};

// Whatever no row names.
const ScoreService::Route ScoreService::kNowhere{"", "", "other", When::AtOnce, &ScoreService::NotFound};

std::string_view ScoreService::Exchange::Rest() const { return Request.Path().substr(Row->Path.size()); }

const ScoreService::Route* ScoreService::Find(const HttpRequest& request) {
  const std::string_view path = request.Path();
  const std::string_view method = request.Method == "HEAD" ? std::string_view("GET") : std::string_view(request.Method);
  for (const Route& route : kRoutes) {
    const bool prefix = route.Path.ends_with('/');
    if (route.Method == method && (prefix ? path.starts_with(route.Path) : path == route.Path)) return &route;
  }
  return &kNowhere;
}

ScoreService::Handling ScoreService::Take(HttpRequest request) {
  if (request.Received == Clock::time_point()) request.Received = Clock::now();
  auto exchange = std::make_shared<Exchange>();
  exchange->Client = ClientAddress(request.Peer, request.JoinedHeader("X-Forwarded-For"), settings_.TrustedProxies);
  exchange->Row = Find(request);
  exchange->Request = std::move(request);
  const Route& row = *exchange->Row;
  if (row.Answered == When::Database)
    return Later(exchange, [this, exchange] { return std::get<HttpAnswer>((this->*exchange->Row->Handle)(exchange)); });
  Handling handling = Text(500, "The server failed to answer this request.");  // unless the route answers
  try {
    handling = (this->*row.Handle)(exchange);
  } catch (const std::exception&) {
  }
  if (auto* work = std::get_if<Work>(&handling)) return Later(exchange, std::move(*work));
  return Finish(*exchange, std::move(std::get<HttpAnswer>(handling)));
}

HttpAnswer ScoreService::Answer(HttpRequest request) {
  Handling handling = Take(std::move(request));
  if (auto* work = std::get_if<Work>(&handling)) return (*work)();
  return std::get<HttpAnswer>(std::move(handling));
}

// The work for a worker, finished like an answer at once.
ScoreService::Work ScoreService::Later(Shared exchange, Work work) {
  return [this, exchange = std::move(exchange), work = std::move(work)] {
    HttpAnswer answer = Text(500, "The server failed to answer this request.");  // unless the work answers
    try {
      answer = work();
    } catch (const std::exception&) {
    }
    return Finish(*exchange, std::move(answer));
  };
}

// Timed from when the request was in, the wait for a worker included.
HttpAnswer ScoreService::Finish(const Exchange& exchange, HttpAnswer answer) {
  answer.HeadOnly = exchange.Request.Method == "HEAD";
  AddSafetyHeaders(answer);
  const auto took = Clock::now() - exchange.Request.Received;
  metrics_.CountRequest(exchange.Row->Label, answer.Status, Seconds(took));
  Log(settings_.AccessLog, exchange.Client, exchange.Request, answer, took);
  return answer;
}

void ScoreService::Refused(const HttpRequest& head, HttpAnswer& answer) {
  AddSafetyHeaders(answer);
  metrics_.CountRequest("refused", answer.Status, 0);
  Log(settings_.AccessLog, head.Peer, head, answer, Clock::duration::zero());
}

bool ScoreService::Uncapped(const std::string& peer) const { return AnyContains(settings_.TrustedProxies, peer); }

void ScoreService::ConnectionCut(Cut why) { metrics_.CountCut(CutReason(why)); }

void ScoreService::ConnectionsOpen(std::size_t count) { metrics_.SetOpenConnections(count); }

ScoreService::Handling ScoreService::NotFound(Shared) { return Text(404, "Not found."); }

ScoreService::Handling ScoreService::ShowMetrics(Shared exchange) {
  if (!AnyContains(settings_.MetricsFrom, exchange->Client)) return NotFound(exchange);
  if (settings_.AccessLog) metrics_.SetLogLinesDropped(settings_.AccessLog->Dropped());
  HttpAnswer answer;
  answer.Body = metrics_.Render();
  answer.ContentType = "text/plain; version=0.0.4; charset=utf-8";
  return answer;
}

ScoreService::Handling ScoreService::ShowReplayScript(Shared) {
  HttpAnswer answer;
  answer.Body = ReplayScript();
  answer.ContentType = "text/javascript; charset=utf-8";
  answer.Set("Cache-Control", "max-age=3600");
  return answer;
}

template <class Call>
auto ScoreService::TimedStoreCall(Call call) {
  const auto started = Clock::now();
  struct Timer {
    Metrics& metrics;
    Clock::time_point started;
    ~Timer() { metrics.CountDatabaseCall(Seconds(Clock::now() - started)); }
  } timer{metrics_, started};
  return call();
}

ScoreService::Handling ScoreService::TakeUpload(Shared exchange) {
  const HttpRequest& request = exchange->Request;
  const std::string& client = exchange->Client;
  if (!uploads_.Allow(client)) {
    metrics_.CountUpload("rate_limited");
    HttpAnswer answer = Text(429, "Too many uploads from this address; try again in a minute.");
    answer.Set("Retry-After", "60");
    return answer;
  }
  const Day today = TodayUtc();
  const UploadCheck check = CheckUpload(ReadQueryFields(request.Query()), today);
  if (!check.Accepted) {
    metrics_.CountUpload("invalid");
    return Text(400, "Not stored: " + check.Reason + ".");
  }
  const std::string_view replay = CarriesReplay(request) ? std::string_view(request.Body) : std::string_view();
  const ReplayCheck played = CheckReplay(*check.Accepted, replay, today);
  if (!played.Accepted) {
    metrics_.CountUpload("replay_refused");
    return Text(400, "Not stored: " + played.Reason + ".");
  }
  if (settings_.RequireReplay && !played.Accepted->Verified) {
    metrics_.CountUpload("unverified_refused");
    return Text(400, replay.empty() ? "Not stored: this server keeps only games that bring their replay."
                                    : "Not stored: this server keeps only replays of a whole game, and this one "
                                      "starts from a restored board.");
  }
  try {
    if (TimedStoreCall([&] { return store_.Banned(check.Accepted->PlayerName, check.Accepted->Address); })) {
      metrics_.CountUpload("banned");
      return Text(403, "Not stored: this name or address may not upload here.");
    }
    Upload entry = *played.Accepted;
    // A dealt game is ranked when it is the game dealt here, once.
    if (entry.Verified && played.Played && played.Played->dealtGame)
      entry.Ranked = TimedStoreCall([&] {
        return ranked_.ClaimRankedUpload(*played.Played->dealtGame, *played.Played, std::time(nullptr));
      });
    const auto added = TimedStoreCall([&] { return store_.Insert(entry); });
    if (added) SeeNewVersion();
    metrics_.CountUpload(added ? "stored" : "duplicate");
    return Text(200, added ? "Stored." : "Stored already.");
  } catch (const StoreError& error) {
    metrics_.CountUpload("store_unavailable");
    return StoreUnavailable(error);
  }
}

// Read right after our own upload: the lists change their tag at once,
// and the watcher's next look finds the same count rather than changing the
// tag a second time.
void ScoreService::SeeNewVersion() {
  try {
    lists_.Seen(TimedStoreCall([&] { return store_.CurrentVersion(); }), std::time(nullptr));
  } catch (const StoreError&) {
    // stored all the same; the watcher's next look brings the new count
  }
}

ScoreService::Handling ScoreService::ShowListPage(Shared exchange) {
  const PageTexts& texts = ChoosePageTexts(exchange->Request.JoinedHeader("Accept-Language"));
  return ShowList(std::move(exchange), "text/html; charset=utf-8", &texts,
                  [&texts](const ListQuery& query, const ScoreList& list) { return RenderListPage(query, list, texts); });
}

ScoreService::Handling ScoreService::ShowListJson(Shared exchange) {
  return ShowList(std::move(exchange), "application/json", nullptr, RenderScoresJson);
}

// From memory when this list was read, or even drawn in this form, since
// the lists last changed; else a worker reads it from the database.
template <class Render>
ScoreService::Handling ScoreService::ShowList(Shared exchange, const char* type, const PageTexts* page,
                                              Render render) {
  HttpAnswer answer;
  if (page) answer.Set("Vary", "Accept-Language");
  const ListRequestCheck check = ReadListQuery(ReadQueryFields(exchange->Request.Query()));
  if (!check.Accepted) {
    answer.Status = 400;
    answer.Body = (page ? ListRefusal(check, *page) : "No such list: " + check.Reason + ".") + "\n";
    return answer;
  }
  const ListQuery query = *check.Accepted;
  const Day today = TodayUtc();
  // Taken before the list is read: an upload in between makes the next
  // question fetch again rather than keep a copy that misses it. The lists
  // read are the same in every language, and kept under the version alone.
  const std::string version = lists_.ETag(today);
  const std::string tag = page ? InLanguage(version, *page) : version;
  answer.Set("Cache-Control", "no-cache");
  answer.Set("ETag", tag);
  answer.Set("Last-Modified", HttpDate(lists_.LastChanged()));
  if (EntityTagMatches(exchange->Request.Header("If-None-Match"), tag)) {
    answer.Status = 304;
    return answer;
  }
  answer.ContentType = type;
  const std::string form(page ? page->Tag : "json");
  ListCache::Kept kept = pages_.Find(version, query, form);
  const auto draw = [this, query, version, form, render](HttpAnswer answer, std::shared_ptr<const ScoreList> list) {
    auto body = std::make_shared<const std::string>(render(query, *list));
    pages_.KeepBody(version, query, form, body);
    answer.Body = *body;
    return answer;
  };
  if (kept.Body) {
    answer.Body = *kept.Body;
    return answer;
  }
  if (kept.List) return draw(std::move(answer), kept.List);
  return [this, query, version, today, page, draw, answer = std::move(answer)]() mutable {
    try {
      auto list = std::make_shared<const ScoreList>(TimedStoreCall([&] { return store_.List(query, today); }));
      pages_.KeepList(version, query, list);
      return draw(std::move(answer), std::move(list));
    } catch (const StoreError& error) {
      HttpAnswer unavailable = StoreUnavailable(error, page ? *page : English());
      if (page) unavailable.Set("Vary", "Accept-Language");
      return unavailable;
    }
  };
}

std::optional<StoredReplay> ScoreService::FindReplay(std::string_view id) {
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
  if (id.empty() || error != std::errc() || end != id.data() + id.size() || number < 1) return std::nullopt;
  return TimedStoreCall([&] { return store_.ReplayOf(number); });
}

namespace {

// The replay's number from the query's id field; empty when there is none.
std::string IdField(const HttpRequest& request) {
  const QueryFields fields = ReadQueryFields(request.Query());
  const std::string* id = fields.Error.empty() ? fields.Find("id") : nullptr;
  return id ? *id : std::string();
}

}  // namespace

ScoreService::Handling ScoreService::ShowReplay(Shared exchange) {
  try {
    const auto stored = FindReplay(exchange->Rest());
    const auto json = stored ? RenderReplayJson(*stored) : std::nullopt;
    if (!json) return Text(404, std::string(English().NoSuchReplay));
    HttpAnswer answer;
    answer.Body = *json;
    answer.ContentType = "application/json";
    answer.Set("Cache-Control", "max-age=86400");  // a stored replay never changes
    return answer;
  } catch (const StoreError& error) {
    return StoreUnavailable(error);
  }
}

ScoreService::Handling ScoreService::ShowReplayPage(Shared exchange) {
  const PageTexts& texts = ChoosePageTexts(exchange->Request.JoinedHeader("Accept-Language"));
  HttpAnswer answer;
  try {
    const auto stored = FindReplay(IdField(exchange->Request));
    if (!stored) {
      answer = Text(404, std::string(texts.NoSuchReplay));
    } else {
      answer.Body = RenderReplayPage(stored->Entry.Id, texts);
      answer.ContentType = "text/html; charset=utf-8";
      answer.Set("Content-Security-Policy", kReplayPagePolicy);
    }
  } catch (const StoreError& error) {
    answer = StoreUnavailable(error, texts);
  }
  answer.Set("Vary", "Accept-Language");
  return answer;
}

// The file exactly as the game sent it, for the game's --replay.
ScoreService::Handling ScoreService::ReplayFile(Shared exchange) {
  try {
    const auto stored = FindReplay(IdField(exchange->Request));
    if (!stored) return Text(404, std::string(English().NoSuchReplay));
    HttpAnswer answer;
    answer.Body = stored->Bytes;
    answer.ContentType = kReplayContentType;
    answer.Set("Content-Disposition",
               "attachment; filename=\"game-" + std::to_string(stored->Entry.Id) + ".pomavert-replay\"");
    return answer;
  } catch (const StoreError& error) {
    return StoreUnavailable(error);
  }
}

namespace {

bool CarriesJson(const HttpRequest& request) {
  const std::string_view type = request.Header("Content-Type");
  return WithoutBlanks(type.substr(0, type.find(';'))) == "application/json";
}

std::int64_t UnixNow() { return static_cast<std::int64_t>(std::time(nullptr)); }

}  // namespace

// Each request of a dealt game is one transaction, committed before the
// answer goes out.
template <class Play>
ScoreService::Handling ScoreService::PlayRanked(const Exchange& exchange, Play play) {
  RankedAnswer ranked;
  if (!CarriesJson(exchange.Request)) {
    ranked = {400, "{\"protocol\":1,\"error\":\"bad_request\",\"message\":\"The request is not understood: the body "
                   "must be application/json.\"}\n", {}};
  } else {
    try {
      ranked = TimedStoreCall([&] { return play(exchange.Request.Body, exchange.Client, UnixNow()); });
    } catch (const StoreError& error) {
      std::fprintf(stderr, "pomavert-scores: %s\n", error.what());
      ranked = {503, "{\"protocol\":1,\"error\":\"unavailable\",\"message\":\"The score store does not answer; "
                     "try again in a moment.\"}\n", "5"};
    }
  }
  HttpAnswer answer;
  answer.Status = ranked.Status;
  answer.Body = std::move(ranked.Body);
  answer.ContentType = "application/json; charset=utf-8";
  answer.Set("Cache-Control", "no-store");
  if (!ranked.RetryAfter.empty()) answer.Set("Retry-After", ranked.RetryAfter);
  return answer;
}

ScoreService::Handling ScoreService::StartRanked(Shared exchange) {
  return PlayRanked(*exchange, [this](auto&&... a) { return ranked_.Start(a...); });
}

ScoreService::Handling ScoreService::MoveRanked(Shared exchange) {
  return PlayRanked(*exchange, [this](auto&&... a) { return ranked_.Move(a...); });
}

ScoreService::Handling ScoreService::ResumeRanked(Shared exchange) {
  return PlayRanked(*exchange, [this](auto&&... a) { return ranked_.Resume(a...); });
}

ScoreService::Handling ScoreService::Health(Shared) {
  return TimedStoreCall([&] { return store_.Answers(); }) ? Text(200, "ok")
                                                           : Text(503, "The score store does not answer.");
}

}  // namespace pomavert::server
