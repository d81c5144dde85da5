// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "server/ScoreStore.h"

namespace pomavert::server {

// The text with &, <, >, " and ' written as HTML character references.
std::string EscapeHtml(std::string_view text);

// The online list page of one level, period and page: a self-contained HTML
// document (its style inline, no scripts) that reads well on a phone.
std::string RenderListPage(const ListQuery& query, const ScoreList& list);

}  // namespace pomavert::server
