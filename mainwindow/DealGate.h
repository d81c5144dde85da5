// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace pomavert {

// What the turn asks before a step that draws at random, when the seeds of
// those draws may still be on their way from the score server.
class DealGate {
 public:
  virtual ~DealGate() = default;
  // True when the step may draw at once. Otherwise the turn waits: `resume`
  // runs once it may (the seeds came, or the game went on without them),
  // from the event loop, never inside this call. A later call replaces it.
  virtual bool ReadyToDraw(std::function<void()> resume) = 0;
  // The step must draw now (the window closes, a replay is to be watched):
  // nothing more is waited for, and no `resume` runs.
  virtual void DrawNow() = 0;
};

}  // namespace pomavert
