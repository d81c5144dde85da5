// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>

namespace pomavert::art {

// The tones behind the controls, for blending button rims.
QColor MainTone();
QColor PanelTone();
QColor TitleTone();

// Pictures at `scale` (1 or 2) device pixels a pixel; sizes at scale 1.
QImage MainBackground(int scale);  // 530 x 390, with the window's wording
QImage TitleIcon(int scale);       // 26 x 25, the left end of every title strip
QImage Face(int scale);            // 150 x 150, eye whites round (52, 81) and (90, 74)
QImage Pupil(int scale);           // 4 x 4
QImage OptionsPanel(int scale);    // 324 x 324, with the panel's wording
QImage Tick(int scale);            // 29 x 28, a ticked spot of the options panel
QImage DialogTop(int scale);       // 305 x 33, the dialog's title strip
QImage DialogNamePage(int scale);  // 305 x 187
QImage DialogUploadPage(int scale);// 305 x 187
QImage MessageBack(int scale);     // 290 x 160
QImage TopListBack(int scale);     // 390 x 300
QImage LinkCursor(int scale);      // 32 x 32 with alpha, hot spot (9, 2)

}  // namespace pomavert::art
