#pragma once
// Roof drainage sizing: horizontal storm drains, vertical storm drains (leaders) and
// semicircular roof gutters, each by the largest projected roof area a size may drain at a
// rate of rainfall, and a trapezoidal gutter section of the same area as a semicircular one.
//
// Source of the tables: Uniform Plumbing Code (IAPMO), storm drainage chapter, the sizing
// tables for vertical rainwater piping, horizontal rainwater piping (by slope) and
// semicircular gutters (at 1/16 inch per foot). Areas are square feet of projected roof,
// flows US gallons per minute, sizes nominal diameters in inches. A roof area drained at
// R inch/hr gives about 0.0104 R GPM per square foot (1 in/hr on 1 ft² = 0.623 gal/h), so
// each area is about 96 × flow / R.
//
// Indexes are those of the window's lists: rainfall entry 1..12 (inch/hr), slope entry 1..4
// (1/16, 1/8, 1/4, 1/2 inch/ft), drain size entry 1..9, gutter size entry 1..7. An index
// outside its range throws SubscriptOutOfRange.
#include <array>

namespace varkan::Gutter {

inline constexpr int kRainfallRates = 12;
inline constexpr int kSlopes = 4;
inline constexpr int kDrainSizes = 9;
inline constexpr int kGutterSizes = 7;

// The rainfall rates of the tables' rows, inch/hr, in list order.
inline constexpr std::array<double, kRainfallRates> kRainfallInchPerHour = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
// Nominal diameters, inches, of the drain sizes and gutter sizes in list order.
inline constexpr std::array<double, kDrainSizes> kDrainDiameters = {2, 3, 4, 5, 6, 8, 10, 12, 15};
inline constexpr std::array<double, kGutterSizes> kGutterDiameters = {3, 4, 5, 6, 7, 8, 10};
// The slopes of the horizontal drain, as the list shows them (inch per foot).
inline constexpr std::array<const char*, kSlopes> kSlopeNames = {"1/16", "1/8", "1/4", "1/2"};

// The largest roof area (sq ft) a vertical drain of size `size` serves at rainfall `rate`.
double VerticalDrainArea(int size, int rate);
// Design flow of a vertical drain, GPM.
double VerticalDrainFlow(int size);
// The largest roof area (sq ft) a horizontal drain of size `size` at slope `slope` serves at
// rainfall `rate`; 0 where the size is not used at that slope and rate.
double HorizontalDrainArea(int slope, int size, int rate);
// Design flow of a horizontal drain at a slope, GPM; 0 where the size is not used.
double HorizontalDrainFlow(int slope, int size);
// The roof area (sq ft) a semicircular gutter drains at 4 inch/hr.
double GutterArea(int size);
// Design flow of a semicircular gutter, GPM.
double GutterFlow(int size);

// The smallest horizontal drain whose table area is strictly greater than the roof area (an
// area equal to a table value needs the next size); 0 when none is. Sizes not used at the
// slope and rate are never chosen.
int HorizontalDrainSize(int rate, double roofArea, int slope);
// The same for a vertical drain.
int VerticalDrainSize(int rate, double roofArea);
// The smallest gutter whose area, scaled from 4 inch/hr to `rate` inch/hr (GutterArea × 4 ÷
// rate), is greater than the roof area; 0 when none is. A rate of 0 throws DivisionByZero.
int GutterSize(double rate, double roofArea);

// GPM to litres per second, rounded to a whole number (15.873 GPM = 1 L/s).
double LitresPerSecond(double gpm);
// Cross-section of a semicircular gutter of diameter d inches: π d² / 8 with π = 3.14159,
// rounded to 1 decimal, sq in.
double HalfCircleArea(double diameter);
// Square inches to square centimetres (6.452 cm² per in²), rounded to 1 decimal.
double SquareCentimetres(double squareInches);
// Square feet and square metres (10.764 ft² per m²), each rounded to 2 decimals.
double SquareMetres(double squareFeet);
double SquareFeet(double squareMetres);

// The whole sizing of a roof: size entries (0: none fits, or the rainfall or slope entry
// is not one of the lists' values) and design flows in GPM and L/s.
struct Sizing {
    int horizontalSize = 0;
    double horizontalGpm = 0, horizontalLps = 0;
    int verticalSize = 0;
    double verticalGpm = 0, verticalLps = 0;
    int gutterSize = 0;
    double gutterGpm = 0, gutterLps = 0;
    double gutterSquareInches = 0, gutterSquareCentimetres = 0;  // cross-section of the gutter
};
Sizing SizeRoofDrainage(int rate, double roofArea, int slope);

// A trapezoidal gutter section: top width w1, bottom width w2, depth h (inches), with the
// area (w1 + w2) / 2 × h of the semicircular gutter.
enum class Dimension { Width1, Width2, Height };
struct Section {
    double width1 = 0, width2 = 0, height = 0;
};
// The dimension written when `edited` changes with `fixed` held: the one neither held nor
// edited. Only when the held dimension itself changes does it depend on which boxes are the
// user's (sunken): with a width held, the height when the other width is sunken, otherwise
// the other width; with the height held, Width 1 when Width 2 is sunken, otherwise Width 2.
Dimension DimensionToSolve(Dimension fixed, Dimension edited, bool width1Sunken, bool width2Sunken);
// The value of `target` that gives the section the area: height 2A / (w1 + w2), a width
// 2A / h − the other width. DivisionByZero for a zero divisor, Overflow beyond the range.
double SolveSection(Dimension target, double area, const Section& section);

}  // namespace varkan::Gutter
