#pragma once

#include <thread>

namespace pomavert {

// The system's font configuration (the files of /etc/fonts and the font
// caches) is read when the first caption is drawn: several milliseconds on
// the way to the first frame. This reads it on a thread of its own from the
// moment it is made, while the toolkit connects to the display; Wait returns
// once it is read, so that the first caption does not read it a second time.
class FontConfigurationReader {
 public:
  FontConfigurationReader();
  ~FontConfigurationReader();
  FontConfigurationReader(const FontConfigurationReader&) = delete;
  FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

  void Wait();

 private:
  std::thread reader_;
};

}  // namespace pomavert
