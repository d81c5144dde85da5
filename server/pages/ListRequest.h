// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/pages/QueryFields.h"
#include "server/storage/Scores.h"

namespace pomavert::server {

// Past this page a list is not served (it would only make the store skip
// half a million rows).
inline constexpr int kLastPage = 10'000;

// Which part of a list's address is wrong, for the pages that say it in
// the visitor's language.
enum class ListFault { None, Query, Level, Period, Page, Show };

struct ListRequestCheck {
  std::optional<ListQuery> Accepted;
  std::string Reason;
  ListFault Fault = ListFault::None;
};

// level=1..6 (default 1), period=all|month|week|day (default all),
// page=1..10000 (default 1), show=ranked|verified|all (default ranked: only
// the games whose seeds this server dealt; verified: those whose replay was
// played here, ranked ones among them). Other fields are ignored.
ListRequestCheck ReadListQuery(const QueryFields& fields);

// "ranked", "verified", "all": the view's name in addresses.
std::string_view ShowName(const ListQuery& query);

// "all", "month", "week", "day": the period's name in addresses.
std::string_view PeriodName(Period period);

}  // namespace pomavert::server
