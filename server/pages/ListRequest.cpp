// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/pages/ListRequest.h"

#include <charconv>

namespace pomavert::server {
namespace {

// A missing field takes the fallback, but a field given empty is refused. The number must fill the
// whole text: "2x" stops before its end, " 2" and "+2" do not parse, and a number too large for an
// int reports an error. "02" is read as 2.
std::optional<int> NumberIn(const std::string* text, int fallback, int lowest, int highest) {
  if (!text) return fallback;
  int value = 0;
  const char* end = text->data() + text->size();
  const auto [next, error] = std::from_chars(text->data(), end, value);
  if (text->empty() || error != std::errc() || next != end || value < lowest || value > highest)
    return std::nullopt;
  return value;
}

// Names are compared exactly, so "Week" or an empty value is refused; only a missing field means
// all.
std::optional<Period> PeriodNamed(const std::string* name) {
  if (!name) return Period::All;
  for (const Period period : kPeriods)
    if (PeriodName(period) == *name) return period;
  return std::nullopt;
}

// show=ranked (the default), show=verified or show=all.
std::optional<ListQuery> Showing(const std::string* show) {
  // ReadListQuery takes only the two view flags from this query; level, period and page come from
  // their own fields.
  ListQuery query;
  if (!show || *show == "ranked") {
    query.RankedOnly = query.VerifiedOnly = true;
  } else if (*show == "verified") {
    query.VerifiedOnly = true;
  } else if (*show != "all") {
    return std::nullopt;
  }
  return query;
}

}  // namespace

// RankedOnly is asked first because a ranked query has VerifiedOnly set too.
std::string_view ShowName(const ListQuery& query) {
  return query.RankedOnly ? "ranked" : query.VerifiedOnly ? "verified" : "all";
}

// PeriodNamed reads addresses by these same names, so a link written with them leads back to the
// same period.
std::string_view PeriodName(Period period) {
  switch (period) {
    case Period::Month: return "month";
    case Period::Week: return "week";
    case Period::Day: return "day";
    case Period::All: break;
  }
  return "all";
}

// Only the first fault is reported, in the order of the tests below. The query's own error comes
// first, since the fields are then incomplete. Accepted is set only when every part was read, so
// the dereferences there are sound.
ListRequestCheck ReadListQuery(const QueryFields& fields) {
  ListRequestCheck check;
  const auto level = NumberIn(fields.Find("level"), 1, kLowestLevel, kHighScoreBlocks);
  const auto period = PeriodNamed(fields.Find("period"));
  const auto page = NumberIn(fields.Find("page"), 1, 1, kLastPage);
  const auto showing = Showing(fields.Find("show"));
  const auto refuse = [&check](ListFault fault, std::string reason) {
    check.Fault = fault;
    check.Reason = std::move(reason);
  };
  if (!fields.Error.empty())
    refuse(ListFault::Query, fields.Error);
  else if (!level)
    refuse(ListFault::Level, "the level is not a whole number from " + std::to_string(kLowestLevel) + " to " +
                                 std::to_string(kHighScoreBlocks));
  else if (!period)
    refuse(ListFault::Period, "the period is not all, month, week or day");
  else if (!page)
    refuse(ListFault::Page, "the page is not a whole number from 1 to " + std::to_string(kLastPage));
  else if (!showing)
    refuse(ListFault::Show, "show is not ranked, verified or all");
  else
    check.Accepted = ListQuery{*level, *period, *page, showing->VerifiedOnly, showing->RankedOnly};
  return check;
}

}  // namespace pomavert::server
