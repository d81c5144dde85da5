// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/WatchingEyes.h"

#include <QCursor>

#include "assets/WindowLayout.h"
#include "render/ClickArea.h"
#include "mainwindow/EyeGeometry.h"
#include "render/BuiltInPictures.h"

namespace pomavert {

// Shows a face with two pupils that are moved toward the mouse pointer. A timer calls Tick, which
// passes the pointer's screen position to Look; FollowPointer moves the pupils if something
// changed, and Look sets the timer's pace by its answer.
WatchingEyes::WatchingEyes(QWidget* parent) : PictureSurface(parent) {
  const layout::Rect place = layout::kEyes;
  SetBounds(place.left, place.top, place.width, place.height);
  SetBackgroundPicture(BuiltInSharpPicture("face.png", {place.width, place.height}));
  Clear();
  const QSize pupilSize(layout::kPupilSize, layout::kPupilSize);
  const SharpImage pupil = BuiltInSharpPicture("pupil.png", pupilSize);
  const std::array<const Eye*, 2> eyes{&kLeftEye, &kRightEye};
  for (int i = 0; i < 2; ++i) {
    imgEye[i] = new ClickArea(this);
    imgEye[i]->SetPicture(pupil);
    imgEye[i]->setGeometry(QRect(eyes[i]->rest, pupilSize));
    // The mouse passes through the pupils to the face beneath.
    imgEye[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  timEye = new QTimer(this);
  timEye->setTimerType(Qt::PreciseTimer);
  connect(timEye, &QTimer::timeout, this, &WatchingEyes::Tick);
  timEye->start(kEyeInterval);
}

void WatchingEyes::Tick() { Look(QCursor::pos()); }

void WatchingEyes::Look(QPoint pointerOnScreen) {
  if (FollowPointer(pointerOnScreen)) {
    stillTicks_ = 0;
    // Setting the interval of a running QTimer restarts it, so it is set only when it differs.
    if (timEye->interval() != kEyeInterval) timEye->setInterval(kEyeInterval);
  } else if (++stillTicks_ >= kStillTicksBeforeRest && timEye->interval() != kRestingInterval) {
    timEye->setInterval(kRestingInterval);
  }
}

bool WatchingEyes::FollowPointer(QPoint pointerOnScreen) {
  // Taken in screen coordinates, so moving the window also makes the eyes look anew.
  const QPoint face = mapToGlobal(QPoint(0, 0));
  // Most ticks find the pointer and the window where they were.
  if (pointerOnScreen == lastPointer_ && face == lastFace_) return false;
  lastPointer_ = pointerOnScreen;
  lastFace_ = face;
  imgEye[0]->move(PupilFollowing(kLeftEye, face, pointerOnScreen));
  imgEye[1]->move(PupilFollowing(kRightEye, face, pointerOnScreen));
  return true;
}

void WatchingEyes::StartWatching() {
  stillTicks_ = 0;
  // This also brings back the full rate if the timer was resting when it stopped.
  timEye->start(kEyeInterval);
}

}  // namespace pomavert
