#pragma once
// Pipeline head loss: the friction loss of a straight pipe by Darcy-Weisbach with the
// Colebrook friction factor, plus the minor losses of its fittings (K × V² ÷ 2g), for a
// liquid of given kinematic viscosity. Also the choices the pipeline window offers from the
// Pipes tables (surface of a pipe standard, temperatures and viscosity of a liquid) and its
// unit conversions.
//
// The calculation works on the texts the window shows and reads back every figure it has
// written, rounded as shown, before the next step uses it: the figures in the report are
// then exactly the figures the next step computed with.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/pumps/length_units.h"

namespace varkan::Pipeline {

// ---- Unit pairs of the window -------------------------------------------------------------
// Lengths by the factors of length_units.h; 1 US gal/min = 0.063 L/s (0.0630902 rounded, as
// on the tool's sheets).
inline constexpr double kLitresPerSecondPerGpm = 0.063;

// Each rounded to 4 decimals, as the partner box shows it. Overflow for a figure beyond
// the double range.
double FeetFromMetres(double metres);
double MetresFromFeet(double feet);
double LitresPerSecondFromGpm(double gpm);
double GpmFromLitresPerSecond(double litresPerSecond);

// ---- Choices from the Pipes tables ----------------------------------------------------------

// The surface (RoughnessName entry) that goes with pipe standard 1 ... 11: galvanized steel
// for the steel standards, copper for the copper tubes, plastic for PVC, PEX and PP-R.
// 0 for any other position (no surface is implied).
int SurfaceOfStandard(int standard);

// The position of "Water, fresh" in the liquid list: its temperatures come from the water
// table (5 ... 100 °C), not from the liquid's two data points.
inline constexpr int kFreshWater = 143;

// The temperature list of liquid 1 ... FluidCount, as number texts: for fresh water
// 5, 10, ... 100; otherwise the temperature of point 1 and, when its temperature is not 0,
// of point 2. SubscriptOutOfRange outside the table.
std::vector<std::string> TemperatureChoices(int liquid);
// The temperature position chosen when the liquid is chosen (25 °C for fresh water).
int DefaultTemperature(int liquid);

// Kinematic viscosity in cSt of the liquid at temperature position 1 ... (as offered by
// TemperatureChoices). SubscriptOutOfRange for position 0 or beyond the table.
double ViscosityAt(int liquid, int position);
// Density in kg/m³ at that position; 0 when the table gives none. Fresh water has the
// density of its data points (1000 kg/m³ at both) at every temperature of the water table.
double DensityAt(int liquid, int position);

// ---- Fittings --------------------------------------------------------------------------------

// One entry of the fittings list: fitting 1 ... FittingCount and how many of them.
struct FittingEntry {
    std::int16_t fitting;
    std::int16_t count;
};

// The fittings of one pipeline, at most 100 entries.
class FittingsList {
public:
    static constexpr int kCapacity = 100;

    // Appends an entry; a full list throws SubscriptOutOfRange and stays as it was.
    void Add(FittingEntry entry);
    // Removes entry 0 ... size-1; the later entries move up. SubscriptOutOfRange otherwise.
    void Remove(int index);
    void Clear() { entries_.clear(); }
    const std::vector<FittingEntry>& entries() const { return entries_; }

private:
    std::vector<FittingEntry> entries_;
};

// The list line of an entry: name, " - ", count, "  " and the word for pieces (text 1019).
std::string FittingLine(const FittingEntry& entry);

// ---- The calculation -------------------------------------------------------------------------

// The texts of the window's input boxes.
struct Inputs {
    std::string_view litresPerSecond;  // flow, L/s
    std::string_view diameterMm;       // inside diameter, mm
    std::string_view viscosityCSt;     // kinematic viscosity, cSt (mm²/s)
    std::string_view roughnessM;       // absolute roughness, m
    std::string_view lengthM;          // pipe length, m
    std::vector<FittingEntry> fittings;
};

enum class Regime { Laminar, Transition, Turbulent };

// Reynolds number boundaries of the regimes: laminar below 2100, turbulent from 4000.
inline constexpr double kLaminarBelow = 2100.0;
inline constexpr double kTurbulentFrom = 4000.0;
Regime RegimeOf(double reynolds);
// Its word: text 1755 "Laminar", 1759 "Transition", 1763 "Turbulent".
int RegimeText(Regime regime);

// Every figure rounded as the window shows it.
struct Results {
    double velocity = 0;          // m/s, 4 decimals
    double reynolds = 0;          // 1 decimal
    double friction = 0;          // Darcy friction factor, 6 decimals
    double pipeHeadLoss = 0;      // m over the pipe length, 3 decimals
    double fittingsHeadLoss = 0;  // m, 4 decimals
    double totalMetres = 0;       // 3 decimals
    double totalFeet = 0;         // 3 decimals
    Regime regime = Regime::Laminar;
};

// V = 1274 Q ÷ D² (m/s, Q in L/s, D in mm; 1274 = 4/π × 1000 rounded), Re = V D ÷ ν,
// f by Colebrook (a logged failure there gives f = 0 and the calculation goes on),
// h = f L V² ÷ (2 g D), fittings Σ n K V² ÷ 19.62 (2g = 19.62 m/s²), total in m and ft.
// The flow, diameter, viscosity, roughness and length must be numbers (TypeMismatch
// otherwise); a zero diameter throws DivisionByZero; figures beyond the double range throw
// Overflow. A throw leaves nothing half-done: the caller shows nothing of this call.
Results Calculate(const Inputs& in);

}  // namespace varkan::Pipeline
