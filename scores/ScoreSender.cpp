// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/ScoreSender.h"

#include <QCoreApplication>
#include <dlfcn.h>

#include "platform/ProgramFolder.h"

namespace pomavert {
namespace {

// Loads the upload module with dlopen and has its exported function make the ScoreSender. The
// overload without a path goes through ModulePlaces and hands the first regular file to the
// overload that opens it; if that fails, later places are not tried. A module that is missing,
// does not load or lacks the function gives null and a translated sentence in `problem`, which
// must not be null.
std::string CannotStart(const std::string& why) {
  return QCoreApplication::translate("Upload", "The upload cannot start: %1.")
      .arg(QString::fromStdString(why))
      .toStdString();
}

}  // namespace

std::unique_ptr<ScoreSender> OpenScoreSender(const std::filesystem::path& module, std::string* problem) {
  void* library = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    // dlerror hands out its message once and may return null, in which case the path is shown.
    const char* why = dlerror();
    *problem = CannotStart(why ? why : module.string());
    return nullptr;
  }
  // Never closed: the network library keeps threads and handlers of its own.
  const auto make = reinterpret_cast<MakeScoreSenderFunction>(dlsym(library, kMakeScoreSenderName));
  if (!make) {
    *problem = CannotStart(QCoreApplication::translate("Upload", "%1 is not the game's upload module.")
                               .arg(QString::fromStdString(module.string()))
                               .toStdString());
    return nullptr;
  }
  return std::unique_ptr<ScoreSender>(make());
}

std::unique_ptr<ScoreSender> OpenScoreSender(std::string* problem) {
  const auto places = ModulePlaces(kUploadModuleName);
  for (const auto& place : places) {
    // With an error code the check does not throw; a place that cannot be examined is passed over.
    std::error_code ec;
    if (std::filesystem::is_regular_file(place, ec)) return OpenScoreSender(place, problem);
  }
  *problem = CannotStart(QCoreApplication::translate("Upload", "%1 is missing from the game's installation.")
                             .arg(QString::fromUtf8(kUploadModuleName))
                             .toStdString());
  return nullptr;
}

}  // namespace pomavert
