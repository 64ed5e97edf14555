#include "core/gas/modgas.h"

#include <array>
#include <cmath>
#include <string>

#include "core/common/checked.h"
#include "core/common/errors.h"
#include "core/common/numbers.h"
#include "core/common/trap.h"

namespace varkan {
namespace {

constexpr std::array<std::string_view, kGasSizeCount> kSizeTexts = {
    "1/2", "3/4", "1", "1 1/4", "1 1/2", "2", "2 1/2", "3", "4"};

// Capacity in m³/h of steel gas pipe for natural gas of relative density 0.65 supplied at
// 1/4 psi (1.72 kPa) with a pressure drop of 12.7 mm water column (0.5 in. w.c.) over the
// run. Low-pressure sizing tables of this form are published by the gas piping codes
// (NFPA 54 / International Fuel Gas Code, Schedule 40 metallic pipe, in cubic feet per
// hour against feet; this metric table uses length classes in metres).
// Each row: the upper bound of its length class in m (the class is closed at that bound
// and open at the bound of the row before), then the capacity of sizes 1 ... 9.
struct CapacityRow {
    double upTo;
    std::array<double, kGasSizeCount> capacity;
};

constexpr CapacityRow kCapacity[] = {
    // L <= m, {1/2, 3/4, 1, 1 1/4, 1 1/2, 2, 2 1/2, 3, 4}
    {  2, { 5.9, 12.3, 23.3, 47.9,   72, 138.3,   220, 390.7, 801.9}},
    {  4, {   4,  8.5,   16, 32.9, 49.4,  95.1, 151.2, 268.5, 551.1}},
    {  6, { 3.2,  6.8, 12.9, 26.4, 39.7,  76.4, 121.5, 215.7, 442.8}},
    {  8, { 2.8,  5.8,   11, 22.6,   34,  65.4,   104, 184.7, 379.1}},
    { 10, { 2.4,    5,  9.6, 19.7, 29.6,  56.9,  90.4, 160.6, 329.7}},
    { 12, { 2.2,  4.7,  8.8, 18.1, 27.3,  52.5,  83.4, 148.2, 304.3}},
    { 14, {   2,  4.3,  8.1, 16.7,   25,  48.2,  76.6, 136.1, 279.4}},
    { 16, { 1.9,    4,  7.5, 15.5, 23.3,  44.8,  71.3, 126.7,   260}},
    { 18, { 1.8,  3.7,  7.1, 14.6, 21.9,  42.2,  67.1, 119.3, 244.8}},
    { 20, { 1.7,  3.5,  6.7, 13.8, 20.7,  39.8,  63.3, 112.5,   231}},
    { 22, { 1.6,  3.3,  6.3, 13.1, 19.6,  37.8,  60.1, 106.8, 219.2}},
    { 24, { 1.5,  3.2,  6.1, 12.5, 18.7,  36.1,  57.4, 101.9, 209.2}},
    { 26, { 1.4,  3.1,  5.8,   12,   18,  34.6,  55.1,  97.9, 200.9}},
    { 28, { 1.4,  2.9,  5.5, 11.4, 17.2,  33.1,  52.6,  93.6,   191}},
    { 30, { 1.3,  2.8,  5.3,   11, 16.6,  31.9,  50.8,  90.2, 185.1}},
    { 35, { 1.2,  2.6,  4.9, 10.2, 15.3,  29.4,  46.8,  83.1, 170.6}},
    { 40, { 1.1,  2.4,  4.6,  9.4, 14.1,  27.1,  43.3,  76.9, 157.9}},
    { 45, { 1.1,  2.2,  4.3,  8.8, 13.3,  25.5,  40.6,  72.2, 148.1}},
    { 50, {   1,  2.1,  4.1,  8.4, 12.6,  24.3,  38.6,  68.7,   141}},
    { 55, {0.99,    2,  3.9,    8,   12,  23.1,  36.7,  65.2, 133.9}},
    { 60, {0.94,  1.9,  3.7,  7.6, 11.5,  22.1,  35.1,  62.4, 128.1}},
    { 70, {0.85,  1.8,  3.3,  6.9, 10.4,    20,  31.8,  56.5, 116.1}},
    { 80, { 0.8,  1.6,  3.1,  6.5,  9.7,  18.8,  29.8,  53.1, 108.9}},
    { 90, {0.75,  1.5,  2.9,  6.1,  9.1,  17.6,    28,  49.7,   102}},
    {100, {0.71,  1.4,  2.8,  5.7,  8.6,  16.6,  26.4,    47,  96.5}},
    {120, {0.64,  1.3,  2.5,  5.2,  7.8,    15,  23.9,  42.5,  87.3}},
    {150, {0.57,  1.2,  2.2,  4.6,  6.9,  13.3,  21.2,  37.7,  77.5}},
    {200, {0.49,    1,  1.9,  3.9,  5.9,  11.4,  18.1,  32.2,  66.2}},
    {250, {0.43, 0.91,  1.7,  3.5,  5.2,  10.1,  16.1,  28.6,  58.8}},
    {300, {0.39, 0.82,  1.5,  3.1,  4.7,   9.2,  14.6,  25.9,  53.2}},
};

}  // namespace

std::string_view GasPipeSizeText(int index) {
    if (index < 1 || index > kGasSizeCount) throw Error(ErrorCode::SubscriptOutOfRange);
    return kSizeTexts[static_cast<std::size_t>(index - 1)];
}

double MPGC(double length, std::string_view size) noexcept {
    const std::string lead = "Error at function MPGC(length= " + NumberText(length) + " ,Pipesize= " +
                             std::string(size) + ". Description: ";
    return TrapOrZero(std::string_view(lead), [&]() -> double {
        if (std::isnan(length)) throw Error(ErrorCode::InvalidCall);  // no length class holds it
        std::size_t column = 0;
        while (column < kSizeTexts.size() && kSizeTexts[column] != size) ++column;
        if (column == kSizeTexts.size()) return 0.0;  // not one of the nine sizes
        for (const CapacityRow& row : kCapacity) {
            if (length <= row.upTo) return row.capacity[column];
        }
        return 0.0;  // longer than the table
    });
}

std::int16_t GPSC(double length, double flow, double factor) noexcept {
    int index = 1;
    return TrapWithOrZero(
        [&index](std::string_view description) {
            return ErrorLineText("Error at function GPSC, i = " + NumberText(index) + " Description: ",
                                 description);
        },
        [&]() -> std::int16_t {
            for (index = 1; index <= kGasSizeCount; ++index) {
                if (CheckedMul(MPGC(length, GasPipeSizeText(index)), factor) >= flow)
                    return static_cast<std::int16_t>(index);
            }
            return kGasSizeCount + 1;  // no size suffices
        });
}

}  // namespace varkan
