/*
 * Implements each conversion as one checked multiply or divide by a factor from the header, so a
 * result outside the double range throws instead of becoming infinity. The loss functions build on
 * the gradient conversions. The equivalent-diameter pair sends a thousand times the value through
 * its number text before converting. RoundHundredfoldTo4 rounds on the hundredfold value.
 */
#include "core/duct/duct_units.h"

#include "core/common/checked.h"
#include "core/common/numbers.h"

namespace varkan::DuctUnits {
namespace {

constexpr double kThousand = 1000.0;

}  // namespace

double InchesFromMillimetres(double millimetres) { return CheckedDiv(millimetres, kMillimetresPerInch); }
double MillimetresFromInches(double inches) { return CheckedMul(inches, kMillimetresPerInch); }
double FeetFromMetres(double metres) { return CheckedMul(metres, kFeetPerMetre); }
double MetresFromFeet(double feet) { return CheckedMul(feet, kMetresPerFoot); }
double CubicMetresPerHourFromCfm(double cfm) { return CheckedMul(cfm, kCubicMetresPerHourPerCfm); }
double LitresPerSecondFromCfm(double cfm) { return CheckedMul(cfm, kLitresPerSecondPerCfm); }
double MetresPerSecondFromFpm(double fpm) { return CheckedDiv(fpm, kFpmPerMetrePerSecond); }
double PascalsFromInchesOfWater(double inchesOfWater) { return CheckedMul(inchesOfWater, kPascalsPerInchOfWater); }

// For example, 0.1 in. of water per 100 ft times 8.17198 gives about 0.817 Pa per metre.
double PascalsPerMetreFromInWgPer100Ft(double inWgPer100Ft) {
    return CheckedMul(inWgPer100Ft, kPascalsPerMetrePerInWgPer100Ft);
}

double MmWgPerMetreFromInWgPer100Ft(double inWgPer100Ft) {
    return CheckedMul(inWgPer100Ft, kMmWgPerMetrePerInWgPer100Ft);
}

double LossInWgOverFeet(double inWgPer100Ft, double lengthFeet) {
    // Length times gradient, divided by 100: 50 ft at 0.1 in. per 100 ft gives 5 / 100 = 0.05 in.
    // of water.
    return CheckedDiv(CheckedMul(lengthFeet, inWgPer100Ft), 100.0);
}

double LossPascalsOverMetres(double inWgPer100Ft, double lengthMetres) {
    return CheckedMul(PascalsPerMetreFromInWgPer100Ft(inWgPer100Ft), lengthMetres);
}

double LossMmWgOverMetres(double inWgPer100Ft, double lengthMetres) {
    return CheckedMul(MmWgPerMetreFromInWgPer100Ft(inWgPer100Ft), lengthMetres);
}

double EquivalentInchesFromMillimetres(double millimetres) {
    // Example: 299.99999999999997 mm times 1000 is 299999.99999999997, which reads back at 15
    // significant digits as 300000. Dividing by 1000 gives 300 mm, and 300 / 25.4 is about 11.811
    // in.
    const double thousandfold = ThroughNumberText(CheckedMul(millimetres, kThousand));
    return InchesFromMillimetres(thousandfold / kThousand);
}

double EquivalentMillimetresFromInches(double inches) {
    const double thousandfold = ThroughNumberText(CheckedMul(inches, kThousand));
    return MillimetresFromInches(thousandfold / kThousand);
}

double RoundHundredfoldTo4(double value) {
    // Example: 0.1234565 x 100 = 12.34565. Rounded half to even to 4 decimals this is 12.3456,
    // because the kept digit 6 is even, and / 100 gives 0.123456.
    return RoundHalfEven(CheckedMul(value, 100.0), 4) / 100.0;
}

}  // namespace varkan::DuctUnits
