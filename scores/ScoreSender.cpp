// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/ScoreSender.h"

#include <dlfcn.h>

#include "platform/ProgramFolder.h"

namespace pomavert {

std::unique_ptr<ScoreSender> OpenScoreSender(const std::filesystem::path& module, std::string* problem) {
  void* library = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* why = dlerror();
    *problem = "The upload cannot start: " + std::string(why ? why : module.string()) + ".";
    return nullptr;
  }
  // Never closed: the network library keeps threads and handlers of its own.
  const auto make = reinterpret_cast<MakeScoreSenderFunction>(dlsym(library, kMakeScoreSenderName));
  if (!make) {
    *problem = "The upload cannot start: " + module.string() + " is not the game's upload module.";
    return nullptr;
  }
  return std::unique_ptr<ScoreSender>(make());
}

std::unique_ptr<ScoreSender> OpenScoreSender(std::string* problem) {
  const auto places = ModulePlaces(kUploadModuleName);
  for (const auto& place : places) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(place, ec)) return OpenScoreSender(place, problem);
  }
  *problem = "The upload cannot start: " + std::string(kUploadModuleName) +
             " is missing from the game's installation.";
  return nullptr;
}

}  // namespace pomavert
