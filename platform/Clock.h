// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace pomavert {

// A moment in time. Stored files carry moments as OLE day counts: days since
// 30 December 1899, local wall-clock time, the fraction being the time of day.
using Moment = std::chrono::system_clock::time_point;

Moment Now();
// Midnight at the start of the local day that holds the moment.
Moment StartOfDay(Moment m);
inline Moment Today() { return StartOfDay(Now()); }

// Whole seconds from a to b (negative when b is earlier), truncated.
std::int64_t SecondsBetween(Moment a, Moment b);
Moment MinusSeconds(Moment m, std::int64_t seconds);

double ToOleDate(Moment m);
Moment FromOleDate(double days);

// "yyyy-mm-dd" of the local date.
std::string FormatIsoDate(Moment m);
// The short date of the user's locale (for example "17/12/2026").
std::string FormatShortDate(Moment m);

}  // namespace pomavert
