/*
 * Passes the turn's drawing and sound requests on to the main window's pictures and the free
 * drawing functions. Sprite frames go onto picMain with state_.MaskColor as the mask, so the state
 * must hold the right colour before a frame is drawn. LoadDisappearStrip has to run before
 * DrawDisappearFrame, because it fills the strip those frames are cut from.
 */
#include "mainwindow/BoardView.h"

#include "mainwindow/Animations.h"
#include "platform/audio/SoundEffect.h"
#include "platform/ui/PictureSurface.h"
#include "render/BallPictures.h"
#include "render/MaskedCopy.h"

namespace pomavert {

BoardView::BoardView(GameState& state, BoardPictures& pictures, std::function<void()> endGame)
    : state_(state), pictures_(pictures), endGame_(std::move(endGame)) {}

void BoardView::RepaintCell(int x, int y) { PaintCellTile(pictures_, x, y); }

void BoardView::DrawBall(int px, int py, int row, int frame) {
  DrawSprite(*pictures_.picMain, px, py, kCellSize, kCellSize, pictures_.picBall, row, frame,
             kCellSize, state_.MaskColor);
}

void BoardView::DrawDisappearFrame(int px, int py, int frame) {
  DrawStripFrame(*pictures_.picMain, px, py, kCellSize, kCellSize, pictures_.picBallDisappear,
                 frame, state_.MaskColor);
}

void BoardView::DrawBlastFrame(int px, int py, int frame) {
  DrawSprite(*pictures_.picMain, px, py, kCellSize, kCellSize, pictures_.picBomb, 1, frame,
             kCellSize, state_.MaskColor);
}

// A strip file that cannot be read leaves the strip shown last (at first the
// built-in one), so a damaged installation still shows the line going.
void BoardView::LoadDisappearStrip(CellCode code) {
  // The namespace is spelled out because the member of the same name hides the free function here.
  pomavert::LoadDisappearStrip(code, pictures_.picBallDisappear);
}

void BoardView::DrawBoard() { pomavert::DrawBoard(state_, pictures_); }

void BoardView::DrawNextBalls() { pomavert::DrawNextBalls(state_, pictures_); }

void BoardView::ClearScore() { pictures_.picScore->Clear(); }

// The score is narrowed to 16 bits, so shown must not exceed 32767.
void BoardView::DrawScore(int shown) { pomavert::DrawScore(pictures_, static_cast<std::int16_t>(shown)); }

void BoardView::SetBoardEnabled(bool enabled) { pictures_.picMain->setEnabled(enabled); }

void BoardView::PlaySoundEffect(const std::string& path) { pomavert::PlaySoundEffect(path, 0); }

// The callback must be set: calling an empty std::function throws.
void BoardView::EndGame() { endGame_(); }

}  // namespace pomavert
