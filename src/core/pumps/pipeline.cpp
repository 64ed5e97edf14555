#include "core/pumps/pipeline.h"

#include "core/common/checked.h"
#include "core/common/errors.h"
#include "core/common/numbers.h"
#include "core/common/texts.h"
#include "core/pumps/pipes.h"
#include "core/water/watermod.h"

namespace varkan::Pipeline {

double FeetFromMetres(double metres) { return RoundHalfEven(CheckedMul(metres, PumpUnits::kFeetPerMetre), 4); }
double MetresFromFeet(double feet) { return RoundHalfEven(CheckedMul(feet, PumpUnits::kMetresPerFoot), 4); }
double LitresPerSecondFromGpm(double gpm) { return RoundHalfEven(CheckedMul(gpm, kLitresPerSecondPerGpm), 4); }
double GpmFromLitresPerSecond(double litresPerSecond) {
    return RoundHalfEven(CheckedDiv(litresPerSecond, kLitresPerSecondPerGpm), 4);
}

int SurfaceOfStandard(int standard) {
    constexpr int kCopper = 1, kPlastic = 2, kGalvanized = 7;
    // Standards: 1 steel ANSI Sch. 40, 2 PVC/CPVC, 3 PEX SDR9, 4 and 5 steel DIN 2440/2441,
    // 6 PEX-AL-PEX, 7 and 8 PP-R, 9 ... 11 copper tube types K, L, M.
    constexpr int kSurface[] = {0, kGalvanized, kPlastic, kPlastic, kGalvanized, kGalvanized, kPlastic,
                                kPlastic, kPlastic, kCopper, kCopper, kCopper};
    if (standard < 1 || standard > 11) return 0;
    return kSurface[standard];
}

namespace {

constexpr int kWaterTemperatureStep = 5;  // the water table holds 5, 10, ... 100 °C

}  // namespace

std::vector<std::string> TemperatureChoices(int liquid) {
    std::vector<std::string> choices;
    if (liquid == kFreshWater) {
        for (int i = 1; i <= WaterViscosityByTemp.capacity(); ++i) choices.push_back(NumberText(kWaterTemperatureStep * i));
        return choices;
    }
    choices.push_back(NumberText(FluidTemperature(1, liquid)));
    // A second point at 0 °C cannot be told from a missing one: the table stores both as 0.
    if (FluidTemperature(2, liquid) != 0) choices.push_back(NumberText(FluidTemperature(2, liquid)));
    return choices;
}

int DefaultTemperature(int liquid) {
    constexpr int kWaterAt25 = 25 / kWaterTemperatureStep;
    return liquid == kFreshWater ? kWaterAt25 : 1;
}

double ViscosityAt(int liquid, int position) {
    if (liquid == kFreshWater) return WaterViscosityByTemp(position);
    return FluidViscosity(position, liquid);
}

double DensityAt(int liquid, int position) {
    if (liquid == kFreshWater) {
        WaterViscosityByTemp(position);  // the same positions are valid as for the viscosity
        return FluidDensity(1, liquid);
    }
    return FluidDensity(position, liquid);
}

void FittingsList::Add(FittingEntry entry) {
    if (static_cast<int>(entries_.size()) >= kCapacity) throw Error(ErrorCode::SubscriptOutOfRange);
    entries_.push_back(entry);
}

void FittingsList::Remove(int index) {
    if (index < 0 || index >= static_cast<int>(entries_.size())) throw Error(ErrorCode::SubscriptOutOfRange);
    entries_.erase(entries_.begin() + index);
}

std::string FittingLine(const FittingEntry& entry) {
    return FittingName(entry.fitting) + " - " + NumberText(entry.count) + "  " + Text(1019);
}

Regime RegimeOf(double reynolds) {
    if (reynolds < kLaminarBelow) return Regime::Laminar;
    if (reynolds < kTurbulentFrom) return Regime::Transition;
    return Regime::Turbulent;
}

int RegimeText(Regime regime) {
    switch (regime) {
        case Regime::Laminar: return 1755;
        case Regime::Transition: return 1759;
        case Regime::Turbulent: return 1763;
    }
    return 1755;
}

namespace {

// A box's figure scaled by s as the tool has always read it: the strict reading times s,
// kept to the 15 digits a box shows. Dividing by s again gives the figure in base units.
double Scaled(std::string_view text, double s) { return ThroughNumberText(CheckedMul(ReadStrict(text), s)); }
double Scaled(double shown, double s) { return ThroughNumberText(CheckedMul(shown, s)); }
// A figure as its box shows it, rounded to n decimals and read back.
double Shown(double value, int decimals) { return ThroughNumberText(RoundHalfEven(Checked(value), decimals)); }

constexpr double kVelocityFactor = 1.274;  // 4/π = 1.2732, taken as 1.274 as on the tool's sheets
constexpr double kTwoG = 19.62;            // 2 × 9.81 m/s²
constexpr double kCentistokes = 1e-6;      // 1 cSt = 1e-6 m²/s

}  // namespace

Results Calculate(const Inputs& in) {
    Results r;
    // V = 4Q/(πD²): Q in mL/s (L/s × 1000), D² in mm² ((D in m)² × 1e6).
    const double flowMlPerSecond = Scaled(in.litresPerSecond, 1000);
    const double diameterM = Scaled(in.diameterMm, 1000) / 1e6;
    const double diameterM2 = CheckedMul(diameterM, diameterM);
    r.velocity = Shown(CheckedDiv(CheckedMul(flowMlPerSecond, kVelocityFactor), CheckedMul(diameterM2, 1e6)), 4);
    const double velocity = Scaled(r.velocity, 1000) / 1000;

    const double viscosity = kCentistokes * (Scaled(in.viscosityCSt, 10000) / 10000);
    r.reynolds = Shown(ReynoldsNumber(velocity, diameterM, viscosity), 1);

    const double roughness = Scaled(in.roughnessM, 1e7) / 1e7;
    r.friction = Shown(ColebrookFriction(r.reynolds, roughness, diameterM), 6);

    const double perMetre = DarcyHeadLoss(Scaled(r.friction, 10000) / 10000, diameterM, velocity);
    r.pipeHeadLoss = Shown(CheckedMul(Scaled(in.lengthM, 1000), perMetre) / 1000, 3);

    // Minor losses K V² / 2g, n fittings of one kind counting n times.
    const double velocityHead = CheckedMul(r.velocity, r.velocity);
    double fittings = 0;
    for (const FittingEntry& e : in.fittings) {
        const double k = CheckedMul(e.count, FittingK(e.fitting));
        fittings = CheckedAdd(fittings, CheckedMul(velocityHead, k) / kTwoG);
    }
    r.fittingsHeadLoss = Shown(fittings, 4);

    r.totalMetres = Shown(CheckedAdd(r.fittingsHeadLoss, r.pipeHeadLoss), 3);
    r.totalFeet = Shown(CheckedMul(Scaled(r.totalMetres, 10000) / 10000, PumpUnits::kFeetPerMetre), 3);
    r.regime = RegimeOf(r.reynolds);
    return r;
}

}  // namespace varkan::Pipeline
