// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRgb>
#include <cstdint>

namespace pomavert {

// The game's colours are 32-bit words with red in bits 0..7, green in bits
// 8..15 and blue in bits 16..23. A word with the top bit set names a system
// colour by its index in the low byte.
using ColorWord = std::uint32_t;

constexpr ColorWord RgbWord(int red, int green, int blue) {
  return static_cast<ColorWord>(red) | (static_cast<ColorWord>(green) << 8) |
         (static_cast<ColorWord>(blue) << 16);
}
constexpr bool IsSystemColor(ColorWord word) { return (word & 0x80000000u) != 0; }

// System colours the windows use.
constexpr ColorWord kSystemWindow = 0x80000005;
constexpr ColorWord kSystemButtonFace = 0x8000000F;
constexpr ColorWord kSystemButtonShadow = 0x80000010;
constexpr ColorWord kSystemGrayText = 0x80000011;
constexpr ColorWord kSystemButtonText = 0x80000012;
constexpr ColorWord kSystemButtonHighlight = 0x80000014;
constexpr ColorWord kSystemDarkShadow = 0x80000015;
constexpr ColorWord kSystemLight = 0x80000016;

// The opaque colour a word stands for; system colours take the classic
// desktop palette, so every machine draws them alike.
QRgb RgbOf(ColorWord word);
inline QColor ColorOf(ColorWord word) { return QColor(RgbOf(word)); }

// The colour word of an RGB value (alpha ignored).
constexpr ColorWord WordOf(QRgb rgb) {
  return RgbWord(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                 static_cast<int>(rgb & 0xFF));
}

}  // namespace pomavert
