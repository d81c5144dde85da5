// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/EyeGeometry.h"

#include <cmath>

#include "platform/Rounding.h"

namespace pomavert {

QPoint PupilPosition(const Eye& eye, int dx, int dy) {
  const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
  // With whole-number offsets this holds only for (0, 0), and it keeps the division below from
  // dividing by zero.
  if (d < 0.3f) return eye.rest;
  if (d < 6.0f) return eye.rest + QPoint(dx, dy);
  // Pointer at (30, 40): d is 50, 4.8 and 6.4 round to 5 and 6.
  const auto toward = [d](int v) { return static_cast<int>(RoundHalfEven(8.0 * v / d)); };
  return eye.centre + QPoint(toward(dx), toward(dy));
}

QPoint PupilFollowing(const Eye& eye, QPoint faceTopLeft, QPoint pointer) {
  const QPoint offset = pointer - (faceTopLeft + eye.centre);
  return PupilPosition(eye, offset.x(), offset.y());
}

}  // namespace pomavert
