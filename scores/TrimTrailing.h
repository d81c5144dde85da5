#pragma once

#include <string>
#include <string_view>

namespace pomavert {

// The text without its trailing blanks and NUL characters.
std::string TrimTrailing(std::string_view text);

}  // namespace pomavert
