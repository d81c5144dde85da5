// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/pages/PageTexts.h"

namespace pomavert::server {

// The page that plays a stored game on a canvas in the balls' colours, with
// play, pause, step, speed and a move counter. It takes its boards from
// /api/v1/replays/ID and its script from /pomavert/replay.js: nothing from
// any other host, nothing inline.
std::string RenderReplayPage(std::int64_t id, const PageTexts& texts);
std::string_view ReplayScript();

// What the page may load: its own script and JSON, inline style, nothing else.
extern const char* const kReplayPagePolicy;

}  // namespace pomavert::server
