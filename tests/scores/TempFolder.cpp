/*
 * Gives a test a folder of its own, removed with all its contents at the end, and reads and writes
 * whole files without newline translation.
 */
#include "TempFolder.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace pomavert::test {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pomavert-scores-XXXXXX").string();
  // mkdtemp fills in the X characters in place, so path_ may be taken from pattern only
  // afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

}  // namespace pomavert::test
