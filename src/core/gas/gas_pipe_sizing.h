#pragma once
// The natural gas pipe size calculator's computation: the consumers it offers with their
// hourly consumption, the relative-density correction of the capacity table, the required
// flow of a list of consumers, the size list position the sizing picks, the capacity shown
// for a size and the consumer list of the report. Flows in m³/h, lengths in m.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace varkan::GasPipe {

// One entry of the consumer lists: the text number of its name and its consumption.
struct ConsumerEntry {
    int text;
    double flow;  // m³/h of one appliance
};

// Typical hourly consumption of natural gas appliances (about 37 MJ/m³ of gas): a quick
// (instantaneous) water heater of some 25 kW takes 2.5 m³/h, a five-burner domestic cooker
// 0.7 m³/h. Entry 0 is "Please select"; entries 10 ... 15 are "Custom" places that the
// user defines while the window is open.
inline constexpr int kConsumerEntryCount = 16;
inline constexpr int kFirstCustomEntry = 10;
inline constexpr int kCustomText = 563;
inline constexpr std::array<ConsumerEntry, kConsumerEntryCount> kConsumerEntries = {{
    {243, 0},    // Please select
    {527, 2.5},  // Quick water heater
    {531, 1.5},  // Storage water heater
    {535, 0.7},  // Domestic gas cooker (5 burners)
    {539, 3.5},  // Commercial gas cooker
    {543, 0.6},  // Domestic heater
    {547, 0.3},  // Barbecue grill or broiler, residential
    {551, 3.5},  // Barbecue grill or broiler, commercial
    {555, 0.1},  // Lighting
    {559, 0.3},  // Fireplace gas log
    {kCustomText, 0}, {kCustomText, 0}, {kCustomText, 0},
    {kCustomText, 0}, {kCustomText, 0}, {kCustomText, 0},
}};

// Relative density of the gas (air = 1) and the factor its pipe capacities are multiplied by.
struct DensityEntry {
    const char* text;
    double factor;
};

// The capacity table is for a gas of relative density 0.65. The flow through a pipe at a
// given pressure drop goes with 1/√(relative density) (Pole's and Spitzglass' low-pressure
// formulas), so another gas carries about √(0.65 / d) times the tabulated flow; the factors
// are those of the low-pressure sizing sheets, to two decimals.
inline constexpr int kDensityCount = 10;
inline constexpr int kTableDensityPosition = 3;  // "0.65", factor 1
inline constexpr std::array<DensityEntry, kDensityCount> kDensities = {{
    {"0.5", 1.15}, {"0.55", 1.08}, {"0.6", 1.04}, {"0.65", 1}, {"0.7", 0.96},
    {"0.75", 0.93}, {"0.8", 0.9}, {"0.85", 0.87}, {"0.9", 0.85}, {"1", 0.8},
}};

// The factor of density list position 0 ... 9; nothing for any other position.
std::optional<double> CorrectionFactor(int position);

// The size list: the nine nominal sizes of the capacity table, then this entry for a
// requirement that no size carries.
inline constexpr std::string_view kOutOfRangeText = "Out of range";
inline constexpr int kSizeListCount = 10;
// The size list text at position 0 ... 9.
std::string_view SizeListText(int position);

// One consumer row: the consumption of one appliance and how many there are.
struct ConsumerRow {
    double flow;
    double number;
};

// Σ flow × number. Throws Overflow when the sum leaves the double range.
double RequiredFlow(std::span<const ConsumerRow> rows);

// The size list position (0 ... 8 a size, 9 "Out of range") of the smallest size that
// carries `flow` over `length` at the correction `factor`; -1 (no item) when the size
// search failed (its failure is in the run log).
int SizeListPosition(double length, double flow, double factor);

// The maximum capacity shown for a size text: factor × the table capacity (0 for a text
// that is not a size, such as "Out of range"). Throws Overflow outside the double range.
double ShownCapacity(double factor, double length, std::string_view size);

// One row of the report's consumer list, as the window shows it.
struct ConsumerRowText {
    std::string name;    // the chosen consumer
    std::string flow;    // the consumption box
    std::string number;  // the number box
};

// ", name flow m3/h- Quantity: number" for each row whose number reads (leniently) other
// than 0, in row order; empty when there is none. `quantity` is the word for Quantity.
std::string ConsumerList(std::span<const ConsumerRowText> rows, std::string_view quantity);

}  // namespace varkan::GasPipe
