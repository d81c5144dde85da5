// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QScreen;

namespace pomavert {

// The program's whole-number zoom: every pixel of its windows covers
// zoom x zoom pixels of the desktop (on top of the desktop's own scaling).
// Positions, sizes, timers and the mouse all stay in the windows' own
// pixels; only the screen shows them larger.
inline constexpr int kSmallestZoom = 1;
inline constexpr int kLargestZoom = 3;

int ClampZoom(int zoom);

// The largest zoom that leaves a window `windowHeight` pixels high within
// two-thirds of a screen `screenHeight` pixels high; 1 on a small screen.
int ZoomFittingScreen(int screenHeight, int windowHeight);

// The height of a screen in the program's pixels at zoom 1.
int UnzoomedScreenHeight(const QScreen& screen);

// Zooms every screen, those plugged in later too, and from the first call
// on hands the program's windows pointer positions in whole window pixels
// (see Zoom.cpp). The windows shown now
// keep their size in their own pixels; a shown window must be made again
// (hidden, its native window destroyed and created, shown) to take it.
void ApplyZoom(int zoom);
int CurrentZoom();

}  // namespace pomavert
