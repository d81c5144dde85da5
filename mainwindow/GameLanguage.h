// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace pomavert {

// The game's words in the other languages lie in translations/ of the
// installation, one pomavert_<language>.qm each ("pomavert_de.qm",
// "pomavert_pt_BR.qm"). English is the game's own and needs no file.
inline constexpr char kTranslationsFolder[] = "translations";

// The translation the game should speak, as the path of its .qm file, or
// empty for English. `setting` is Language= of set.ini and wins when the
// game has that language; otherwise the desktop's languages (as Qt reads
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG) are tried in their order. Each is
// matched against the translations in `folder` by the rule the help page and
// the score server follow too (LanguageFor: "de_AT" is German, "pt_PT"
// Brazilian Portuguese, "zh_SG" Simplified Chinese); the first English one,
// or none found, means English.
QString ChooseTranslation(const QString& setting, const QStringList& desktopLanguages, const QString& folder);

// Chooses the language, installs its translator into the application
// before any window is built, and makes it the program's default locale, so
// that QLocale() tells every part which language the player reads; the
// pictures with words come in that language too (pomavert_<language>.rcc
// beside the translation). A translation that cannot be loaded leaves the
// game in English. Returns the locale.
QLocale InstallGameLanguage(QCoreApplication& app, const QString& setting);

}  // namespace pomavert
