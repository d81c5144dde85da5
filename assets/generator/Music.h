// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace pomavert::art {

// Two Standard MIDI Files (format 1, General MIDI instruments), each a
// little over a minute long.
QByteArray OdeToJoyPiece();  // Sounds/0.mid: Beethoven's tune, arranged for the game
QByteArray MeadowWaltz();    // Sounds/1.mid: our own waltz in A minor

}  // namespace pomavert::art
