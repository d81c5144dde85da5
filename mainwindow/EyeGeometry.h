#pragma once

#include <QPoint>

namespace pomavert {

// One eye of the face: its centre and the pupil's rest position (the
// centre less (2, 2), so the 4 x 4 pupil's middle sits on it), in the
// face picture's pixels.
struct Eye {
  QPoint centre;
  QPoint rest;
};
inline constexpr Eye kLeftEye{QPoint(52, 81), QPoint(50, 79)};
inline constexpr Eye kRightEye{QPoint(90, 74), QPoint(88, 72)};

// Where the pupil's top-left corner goes when the pointer is (dx, dy) from
// the eye's centre: at rest on the centre pixel, under the pointer within
// 6 pixels, else 8 pixels from the centre toward the pointer.
QPoint PupilPosition(const Eye& eye, int dx, int dy);

// The pupil for a pointer at `pointer` on the screen, with the face's
// top-left corner at `faceTopLeft` on the screen.
QPoint PupilFollowing(const Eye& eye, QPoint faceTopLeft, QPoint pointer);

}  // namespace pomavert
