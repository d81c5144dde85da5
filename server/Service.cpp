// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/Service.h"

#include <cstdio>

#include "common/UploadProtocol.h"
#include "server/AccessLog.h"
#include "server/ListPage.h"
#include "server/ListRequest.h"
#include "server/ScoresJson.h"
#include "server/UploadForm.h"

namespace pomavert::server {
namespace {

using Clock = std::chrono::steady_clock;

// Each request runs on one worker thread from routing to the log line.
thread_local Clock::time_point requestStarted;

std::string_view QueryOf(const httplib::Request& request) {
  const std::string_view target = request.target;
  const auto mark = target.find('?');
  return mark == std::string_view::npos ? std::string_view() : target.substr(mark + 1);
}

void Answer(httplib::Response& response, int status, const std::string& text) {
  response.status = status;
  response.set_content(text + "\n", "text/plain; charset=utf-8");
}

void StoreUnavailable(httplib::Response& response, const StoreError& error) {
  std::fprintf(stderr, "pomavert-scores: %s\n", error.what());
  response.set_header("Retry-After", "5");
  Answer(response, 503, "The score store is not available; try again later.");
}

void TakeUpload(const httplib::Request& request, httplib::Response& response, ScoreStore& store,
            RateLimiter& uploads) {
  if (!uploads.Allow(request.remote_addr)) {
    response.set_header("Retry-After", "60");
    Answer(response, 429, "Too many uploads from this address; try again in a minute.");
    return;
  }
  const UploadCheck check = CheckUpload(ReadQueryFields(QueryOf(request)), TodayUtc());
  if (!check.Accepted) {
    Answer(response, 400, "Not stored: " + check.Reason + ".");
    return;
  }
  try {
    Answer(response, 200, store.Add(*check.Accepted) ? "Stored." : "Stored already.");
  } catch (const StoreError& error) {
    StoreUnavailable(response, error);
  }
}

template <class Render>
void ShowList(const httplib::Request& request, httplib::Response& response, ScoreStore& store, const char* type,
          Render render) {
  const ListRequestCheck check = ReadListQuery(ReadQueryFields(QueryOf(request)));
  if (!check.Accepted) {
    Answer(response, 400, "No such list: " + check.Reason + ".");
    return;
  }
  try {
    response.set_content(render(*check.Accepted, store.List(*check.Accepted, TodayUtc())), type);
    response.set_header("Cache-Control", "no-cache");
  } catch (const StoreError& error) {
    StoreUnavailable(response, error);
  }
}

void Log(const httplib::Request& request, const httplib::Response& response) {
  const auto took = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - requestStarted);
  const std::string line = AccessLogLine({request.remote_addr, request.method, request.target, response.status,
                                          response.body.size(), took}) +
                           "\n";
  std::fwrite(line.data(), 1, line.size(), stdout);
}

}  // namespace

void ServeScores(httplib::Server& http, ScoreStore& store, RateLimiter& uploads, const ServiceLimits& limits) {
  http.set_read_timeout(limits.ReadTimeoutSeconds);
  http.set_write_timeout(limits.ReadTimeoutSeconds);
  http.set_keep_alive_timeout(limits.KeepAliveSeconds);
  http.set_keep_alive_max_count(100);
  http.set_payload_max_length(limits.BodyBytes);
  http.set_tcp_nodelay(true);  // an answer goes out in two writes; neither may wait
  http.set_default_headers({{"X-Content-Type-Options", "nosniff"},
                            {"Referrer-Policy", "no-referrer"},
                            {"Content-Security-Policy",
                             "default-src 'none'; style-src 'unsafe-inline'; base-uri 'none'; form-action 'none'; "
                             "frame-ancestors 'none'"}});

  http.set_pre_routing_handler([&store, &uploads](const httplib::Request& request, httplib::Response& response) {
    requestStarted = Clock::now();
    // A POST without Content-Length or Transfer-Encoding has no body; the
    // HTTP library would wait for one until the connection closes, so such
    // an upload is taken before it tries.
    if (request.method == "POST" && request.path == kUploadPath &&
        !request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) {
      TakeUpload(request, response, store, uploads);
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });
  http.Post(std::string(kUploadPath), [&store, &uploads](const httplib::Request& request, httplib::Response& response) {
    TakeUpload(request, response, store, uploads);
  });
  http.Get("/pomavert/toplist.asp", [&store](const httplib::Request& request, httplib::Response& response) {
    ShowList(request, response, store, "text/html; charset=utf-8", RenderListPage);
  });
  http.Get("/api/v1/scores", [&store](const httplib::Request& request, httplib::Response& response) {
    ShowList(request, response, store, "application/json", RenderScoresJson);
  });
  http.Get("/healthz", [&store](const httplib::Request&, httplib::Response& response) {
    if (store.Answers())
      Answer(response, 200, "ok");
    else
      Answer(response, 503, "The score store does not answer.");
  });
  http.set_error_handler([](const httplib::Request&, httplib::Response& response) {
    if (response.body.empty())
      Answer(response, response.status, response.status == 404 ? "Not found." : "The request was refused.");
  });
  http.set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
    Answer(response, 500, "The server failed to answer this request.");
  });
  http.set_logger(Log);
}

}  // namespace pomavert::server
