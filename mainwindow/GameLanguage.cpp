// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/GameLanguage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

#include "platform/ProgramFolder.h"
#include "render/BuiltInPictures.h"

namespace pomavert {
namespace {

QString FileOf(const QString& folder, const QString& language) {
  return folder + "/pomavert_" + language + ".qm";
}

// "de-DE" as the desktop writes it, "de_DE" as the files are named.
QString FileStyle(QString language) { return language.replace('-', '_').trimmed(); }

// The file for one wanted language, empty when the game has none; `english`
// is set when the wanted language is English itself.
QString FileFor(const QString& wanted, const QString& folder, bool* english) {
  const QString language = FileStyle(wanted);
  *english = false;
  if (language.isEmpty() || language.contains('/') || language.contains('.')) return {};
  if (QFileInfo::exists(FileOf(folder, language))) return FileOf(folder, language);
  const QString bare = language.section('_', 0, 0);
  if (bare == "en" || bare == "C") {
    *english = true;
    return {};
  }
  if (QFileInfo::exists(FileOf(folder, bare))) return FileOf(folder, bare);
  return {};
}

// Qt's own words (the file chooser, the edit menu), when Debian's
// translations of Qt are installed; without them those stay English.
void InstallQtTranslation(QCoreApplication& app, const QLocale& locale) {
  auto* qt = new QTranslator(&app);
  if (qt->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qt);
  else
    delete qt;
}

}  // namespace

QString ChooseTranslation(const QString& setting, const QStringList& desktopLanguages, const QString& folder) {
  bool english = false;
  if (!setting.trimmed().isEmpty()) {
    const QString file = FileFor(setting, folder, &english);
    if (!file.isEmpty() || english) return file;
    // A language the game does not have: the desktop's choice stands.
  }
  for (const QString& wanted : desktopLanguages) {
    const QString file = FileFor(wanted, folder, &english);
    if (!file.isEmpty() || english) return file;
  }
  return {};
}

QLocale InstallGameLanguage(QCoreApplication& app, const QString& setting) {
  const QString folder = QString::fromStdString(InstallPath(kTranslationsFolder).string());
  const QString file = ChooseTranslation(setting, QLocale::system().uiLanguages(), folder);
  QLocale locale(QLocale::English);
  if (!file.isEmpty()) {
    auto* translator = new QTranslator(&app);
    if (translator->load(file) && QCoreApplication::installTranslator(translator)) {
      locale = QLocale(translator->language());
      InstallQtTranslation(app, locale);
      // The words on the buttons and windows; without their file the
      // pictures stay English and the rest of the game still speaks the language.
      const QString language = QFileInfo(file).completeBaseName().section('_', 1);
      if (!UseLanguagePictures(language, QFileInfo(file).path() + "/pomavert_" + language + ".rcc"))
        std::fprintf(stderr, "pomavert: the %s pictures cannot be read; their words stay English\n",
                     qPrintable(language));
    } else {
      std::fprintf(stderr, "pomavert: the translation %s cannot be read; the game speaks English\n",
                   qPrintable(file));
      delete translator;
    }
  }
  QLocale::setDefault(locale);
  return locale;
}

}  // namespace pomavert
