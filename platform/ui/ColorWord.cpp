// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ColorWord.h"

namespace pomavert {

namespace {

QRgb SystemRgb(int index) {
  switch (index) {
    case 0x05: return qRgb(255, 255, 255);  // window
    case 0x08: return qRgb(0, 0, 0);        // window text
    case 0x0F: return qRgb(240, 240, 240);  // button face
    case 0x10: return qRgb(160, 160, 160);  // button shadow
    case 0x11: return qRgb(109, 109, 109);  // grey text
    case 0x12: return qRgb(0, 0, 0);        // button text
    case 0x14: return qRgb(255, 255, 255);  // button highlight
    case 0x15: return qRgb(105, 105, 105);  // dark shadow
    case 0x16: return qRgb(227, 227, 227);  // light
    default: return qRgb(240, 240, 240);
  }
}

}  // namespace

QRgb RgbOf(ColorWord word) {
  if (IsSystemColor(word)) return SystemRgb(static_cast<int>(word & 0xFF));
  return qRgb(static_cast<int>(word & 0xFF), static_cast<int>((word >> 8) & 0xFF),
              static_cast<int>((word >> 16) & 0xFF));
}

}  // namespace pomavert
