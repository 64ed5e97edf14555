#pragma once
// The duct design tool's calculation: for a round duct of a given diameter and air flow,
// the recommended sheet-metal gauges, the friction gradient and the loss over the duct's
// length, the mean velocity and the velocity pressure, inch-pound and SI side by side,
// each rounded as the tool shows it. Ducting gives the inch-pound figures, DuctUnits the
// conversions.
#include <optional>

namespace varkan::DuctDesign {

struct Inputs {
    double diameterMm = 0.0;  // equivalent diameter in mm: chooses the gauges
    double diameterIn = 0.0;  // the same diameter in inches: friction and velocity
    double flowCfm = 0.0;
    double lengthFt = 0.0;
    double lengthM = 0.0;
};

// In the order they are computed and shown. A failed calculation leaves the results from
// the failing one on empty.
struct Results {
    std::optional<double> ventGauge;             // heating and general ventilation
    std::optional<double> exhaustGauge;          // industrial exhaust
    std::optional<double> frictionInWgPer100Ft;  // rounded by RoundHundredfoldTo4
    std::optional<double> frictionPaPerM;        // 6 decimals
    std::optional<double> frictionMmWgPerM;      // 6 decimals
    std::optional<double> lossInWg;              // over lengthFt, 6 decimals
    std::optional<double> lossPa;                // over lengthM, 6 decimals
    std::optional<double> lossMmWg;              // over lengthM, 6 decimals
    std::optional<double> velocityFpm;           // rounded by RoundHundredfoldTo4
    std::optional<double> velocityPressureInWg;  // 6 decimals
    std::optional<double> velocityMs;            // 6 decimals
    std::optional<double> velocityPressurePa;    // 6 decimals
};

// Fills `out` in order. A figure beyond the double range throws Overflow after the earlier
// results are in `out`, so the caller can show what was reached. Faults inside Ducting's
// functions (a zero diameter) are logged by them and give 0, as everywhere in the tool.
void Calculate(const Inputs& in, Results& out);

}  // namespace varkan::DuctDesign
