#pragma once

#include <QImage>

namespace pomavert::art {

QImage Tiles();        // 72 x 36: tile 0, tile 1
QImage BlockedCell();  // 36 x 36
QImage PreviewBack();  // 108 x 36: tile 0, 1, 0
QImage Digits();       // 210 x 26 on the score display's colour

}  // namespace pomavert::art
