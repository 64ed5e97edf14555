#pragma once
// Water supply of a building: the friction loss its piping may have on a direct connection
// to the city main, and for a storage tank with a pump the main tank, pump head and flow,
// the diaphragm expansion tank and (roof tank) the interim tank.
//
//   piping loss   (P_city − P_fixture − P_meter − 0.434 H) × 100 ÷ (1.5 L)   psi per 100 ft
//                 (0.434 psi per ft of water column; the run is taken one and a half times
//                  the longest piping length L, the half standing for the fittings)
//   main tank     people × consumption                                       litres (one day)
//   pump head     (P_fixture + 1.5 L × loss ÷ 100) × 2.306 + H               ft (2.306 ft of water per psi)
//   pump flow     roof tank: people × consumption × 0.264 ÷ (60 × pump hours) US gpm
//                 (0.264 US gal per litre); ground tank: the building's peak flow
//   expansion     5 minutes of pump flow, interim tank 10 minutes            US gal
// Pressures in psi, lengths and elevations in ft unless named.
namespace varkan::PumpTank {

inline constexpr double kPsiPerFootOfWater = 0.434;
inline constexpr double kFeetOfWaterPerPsi = 2.306;
inline constexpr double kFittingAllowance = 1.5;
inline constexpr double kFeetPerMetre = 3.281;
inline constexpr double kMetresPerFoot = 0.3047;  // the tool's figure (0.3048 exactly)
inline constexpr double kGallonsPerLitre = 0.264;
inline constexpr double kExpansionTankMinutes = 5.0;
inline constexpr double kInterimTankMinutes = 10.0;

// Minimum flow pressure at the supply of fixture kinds 1 ... 16, psi (after the plumbing
// codes' tables of minimum fixture pressures, e.g. the International Plumbing Code Table
// 604.3): the text number of the fixture's name and its pressure.
struct FixturePressure {
    int text;
    double psi;
};
inline constexpr int kFixtureKinds = 16;
inline constexpr FixturePressure kFixturePressures[kFixtureKinds] = {
    {251, 8},   //  1 Bathtubs
    {435, 4},   //  2 Bidet
    {439, 8},   //  3 Sink
    {443, 8},   //  4 Private washing machine
    {447, 8},   //  5 Drinking fountain
    {451, 8},   //  6 Laundry sink
    {455, 8},   //  7 Lavatory
    {275, 8},   //  8 Showers
    {459, 20},  //  9 Shower with thermostat
    {463, 8},   // 10 Hose valve
    {467, 8},   // 11 Kitchen sink, private
    {471, 8},   // 12 Washing sink, public
    {475, 15},  // 13 Urinal with flush valve
    {479, 8},   // 14 Eastern toilet with flush tank
    {483, 15},  // 15 Eastern toilet with flush valve
    {487, 20},  // 16 Toilet
};

// Feet of metres and metres of feet, rounded to 4 decimals as the paired boxes show them.
double FeetOfMetres(double metres);
double MetresOfFeet(double feet);

struct DirectConnection {
    double cityPressure = 0.0;
    double fixturePressure = 0.0;
    double meterLoss = 0.0;
    double elevationFt = 0.0;
    double pipingLengthFt = 0.0;
};
// psi per 100 ft, rounded to 4 decimals; negative when the city pressure does not suffice.
// Throws DivisionByZero for a piping length of 0.
double PipingPressureLoss(const DirectConnection& in);

// The design loss handed to the pipe sizing: the piping loss rounded to a whole number
// (halves to even).
double DesignLossForSizing(double pipingLoss);

struct TankInputs {
    double people = 0.0;
    double consumption = 0.0;       // litres per person per day
    double pumpHours = 0.0;         // hours of pump work per day
    double buildingFlowGpm = 0.0;   // peak flow of the building (ground tank)
    double designLoss = 0.0;        // psi per 100 ft
    double fixturePressure = 0.0;   // psi
    double pipingLengthFt = 0.0;
    double elevationFt = 0.0;
};

// Main tank and pump head: the part of a tank calculation that every arrangement shares.
struct StorageAndHead {
    double mainTankLitres = 0.0;
    double headFt = 0.0;  // rounded to 2 decimals
    double headM = 0.0;   // rounded to 2 decimals
};
StorageAndHead MainTankAndHead(const TankInputs& in);

// Pump flow and the tanks it fills. Throws DivisionByZero for a roof tank with 0 pump hours.
struct Flows {
    double pumpGpm = 0.0;
    double expansionGallons = 0.0;
    double interimGallons = 0.0;  // 0 for a ground tank
};
Flows PumpFlows(const TankInputs& in, bool roofTank);

}  // namespace varkan::PumpTank
