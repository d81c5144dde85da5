#pragma once

#include <QTimer>
#include <array>

#include "platform/ui/PictureSurface.h"

namespace pomavert {

class ClickArea;

// The face beside the board whose eyes follow the pointer over the whole
// screen, fifty times a second.
class WatchingEyes : public PictureSurface {
 public:
  explicit WatchingEyes(QWidget* parent);

  // One tick of the eye timer: the pupils toward the pointer.
  void Tick();
  // The same for a pointer at a given place on the screen.
  void FollowPointer(QPoint pointerOnScreen);
  void StopWatching() { timEye->stop(); }

  std::array<ClickArea*, 2> imgEye{};
  QTimer* timEye = nullptr;

 private:
  QPoint lastPointer_{-1, -1};
  QPoint lastFace_{-1, -1};
};

}  // namespace pomavert
