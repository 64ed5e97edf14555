#pragma once
#include <string_view>

namespace varkan {

// The program version: major 2, minor 0, revision 0, shown as major.minor.revision.
inline constexpr std::string_view kProgramVersion = "2.0.0";

}  // namespace varkan
