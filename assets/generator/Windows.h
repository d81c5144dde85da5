#pragma once

#include <QColor>
#include <QImage>

namespace pomavert::art {

// The tones behind the controls, for blending button rims.
QColor MainTone();
QColor PanelTone();
QColor TitleTone();

QImage MainBackground();  // 530 x 390, with the window's wording
QImage TitleIcon();       // 26 x 25, the left end of every title strip
QImage Face();            // 150 x 150, eye whites round (52, 81) and (90, 74)
QImage Pupil();           // 4 x 4
QImage OptionsPanel();    // 324 x 324, with the panel's wording
QImage Tick();            // 29 x 28, a ticked spot of the options panel
QImage DialogTop();       // 305 x 33, the dialog's title strip
QImage DialogNamePage();  // 305 x 187
QImage DialogUploadPage();// 305 x 187
QImage MessageBack();     // 290 x 160
QImage TopListBack();     // 390 x 300
QImage LinkCursor();      // 32 x 32 with alpha, hot spot (9, 2)

}  // namespace pomavert::art
