// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the windows put their pieces, in pixels of the window or panel that
// holds them. The asset generator paints the backgrounds around these places
// and the windows put their controls on them, so both read this one header.
// No toolkit here: the generator and the windows each turn these into their
// own rectangles.

namespace pomavert::layout {

struct Point {
  int x;
  int y;
};

struct Rect {
  int left;
  int top;
  int width;
  int height;
};

// A board cell, and a cell of the ball sheet and of every strip.
inline constexpr int kCellSize = 36;

// frmMain, frameless.
inline constexpr Rect kMainWindow{0, 0, 530, 390};
inline constexpr Rect kTitleStrip{0, 0, 537, 25};  // imgTitle, a little wider than the window
inline constexpr Rect kTitleIcon{0, 0, 26, 25};    // Image1
inline constexpr Rect kScore{40, 66, 108, 33};     // picScore
inline constexpr Rect kRankedMark{132, 42, 20, 20};  // imgRanked, at the end of the score caption
inline constexpr Rect kPreview{40, 130, 108, 36};  // picNext: three cells
inline constexpr Rect kBoard{192, 64, 9 * kCellSize, 9 * kCellSize};  // picMain
inline constexpr Rect kOptions = kBoard;           // picOption lies over the board
inline constexpr Rect kEyes{18, 252, 150, 150};    // picEyes, the face
inline constexpr Point kMaxCaption{200, 40};       // Label1, hidden
inline constexpr Point kMaxScore{248, 40};         // labMax, hidden

// The options panel, in the panel's own pixels: the tick spots of the five
// levels in a row, music and sound below them, and the two links.
inline constexpr int kSpotWidth = 29;
inline constexpr int kSpotHeight = 28;
constexpr Rect LevelSpot(int index) { return {72 + 48 * index, 56, kSpotWidth, kSpotHeight}; }
// Spot 0 is the music, spot 1 the sound.
constexpr Rect MusicSpot(int index) { return {72, 102 + 42 * index, kSpotWidth, kSpotHeight}; }
inline constexpr Rect kSelectSpot{8, 264, kSpotWidth, kSpotHeight};  // imgSelect, hidden
// The ranked play switch, between cmdHelp and cmdTopList.
inline constexpr Rect kRankedSwitch{114, 240, 98, 30};
inline constexpr Rect kHomePageLink{40, 192, 97, 17};
inline constexpr Rect kSupportMailLink{192, 192, 121, 17};

// frmMsg, the message box.
inline constexpr Rect kMessageBox{0, 0, 290, 160};
inline constexpr Rect kMessageTitle{0, 0, 289, 25};   // imgTop
inline constexpr Rect kMessageText{24, 40, 241, 65};  // labMsg, before the caller moves its left edge

// frmDialog: its title strip and, under it, one of its two pages. The boxes
// and the bar are in the page's pixels.
inline constexpr Rect kDialog{0, 0, 305, 220};
inline constexpr Rect kDialogTitle{0, 0, 305, 33};    // picTop
inline constexpr Rect kDialogPage{0, 33, 305, 187};   // picSkin(1) and picSkin(2)
inline constexpr Rect kNameBox{65, 64, 177, 24};      // txtPlayInfo(0), name page
inline constexpr Rect kAddressBox{68, 33, 169, 24};   // txtAddress, upload page
inline constexpr Rect kProgressBar{68, 84, 169, 20};  // picProcess, upload page

// frmTopList, the high score window.
inline constexpr Rect kTopListWindow{0, 0, 390, 300};
inline constexpr Rect kTopListTitle{0, 0, 390, 25};   // Image1
// labnet: the room of the link, up to the Clear and Upload column; the
// link takes as much of it as its words need.
inline constexpr Rect kOnlineLink{128, 68, 160, 16};
inline constexpr Rect kTopListPage{10, 88, 369, 201}; // picList(0..5), stacked

// The face's eyes, in the face's pixels. The pupil's top-left corner
// rests 2 pixels up and left of the centre, so the 4 x 4 pupil sits on it.
inline constexpr int kPupilSize = 4;
inline constexpr Point kLeftEyeCentre{52, 81};
inline constexpr Point kRightEyeCentre{90, 74};

}  // namespace pomavert::layout
