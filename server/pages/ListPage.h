// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "server/pages/ListRequest.h"
#include "server/pages/PageTexts.h"
#include "server/storage/ScoreStore.h"

namespace pomavert::server {

// The balls' colours, 1 to 8, as the game draws them.
inline constexpr std::array<std::string_view, 8> kBallColours = {"#e69f00", "#56b4e9", "#009e73", "#f0e442",
                                                                 "#0072b2", "#d55e00", "#cc79a7", "#f5f5f5"};

// The text with &, <, >, " and ' written as HTML character references.
std::string EscapeHtml(std::string_view text);

// The online list page of one level, period and page in a visitor's
// language: a self-contained HTML document (its style inline, no scripts)
// that reads well on a phone.
std::string RenderListPage(const ListQuery& query, const ScoreList& list, const PageTexts& texts);

// What a visitor is told, as plain text, of a list address that names no
// list; empty for one that does.
std::string ListRefusal(const ListRequestCheck& check, const PageTexts& texts);

}  // namespace pomavert::server
