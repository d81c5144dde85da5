// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "server/storage/ScoreStore.h"

namespace pomavert::server {

// A JSON string. <, > and & are escaped too, so the text is safe wherever a
// page might embed it.
std::string JsonString(std::string_view text);

// The page of a list as JSON:
// {"level":1,"period":"all","page":1,"perPage":50,"hasMore":false,
//  "scores":[{"rank":1,"name":"Ann","score":120,"date":"2026-12-01",
//             "time":"0h15m0s","seconds":900}, ...]}
std::string RenderScoresJson(const ListQuery& query, const ScoreList& list);

}  // namespace pomavert::server
