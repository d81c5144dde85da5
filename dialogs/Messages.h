// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

#include "assets/WindowLayout.h"

class QWidget;

namespace pomavert {

// A text for the message box and where its first character sits: the left
// edge of the text in pixels from the box's left edge.
struct Message {
  QString Text;
  int Left = layout::kMessageText.left;
};

// The messages of the game, each with its place.
// The texts are English; the message box shows them in the player's
// language (context "Messages").
inline const Message kGameOverMessage{QT_TRANSLATE_NOOP("Messages", "Game over!"), 110};
inline const Message kEnterNameMessage{QT_TRANSLATE_NOOP("Messages", "Please enter your name."), 65};
inline const Message kClearQuestion{
    QT_TRANSLATE_NOOP("Messages", "Are you sure to clear the high score records of this level?"), 45};
inline const Message kEnterAddressMessage{QT_TRANSLATE_NOOP("Messages", "Please enter your address."), 60};

// How the game tells the player something and asks Yes or No. The game
// shows them in its own message box; tests answer without a window.
struct Messages {
  // A plain message with one OK button, modal over `owner`; returns when it
  // is closed.
  std::function<void(QWidget* owner, const Message& message)> Show;
  // A Yes/No question, modal over `owner`: true for Yes, false for No or
  // the close button.
  std::function<bool(QWidget* owner, const Message& message)> Ask;
};

// Both through the game's message box, frmMsg.
Messages GameMessages();

}  // namespace pomavert
