// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <array>

#include "platform/ui/PictureSurface.h"

namespace pomavert {

class ClickArea;

// The face beside the board whose eyes follow the pointer over the whole
// screen, fifty times a second while it moves. Every look asks the window
// system where the pointer is, so once the pointer and the window have been
// still for a second the eyes look five times less often, until something
// moves again; while the window is minimised they do not look at all.
class WatchingEyes : public PictureSurface {
 public:
  static constexpr int kEyeInterval = 20;
  static constexpr int kRestingInterval = 100;
  static constexpr int kStillTicksBeforeRest = 50;

  explicit WatchingEyes(QWidget* parent);

  // One tick of the eye timer: the pupils toward the pointer.
  void Tick();
  // The same for a pointer at a given place on the screen, with the timer
  // slowed or sped up by whether anything moved.
  void Look(QPoint pointerOnScreen);
  // The pupils toward a pointer at a given place; false when neither the
  // pointer nor the face has moved since the last time.
  bool FollowPointer(QPoint pointerOnScreen);
  // Starts looking again at the full rate (the window is shown again).
  void StartWatching();
  void StopWatching() { timEye->stop(); }

  std::array<ClickArea*, 2> imgEye{};
  QTimer* timEye = nullptr;

 private:
  QPoint lastPointer_{-1, -1};
  QPoint lastFace_{-1, -1};
  int stillTicks_ = 0;
};

}  // namespace pomavert
