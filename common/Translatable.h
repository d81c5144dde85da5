// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Marks a text that the player reads, in a file that does without Qt, so
// that the translators' tools find it; the window that shows the text looks
// its translation up under the same context. The text itself stays English.
// Written exactly as Qt writes it, so that either may come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
// A text with a number in it, whose translation has the forms the language's
// plural rules ask for.
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif
