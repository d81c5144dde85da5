#include "dialogs/ProgressBar.h"

#include <QPainter>

#include "platform/ui/PictureSurface.h"
#include "scores/Gradient.h"

namespace pomavert {
namespace {

QRect Inside(const PictureSurface& pic) {
  return QRect(QPoint(0, 0), pic.Image().size()).adjusted(kProgressRim, kProgressRim, -kProgressRim, -kProgressRim);
}

}  // namespace

void ClearProgressBar(PictureSurface& pic) {
  pic.Clear();
  QPainter painter(&pic.Image());
  const QRect all(QPoint(0, 0), pic.Image().size());
  painter.setPen(QColor(96, 104, 128));
  painter.drawLine(all.topLeft(), all.topRight());
  painter.drawLine(all.topLeft(), all.bottomLeft());
  painter.setPen(QColor(255, 255, 255));
  painter.drawLine(all.bottomLeft(), all.bottomRight());
  painter.drawLine(all.topRight(), all.bottomRight());
  painter.setPen(QColor(160, 160, 160));
  painter.drawLine(all.topLeft() + QPoint(1, 1), all.topRight() + QPoint(-1, 1));
  painter.drawLine(all.topLeft() + QPoint(1, 1), all.bottomLeft() + QPoint(1, -1));
  painter.end();
  pic.Refresh();
}

void DrawGradient(PictureSurface& pic, int step) {
  const QRect inside = Inside(pic);
  const int width = inside.width();
  const int last = GradientLastColumn(width, step);
  QPainter painter(&pic.Image());
  painter.setClipRect(inside);
  for (int x = 0; x <= last && x < width; ++x) {
    const auto colour = BlendColors(GradientStart, GradientEnd, width - 1, static_cast<std::int16_t>(x));
    painter.setPen(ColorOf(static_cast<ColorWord>(colour) & 0xFFFFFF));
    painter.drawLine(inside.left() + x, inside.top(), inside.left() + x, inside.bottom());
  }
  painter.end();
  pic.Refresh();
}

}  // namespace pomavert
