/*
 * Implements the gas pipe calculator on top of modgas. The window's lists count positions from 0,
 * while GasPipeSizeText and GPSC count sizes from 1, so the list functions shift by one. Sums and
 * products go through CheckedAdd and CheckedMul, so leaving the double range throws instead of
 * giving infinity.
 */
#include "core/gas/gas_pipe_sizing.h"

#include "core/common/checked.h"
#include "core/common/errors.h"
#include "core/common/numbers.h"
#include "core/gas/modgas.h"

namespace varkan::GasPipe {

std::optional<double> CorrectionFactor(int position) {
    if (position < 0 || position >= kDensityCount) return std::nullopt;
    return kDensities[static_cast<std::size_t>(position)].factor;
}

std::string_view SizeListText(int position) {
    // Position 9, the last list entry, is "Out of range", and positions 0 ... 8 map to size
    // indexes 1 ... 9.
    if (position == kSizeListCount - 1) return kOutOfRangeText;
    return GasPipeSizeText(position + 1);  // throws SubscriptOutOfRange outside the list
}

double RequiredFlow(std::span<const ConsumerRow> rows) {
    double sum = 0.0;
    for (const ConsumerRow& row : rows) sum = CheckedAdd(sum, CheckedMul(row.flow, row.number));
    return sum;
}

int SizeListPosition(double length, double flow, double factor) {
    // GPSC gives 1 ... 10, or 0 after a trapped failure, so this gives 0 ... 9 or -1. For example,
    // GPSC's 10 (no size suffices) becomes 9, "Out of range".
    return GPSC(length, flow, factor) - 1;
}

double ShownCapacity(double factor, double length, std::string_view size) {
    return CheckedMul(factor, MPGC(length, size));
}

std::string ConsumerList(std::span<const ConsumerRowText> rows, std::string_view quantity) {
    std::string list;
    for (const ConsumerRowText& row : rows) {
        // A row whose number box reads as 0 is left out, and every kept row starts with ", ",
        // including the first.
        if (ReadLenient(row.number) == 0) continue;
        list += ", " + row.name + " " + row.flow + " m3/h- " + std::string(quantity) + ": " + row.number;
    }
    return list;
}

}  // namespace varkan::GasPipe
