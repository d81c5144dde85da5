// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace pomavert::server {

// What the operator's monitoring reads from /metrics, in Prometheus' text
// format: requests by route and status with their latency, uploads stored
// and refused by reason, connections open and cut, and the time spent in
// the database. Safe to use from every thread.
class Metrics {
 public:
  void CountRequest(std::string_view route, int status, double seconds);
  void CountUpload(std::string_view outcome);  // "stored", "duplicate", "invalid", "rate_limited", ...
  void CountDatabaseCall(double seconds);
  void CountCut(std::string_view reason);
  void SetOpenConnections(std::size_t open);
  void SetLogLinesDropped(std::uint64_t dropped);  // by the access log, whose reader fell behind

  std::string Render() const;

 private:
  // Upper bounds of the latency buckets, in seconds.
  static constexpr std::array<double, 12> kBounds = {0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025,
                                                     0.05,   0.1,   0.25,   0.5,   1,    5};
  struct Histogram {
    std::array<std::uint64_t, kBounds.size()> Buckets{};  // not cumulative; summed when rendered
    std::uint64_t Count = 0;
    double Sum = 0;
    void Add(double seconds);
    void Render(std::string& out, const std::string& name, const std::string& labels) const;
  };

  mutable std::mutex lock_;
  std::map<std::pair<std::string, int>, std::uint64_t, std::less<>> requests_;
  std::map<std::string, Histogram, std::less<>> latency_;
  std::map<std::string, std::uint64_t, std::less<>> uploads_;
  std::map<std::string, std::uint64_t, std::less<>> cuts_;
  Histogram database_;
  std::size_t open_ = 0;
  std::uint64_t logDropped_ = 0;
};

}  // namespace pomavert::server
