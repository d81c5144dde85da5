// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/RankedTransport.h"

#include <dlfcn.h>

#include "platform/ProgramFolder.h"
#include "scores/ScoreSender.h"

namespace pomavert {

std::unique_ptr<RankedTransport> OpenRankedTransport(std::string* problem) {
  for (const auto& place : ModulePlaces(kUploadModuleName)) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(place, ec)) continue;
    // Never closed, as for the upload: the network library keeps threads of its own.
    void* library = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      const char* why = dlerror();
      *problem = why ? why : place.string();
      return nullptr;
    }
    const auto make = reinterpret_cast<MakeRankedTransportFunction>(dlsym(library, kMakeRankedTransportName));
    if (!make) {
      *problem = place.string() + " has no ranked play";
      return nullptr;
    }
    return std::unique_ptr<RankedTransport>(make());
  }
  *problem = std::string(kUploadModuleName) + " is missing from the installation";
  return nullptr;
}

}  // namespace pomavert
