#include "assets/Pictures.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE declares the resource's init function where it is used,
// so it has to be called from the global namespace.
static void InitPictures() { Q_INIT_RESOURCE(pictures); }

namespace pomavert {

void LoadBuiltInPictures() {
  static const bool loaded = [] {
    InitPictures();
    return true;
  }();
  (void)loaded;
}

}  // namespace pomavert
