// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rounding.h"

#include <cmath>

namespace pomavert {

long long RoundHalfEven(double value) {
  const double lower = std::floor(value);
  const double fraction = value - lower;
  long long n = static_cast<long long>(lower);
  if (fraction > 0.5 || (fraction == 0.5 && (n % 2 != 0))) ++n;
  return n;
}

}  // namespace pomavert
