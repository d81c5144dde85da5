// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pomavert {

// Nearest whole number; a value exactly halfway goes to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
long long RoundHalfEven(double value);

// Integer division that truncates toward zero, as the game's "\" operator.
constexpr long long DivTrunc(long long a, long long b) { return a / b; }

}  // namespace pomavert
