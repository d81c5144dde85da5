// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The HTTP library pomavert-scores was first built on (cpp-httplib, thread
// per connection) with its settings, answering every upload and list request
// with a fixed text: the old floor, kept to compare the two HTTP layers.
#include <httplib.h>

#include <cstdio>
#include <string>

int main() {
  httplib::Server http;
  http.new_task_queue = [] { return new httplib::ThreadPool(16); };
  http.set_tcp_nodelay(true);
  http.set_keep_alive_max_count(100);
  http.set_keep_alive_timeout(2);
  const auto fixed = [](const httplib::Request&, httplib::Response& response) {
    response.set_content("Stored.\n", "text/plain; charset=utf-8");
  };
  http.Post("/pomavert/upload.asp", fixed);
  http.Get("/pomavert/toplist.asp", fixed);
  const int port = http.bind_to_any_port("127.0.0.1");
  std::printf("listening on http://127.0.0.1:%d\n", port);
  std::fflush(stdout);
  return port > 0 && http.listen_after_bind() ? 0 : 1;
}
