// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/Zoom.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <private/qhighdpiscaling_p.h>

namespace pomavert {

namespace {

int currentZoom = 1;

void ZoomScreen(QScreen* screen) { QHighDpiScaling::setScreenFactor(screen, currentZoom); }

// On a zoomed window the pointer can stand on any device pixel, which is a
// fraction of a window pixel. The toolkit rounds that fraction when it finds
// the control under the pointer, so the right and lower half of every
// window pixel would count as the next pixel: the last device pixels of a
// board cell would play the next cell. A window pixel is the one the
// pointer is in, so the position is cut to the whole pixel first.
class WholePixelPointer : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (!receiver->isWindowType() ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
         type != QEvent::MouseMove && type != QEvent::MouseButtonDblClick))
      return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPointF position = mouse->position();
    const QPointF whole(std::floor(position.x()), std::floor(position.y()));
    if (whole == position) return false;
    const QPointF cut = whole - position;
    QMouseEvent snapped(type, whole, mouse->scenePosition() + cut, mouse->globalPosition() + cut,
                        mouse->button(), mouse->buttons(), mouse->modifiers(), mouse->pointingDevice());
    snapped.setTimestamp(mouse->timestamp());
    QCoreApplication::sendEvent(receiver, &snapped);
    event->setAccepted(snapped.isAccepted());
    return true;
  }
};

}  // namespace

int ClampZoom(int zoom) { return std::clamp(zoom, kSmallestZoom, kLargestZoom); }

int ZoomFittingScreen(int screenHeight, int windowHeight) {
  int zoom = kSmallestZoom;
  while (zoom < kLargestZoom && 3 * windowHeight * (zoom + 1) <= 2 * screenHeight) ++zoom;
  return zoom;
}

int UnzoomedScreenHeight(const QScreen& screen) { return screen.geometry().height() * currentZoom; }

void ApplyZoom(int zoom) {
  zoom = ClampZoom(zoom);
  static bool watching = false;
  if (!watching && qGuiApp) {
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, qGuiApp, &ZoomScreen);
    qGuiApp->installEventFilter(new WholePixelPointer(qGuiApp));  // the application owns it
    watching = true;
  }
  if (zoom == currentZoom) return;
  currentZoom = zoom;
  for (QScreen* screen : QGuiApplication::screens()) ZoomScreen(screen);
}

int CurrentZoom() { return currentZoom; }

}  // namespace pomavert
