// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

#include "server/pages/PageTexts.h"

namespace pomavert::server {

// Every language the pages are written in, English first.
std::span<const PageTexts* const> PageLanguages();

// The language to write a page in for a browser that sent this
// Accept-Language header: the acceptable one it likes best (by q-value,
// then by its order), a regional variant taken as its language ("de-AT"
// is German, "pt" and "pt-PT" take the Brazilian texts), Chinese only in
// its simplified script, by the rule the game and its help page follow
// (LanguageFor in common/). English when the header is empty, unreadable
// or names nothing the pages are written in.
const PageTexts& ChoosePageTexts(std::string_view acceptLanguage);

}  // namespace pomavert::server
