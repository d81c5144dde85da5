// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game in one of its languages for the length of a test: its
// translation and its pictures with words, from the build's installation, as
// the game installs them at start; English again afterwards.
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <string>

#include "render/BuiltInPictures.h"

namespace pomavert::test {

// The languages the build translates the game into, and the pseudo-language
// whose every text is accented, longer and in brackets.
inline QStringList TranslatedLanguages() { return QString(POMAVERT_TEST_LANGUAGES).split(','); }
inline const QString kPseudoLanguage = POMAVERT_TEST_PSEUDO_LANGUAGE;

// English, every translated language and the pseudo-language, for tables of cases.
inline std::vector<std::string> EveryLanguage() {
  std::vector<std::string> languages = {"en"};
  for (const QString& language : TranslatedLanguages()) languages.push_back(language.toStdString());
  languages.push_back(kPseudoLanguage.toStdString());
  return languages;
}

class InLanguage {
 public:
  explicit InLanguage(const std::string& language) : language_(QString::fromStdString(language)) {
    if (language_ == "en") return;
    const QString file = QStringLiteral(POMAVERT_TEST_TRANSLATIONS) + "/pomavert_" + language_;
    translated_ = translator_.load(file + ".qm") && QCoreApplication::installTranslator(&translator_);
    painted_ = UseLanguagePictures(language_, file + ".rcc");
  }
  ~InLanguage() {
    QCoreApplication::removeTranslator(&translator_);
    UseEnglishPictures();
  }
  InLanguage(const InLanguage&) = delete;
  InLanguage& operator=(const InLanguage&) = delete;

  // Both the words and the pictures of the language could be read.
  bool Ready() const { return language_ == "en" || (translated_ && painted_); }
  bool IsPseudo() const { return language_ == kPseudoLanguage; }

 private:
  QString language_;
  QTranslator translator_;
  bool translated_ = false;
  bool painted_ = false;
};

}  // namespace pomavert::test
