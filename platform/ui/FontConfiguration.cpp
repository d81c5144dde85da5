#include "platform/ui/FontConfiguration.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace pomavert {

FontConfigurationReader::FontConfigurationReader() {
  try {
    reader_ = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread to spare: the first caption reads the configuration itself.
  }
}

FontConfigurationReader::~FontConfigurationReader() { Wait(); }

void FontConfigurationReader::Wait() {
  if (reader_.joinable()) reader_.join();
}

}  // namespace pomavert
