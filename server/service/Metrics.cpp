// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/service/Metrics.h"

#include <cstdio>

namespace pomavert::server {
namespace {

// Counts what the server does and writes the totals out as Prometheus text. The counting methods
// update shared maps and histograms under one mutex, and Render takes the same mutex to read them.
// The helpers here and Histogram's own methods do no locking, so they rely on the public method
// that calls them to hold it.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

// Written once for a metric, before its samples, even when there are no samples yet.
void Head(std::string& out, const char* name, const char* type, const char* help) {
  out += std::string("# HELP ") + name + " " + help + "\n# TYPE " + name + " " + type + "\n";
}

template <class Map>
std::uint64_t& Entry(Map& map, std::string_view key) {
  // The maps compare with std::less<>, so the lookup needs no std::string; one is made only for a
  // key not seen before, whose count starts at zero.
  auto found = map.find(key);
  if (found == map.end()) found = map.emplace(std::string(key), typename Map::mapped_type{}).first;
  return found->second;
}

}  // namespace

void Metrics::Histogram::Add(double seconds) {
  // Adds to the first bucket whose bound is not below the value: 0.003 s goes to the bucket of
  // 0.005. A time over the last bound of 5 s fits none and shows only in Count and Sum.
  for (std::size_t i = 0; i < kBounds.size(); ++i) {
    if (seconds <= kBounds[i]) {
      ++Buckets[i];
      break;
    }
  }
  ++Count;
  Sum += seconds;
}

void Metrics::Histogram::Render(std::string& out, const std::string& name, const std::string& labels) const {
  // "le" follows the other labels, so the comma is needed only when there are some.
  const std::string comma = labels.empty() ? "" : labels + ",";
  // The format wants each bucket to include all smaller ones, so a running sum is written: buckets
  // of 2, 0 and 3 come out as 2, 2 and 5.
  std::uint64_t below = 0;
  for (std::size_t i = 0; i < kBounds.size(); ++i) {
    below += Buckets[i];
    out += name + "_bucket{" + comma + "le=\"" + Number(kBounds[i]) + "\"} " + std::to_string(below) + "\n";
  }
  // Count, not `below`, since it also holds the times past the last bound.
  out += name + "_bucket{" + comma + "le=\"+Inf\"} " + std::to_string(Count) + "\n";
  const std::string braces = labels.empty() ? "" : "{" + labels + "}";
  out += name + "_sum" + braces + " " + Number(Sum) + "\n";
  out += name + "_count" + braces + " " + std::to_string(Count) + "\n";
}

void Metrics::CountRequest(std::string_view route, int status, double seconds) {
  std::lock_guard<std::mutex> guard(lock_);
  ++requests_[{std::string(route), status}];
  auto found = latency_.find(route);
  if (found == latency_.end()) found = latency_.emplace(std::string(route), Histogram{}).first;
  found->second.Add(seconds);
}

void Metrics::CountUpload(std::string_view outcome) {
  std::lock_guard<std::mutex> guard(lock_);
  ++Entry(uploads_, outcome);
}

void Metrics::CountDatabaseCall(double seconds) {
  std::lock_guard<std::mutex> guard(lock_);
  database_.Add(seconds);
}

void Metrics::CountCut(std::string_view reason) {
  std::lock_guard<std::mutex> guard(lock_);
  ++Entry(cuts_, reason);
}

void Metrics::SetOpenConnections(std::size_t open) {
  // A gauge: the new value replaces the old one.
  std::lock_guard<std::mutex> guard(lock_);
  open_ = open;
}

void Metrics::SetLogLinesDropped(std::uint64_t dropped) {
  // Replaces the value too, though it is shown as a counter, so the caller passes the total so far
  // and not the increase.
  std::lock_guard<std::mutex> guard(lock_);
  logDropped_ = dropped;
}

std::string Metrics::Render() const {
  // Held for the whole text, so all figures belong to one moment; threads that count wait
  // meanwhile.
  std::lock_guard<std::mutex> guard(lock_);
  std::string out;
  Head(out, "pomavert_requests_total", "counter", "Requests answered, by route and status.");
  for (const auto& [key, count] : requests_)
    out += "pomavert_requests_total{route=\"" + key.first + "\",status=\"" + std::to_string(key.second) + "\"} " +
           std::to_string(count) + "\n";
  Head(out, "pomavert_request_seconds", "histogram", "Time from a whole request to its answer, by route.");
  for (const auto& [route, histogram] : latency_)
    histogram.Render(out, "pomavert_request_seconds", "route=\"" + route + "\"");
  Head(out, "pomavert_uploads_total", "counter", "Uploads, stored or refused, by outcome.");
  for (const auto& [outcome, count] : uploads_)
    out += "pomavert_uploads_total{outcome=\"" + outcome + "\"} " + std::to_string(count) + "\n";
  Head(out, "pomavert_connections_open", "gauge", "Client connections open now.");
  out += "pomavert_connections_open " + std::to_string(open_) + "\n";
  Head(out, "pomavert_connections_cut_total", "counter", "Connections turned away or cut, by reason.");
  for (const auto& [reason, count] : cuts_)
    out += "pomavert_connections_cut_total{reason=\"" + reason + "\"} " + std::to_string(count) + "\n";
  Head(out, "pomavert_database_seconds", "histogram", "Time spent in database calls.");
  database_.Render(out, "pomavert_database_seconds", "");
  Head(out, "pomavert_log_lines_dropped_total", "counter", "Access log lines dropped while the log's reader fell behind.");
  out += "pomavert_log_lines_dropped_total " + std::to_string(logDropped_) + "\n";
  return out;
}

}  // namespace pomavert::server
