// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ProgressBar.h"

#include <QPainter>

#include "platform/ui/PictureSurface.h"
#include "scores/Gradient.h"

namespace pomavert {
namespace {

// Paints the progress bar in two steps: ClearProgressBar wipes the picture and draws the rim, then
// DrawGradient fills columns inside it. DrawGradient erases nothing, so a lower step leaves the
// longer bar standing until the picture is cleared.
QRect Inside(const PictureSurface& pic) {
  return QRect(QPoint(0, 0), pic.Image().size()).adjusted(kProgressRim, kProgressRim, -kProgressRim, -kProgressRim);
}

}  // namespace

void ClearProgressBar(PictureSurface& pic) {
  pic.Clear();
  const int w = pic.Image().width();
  const int h = pic.Image().height();
  pic.Paint([w, h](QPainter& painter) {
    const QColor shadow(96, 104, 128), light(255, 255, 255), inner(160, 160, 160);
    painter.fillRect(0, 0, w, 1, shadow);
    painter.fillRect(0, 0, 1, h, shadow);
    // Drawn after the dark edges, so the light lines own the top right and bottom left corners.
    painter.fillRect(0, h - 1, w, 1, light);
    painter.fillRect(w - 1, 0, 1, h, light);
    painter.fillRect(1, 1, w - 2, 1, inner);
    painter.fillRect(1, 1, 1, h - 2, inner);
  });
}

void DrawGradient(PictureSurface& pic, int step) {
  const QRect inside = Inside(pic);
  const int width = inside.width();
  const int last = GradientLastColumn(width, step);
  pic.Paint([&](QPainter& painter) {
    painter.setClipRect(inside);
    // The second test stops at the inside's right edge even if last lies beyond it.
    for (int x = 0; x <= last && x < width; ++x) {
      // The colour range spans the whole width, not the part drawn, so a column keeps its colour
      // as the bar grows.
      const auto colour = BlendColors(GradientStart, GradientEnd, width - 1, static_cast<std::int16_t>(x));
      painter.fillRect(inside.left() + x, inside.top(), 1, inside.height(),
                       ColorOf(static_cast<ColorWord>(colour) & 0xFFFFFF));
    }
  });
}

}  // namespace pomavert
