#pragma once

namespace pomavert {

// Makes the built-in pictures (":/pictures/...") available. Safe to call
// more than once; the same as Q_INIT_RESOURCE(pictures).
void LoadBuiltInPictures();

}  // namespace pomavert
