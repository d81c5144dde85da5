// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/Service.h"

#include <charconv>
#include <cstdio>
#include <ctime>

#include "common/UploadProtocol.h"
#include "server/AccessLog.h"
#include "server/ClientAddress.h"
#include "server/ListPage.h"
#include "server/ListRequest.h"
#include "server/PageLanguage.h"
#include "server/ReplayCheck.h"
#include "server/ReplayJson.h"
#include "server/ReplayPage.h"
#include "server/ScoresJson.h"
#include "server/UploadForm.h"

namespace pomavert::server {
namespace {

using Clock = std::chrono::steady_clock;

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

void Log(std::string_view client, const HttpRequest& request, const HttpAnswer& answer, Clock::duration took) {
  const std::string line =
      AccessLogLine({client, request.Method.empty() ? "-" : request.Method, request.Target.empty() ? "-" : request.Target,
                     answer.Status, answer.Body.size(), std::chrono::duration_cast<std::chrono::microseconds>(took)}) +
      "\n";
  std::fwrite(line.data(), 1, line.size(), stdout);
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
    : store_(store), uploads_(uploads), metrics_(metrics), lists_(lists), settings_(std::move(settings)) {}

std::size_t ScoreService::BodyLimit(const HttpRequest& head) const {
  if (head.Method != "POST" || head.Path() != kUploadPath) return 0;
  return CarriesReplay(head) ? kMaxReplayBytes : kUploadFormBytes;
}

HttpAnswer ScoreService::Answer(const HttpRequest& request) { return *Serve(request, Waiting::Allowed); }

std::optional<HttpAnswer> ScoreService::AnswerAtOnce(const HttpRequest& request) {
  return Serve(request, Waiting::Not);
}

std::optional<HttpAnswer> ScoreService::Serve(const HttpRequest& request, Waiting waiting) {
  const auto started = Clock::now();
  const std::string client =
      ClientAddress(request.Peer, request.JoinedHeader("X-Forwarded-For"), settings_.TrustedProxies);
  std::string_view route = "other";
  std::optional<HttpAnswer> answer;
  try {
    answer = Route(request, client, route, waiting);
  } catch (const std::exception&) {
    answer = Text(500, "The server failed to answer this request.");
  }
  if (!answer) return std::nullopt;  // for a worker to answer
  AddSafetyHeaders(*answer);
  const auto took = Clock::now() - started;
  metrics_.CountRequest(route, answer->Status, Seconds(took));
  Log(client, request, *answer, took);
  return answer;
}

void ScoreService::Refused(const HttpRequest& head, HttpAnswer& answer) {
  AddSafetyHeaders(answer);
  metrics_.CountRequest("refused", answer.Status, 0);
  Log(head.Peer, head, answer, Clock::duration::zero());
}

bool ScoreService::Uncapped(const std::string& peer) const { return AnyContains(settings_.TrustedProxies, peer); }

void ScoreService::ConnectionCut(Cut why) { metrics_.CountCut(CutReason(why)); }

void ScoreService::ConnectionsOpen(std::size_t count) { metrics_.SetOpenConnections(count); }

// The routes that ask the database answer only where they may wait for it.
std::optional<HttpAnswer> ScoreService::Route(const HttpRequest& request, const std::string& client,
                                              std::string_view& route, Waiting waiting) {
  const std::string_view path = request.Path();
  const bool get = request.Method == "GET" || request.Method == "HEAD";
  const bool mayWait = waiting == Waiting::Allowed;
  std::optional<HttpAnswer> answer;
  if (request.Method == "POST" && path == kUploadPath) {
    route = "upload";
    if (mayWait) answer = TakeUpload(request, client);
  } else if (get && path == "/pomavert/toplist.asp") {
    route = "list_page";
    const PageTexts& texts = ChoosePageTexts(request.JoinedHeader("Accept-Language"));
    answer = ShowList(request, "text/html; charset=utf-8", &texts, waiting,
                      [&texts](const ListQuery& query, const ScoreList& list) { return RenderListPage(query, list, texts); });
    if (answer) answer->Set("Vary", "Accept-Language");
  } else if (get && path == "/api/v1/scores") {
    route = "list_json";
    answer = ShowList(request, "application/json", nullptr, waiting, RenderScoresJson);
  } else if (get && path.starts_with("/api/v1/replays/")) {
    route = "replay_json";
    if (mayWait) answer = ShowReplay(path.substr(16));
  } else if (get && path == "/pomavert/replay.asp") {
    route = "replay_page";
    if (mayWait) answer = ShowReplayPage(request, ChoosePageTexts(request.JoinedHeader("Accept-Language")));
    if (answer) answer->Set("Vary", "Accept-Language");
  } else if (get && path == "/pomavert/replay.js") {
    route = "replay_page";
    answer.emplace();
    answer->Body = ReplayScript();
    answer->ContentType = "text/javascript; charset=utf-8";
    answer->Set("Cache-Control", "max-age=3600");
  } else if (get && path == "/pomavert/replay.pomavert-replay") {
    route = "replay_file";
    if (mayWait) answer = ReplayFile(request);
  } else if (get && path == "/healthz") {
    route = "health";
    if (mayWait) answer = Health();
  } else if (get && path == "/metrics" && AnyContains(settings_.MetricsFrom, client)) {
    route = "metrics";
    answer.emplace();
    answer->Body = metrics_.Render();
    answer->ContentType = "text/plain; version=0.0.4; charset=utf-8";
  } else {
    answer = Text(404, "Not found.");
  }
  if (answer) answer->HeadOnly = request.Method == "HEAD";
  return answer;
}

template <class Work>
auto ScoreService::TimedStoreCall(Work work) {
  const auto started = Clock::now();
  struct Timer {
    Metrics& metrics;
    Clock::time_point started;
    ~Timer() { metrics.CountDatabaseCall(Seconds(Clock::now() - started)); }
  } timer{metrics_, started};
  return work();
}

HttpAnswer ScoreService::TakeUpload(const HttpRequest& request, const std::string& client) {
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
    const auto added = TimedStoreCall([&] { return store_.Insert(*played.Accepted); });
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

template <class Render>
std::optional<HttpAnswer> ScoreService::ShowList(const HttpRequest& request, const char* type, const PageTexts* page,
                                                 Waiting waiting, Render render) {
  const ListRequestCheck check = ReadListQuery(ReadQueryFields(request.Query()));
  if (!check.Accepted) return Text(400, page ? ListRefusal(check, *page) : "No such list: " + check.Reason + ".");
  const Day today = TodayUtc();
  // Taken before the list is read: an upload in between makes the next
  // question fetch again rather than keep a copy that misses it. The lists
  // read are the same in every language, and kept under the version alone.
  const std::string version = lists_.ETag(today);
  const std::string tag = page ? InLanguage(version, *page) : version;
  HttpAnswer answer;
  answer.Set("Cache-Control", "no-cache");
  answer.Set("ETag", tag);
  answer.Set("Last-Modified", HttpDate(lists_.LastChanged()));
  if (EntityTagMatches(request.Header("If-None-Match"), tag)) {
    answer.Status = 304;
    return answer;
  }
  try {
    const auto body = DrawList(*check.Accepted, version, today, page ? page->Tag : "json", waiting, render);
    if (!body) return std::nullopt;
    answer.Body = *body;
    answer.ContentType = type;
    return answer;
  } catch (const StoreError& error) {
    return StoreUnavailable(error, page ? *page : English());
  }
}

// From memory when this list was read, or even drawn in this form, since
// the lists last changed; else read, if it may wait for the database.
template <class Render>
std::shared_ptr<const std::string> ScoreService::DrawList(const ListQuery& query, const std::string& version, Day today,
                                                          std::string_view form, Waiting waiting, Render render) {
  ListCache::Kept kept = pages_.Find(version, query, form);
  if (kept.Body) return kept.Body;
  if (!kept.List) {
    if (waiting == Waiting::Not) return nullptr;
    kept.List = std::make_shared<const ScoreList>(TimedStoreCall([&] { return store_.List(query, today); }));
    pages_.KeepList(version, query, kept.List);
  }
  auto body = std::make_shared<const std::string>(render(query, *kept.List));
  pages_.KeepBody(version, query, form, body);
  return body;
}

std::optional<StoredReplay> ScoreService::FindReplay(std::string_view id) {
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
  if (id.empty() || error != std::errc() || end != id.data() + id.size() || number < 1) return std::nullopt;
  return TimedStoreCall([&] { return store_.ReplayOf(number); });
}

// A copy: the fields it is read from end with this call.
std::string ScoreService::IdField(const HttpRequest& request) {
  const QueryFields fields = ReadQueryFields(request.Query());
  const std::string* id = fields.Error.empty() ? fields.Find("id") : nullptr;
  return id ? *id : std::string();
}

HttpAnswer ScoreService::ShowReplay(std::string_view id) {
  try {
    const auto stored = FindReplay(id);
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

HttpAnswer ScoreService::ShowReplayPage(const HttpRequest& request, const PageTexts& texts) {
  try {
    const auto stored = FindReplay(IdField(request));
    if (!stored) return Text(404, std::string(texts.NoSuchReplay));
    HttpAnswer answer;
    answer.Body = RenderReplayPage(stored->Entry.Id, texts);
    answer.ContentType = "text/html; charset=utf-8";
    answer.Set("Content-Security-Policy", kReplayPagePolicy);
    return answer;
  } catch (const StoreError& error) {
    return StoreUnavailable(error, texts);
  }
}

// The file exactly as the game sent it, for the game's --replay.
HttpAnswer ScoreService::ReplayFile(const HttpRequest& request) {
  try {
    const auto stored = FindReplay(IdField(request));
    if (!stored) return Text(404, std::string(English().NoSuchReplay));
    HttpAnswer answer;
    answer.Body = stored->Bytes;
    answer.ContentType = kReplayUploadType;
    answer.Set("Content-Disposition",
               "attachment; filename=\"game-" + std::to_string(stored->Entry.Id) + ".pomavert-replay\"");
    return answer;
  } catch (const StoreError& error) {
    return StoreUnavailable(error);
  }
}

HttpAnswer ScoreService::Health() {
  return TimedStoreCall([&] { return store_.Answers(); }) ? Text(200, "ok")
                                                           : Text(503, "The score store does not answer.");
}

}  // namespace pomavert::server
