// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/generator/help/HelpTexts.h"

#include <array>

namespace pomavert::art {

// Finds a help page by walking a fixed table of pointers in order and returning the first whose
// Language equals the requested code. The result points at a constant that lives for the whole
// run, so the caller neither copies nor frees it. Nothing is changed by a call, and calls may come
// in any order.
const HelpText* TranslatedHelp(std::string_view language) {
  // Holds addresses, not copies, of constants defined in the language files. The size is written
  // out, so a new language needs its entry here and a larger count. Too many entries fail to
  // compile, but a count larger than the list would fill the rest with null pointers, which the
  // loop below would dereference.
  static const std::array<const HelpText*, 10> kTexts = {
      &kGermanHelp,  &kFrenchHelp,  &kSpanishHelp,   &kItalianHelp,           &kBrazilianPortugueseHelp,
      &kPolishHelp,  &kRussianHelp, &kUkrainianHelp, &kSimplifiedChineseHelp, &kJapaneseHelp};
  // Compares whole strings by content and case, with no fallback from a region to its base
  // language. "zh_CN" passes eight entries and matches the ninth, while "zh-CN", the form used in
  // Tag, does not match that entry.
  for (const HelpText* text : kTexts)
    if (language == text->Language) return text;
  // Reached only after every entry has failed to match, so a caller must test the result before
  // reading its fields.
  return nullptr;
}

}  // namespace pomavert::art
