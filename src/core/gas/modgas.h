#pragma once
// Capacity of low-pressure natural gas piping and the pipe size search that uses it.
// Lengths in metres, flows in cubic metres per hour. Both functions trap their own
// run-time errors, log one line and return 0; nothing throws out of them.
#include <cstdint>
#include <string_view>

namespace varkan {

inline constexpr int kGasSizeCount = 9;

// Nominal size text of size index 1 ... 9: "1/2", "3/4", "1", "1 1/4", "1 1/2", "2",
// "2 1/2", "3", "4". Other indexes throw SubscriptOutOfRange.
std::string_view GasPipeSizeText(int index);

// Largest flow in m³/h that a pipe of nominal size `size` (one of the nine size texts,
// matched exactly) carries over `length` m. 0 above 300 m or for any other size text.
double MPGC(double length, std::string_view size) noexcept;

// Size index 1 ... 9 of the smallest size whose capacity × `factor` is at least `flow`,
// 10 when none is; 0 after a trapped failure.
std::int16_t GPSC(double length, double flow, double factor) noexcept;

}  // namespace varkan
