// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/GameLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "common/LanguageChoice.h"
#include "platform/ProgramFolder.h"
#include "render/BuiltInPictures.h"

namespace pomavert {
namespace {

QString FileOf(const QString& folder, const std::string& language) {
  return language.empty() ? QString() : folder + "/pomavert_" + QString::fromStdString(language) + ".qm";
}

// The languages whose translation lies in the folder ("de", "pt_BR"), as
// the files name them.
std::vector<std::string> InstalledLanguages(const QString& folder) {
  std::vector<std::string> languages;
  for (const QString& file : QDir(folder).entryList({QStringLiteral("pomavert_*.qm")}, QDir::Files))
    languages.push_back(file.mid(9, file.size() - 12).toStdString());
  return languages;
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
  const std::vector<std::string> installed = InstalledLanguages(folder);
  const std::vector<std::string_view> languages(installed.begin(), installed.end());
  const QString wanted = setting.trimmed();
  // A setting that names a file or a folder is no language.
  if (!wanted.isEmpty() && !wanted.contains('/') && !wanted.contains('.'))
    if (const auto language = LanguageFor(wanted.toStdString(), languages)) return FileOf(folder, *language);
  // A language the game does not have: the desktop's choice stands.
  std::vector<std::string> desktop;
  for (const QString& language : desktopLanguages) desktop.push_back(language.toStdString());
  return FileOf(folder, ChooseLanguage(desktop, languages));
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
