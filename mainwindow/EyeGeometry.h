// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

#include "assets/WindowLayout.h"

namespace pomavert {

// One eye of the face: its centre and the pupil's rest position (the
// centre less half the pupil, so the pupil's middle sits on it), in the
// face picture's pixels.
struct Eye {
  QPoint centre;
  QPoint rest;
};
constexpr Eye EyeAt(layout::Point centre) {
  const int half = layout::kPupilSize / 2;
  return {QPoint(centre.x, centre.y), QPoint(centre.x - half, centre.y - half)};
}
inline constexpr Eye kLeftEye = EyeAt(layout::kLeftEyeCentre);
inline constexpr Eye kRightEye = EyeAt(layout::kRightEyeCentre);

// Where the pupil's top-left corner goes when the pointer is (dx, dy) from
// the eye's centre: at rest on the centre pixel, under the pointer within
// 6 pixels, else 8 pixels from the centre toward the pointer.
QPoint PupilPosition(const Eye& eye, int dx, int dy);

// The pupil for a pointer at `pointer` on the screen, with the face's
// top-left corner at `faceTopLeft` on the screen.
QPoint PupilFollowing(const Eye& eye, QPoint faceTopLeft, QPoint pointer);

}  // namespace pomavert
