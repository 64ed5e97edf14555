/*
 * Looks up the plumbing code's roof drainage tables by 1-based list entries and picks drain and
 * gutter sizes from them. Each table accessor passes its indexes through At, so an entry outside
 * its list throws instead of reading past an array. The three size searches walk sizes upward and
 * stop at the first whose area exceeds the roof. SizeRoofDrainage runs all three and adds flows,
 * litres per second and the gutter's cross-section. DimensionToSolve picks which trapezoid
 * dimension to recompute, and SolveSection computes it from the area and the other two.
 */
#include "core/water/gutter.h"

#include "core/common/checked.h"
#include "core/common/errors.h"
#include "core/common/numbers.h"

namespace varkan::Gutter {
namespace {

// Uniform Plumbing Code, vertical rainwater piping: largest projected roof area, sq ft.
// One printed row per rainfall rate (inch/hr); columns 2, 3, 4, 5, 6, 8, 10, 12, 15 in.
constexpr double kVerticalArea[kRainfallRates][kDrainSizes] = {
    {2180, 6426, 13840, 25094, 40805, 87878, 159334, 259095, 469771},  // 1
    {1090, 3213, 6920, 12457, 20402, 43939, 79667, 129548, 234886},    // 2
    {727, 2142, 4613, 8365, 13602, 29293, 53111, 86365, 156590},       // 3
    {545, 1607, 3460, 6273, 10201, 21970, 39834, 64774, 117443},       // 4
    {436, 1285, 2768, 5019, 8161, 17576, 31867, 51819, 93954},         // 5
    {363, 1071, 2307, 4182, 6801, 14646, 26556, 43183, 78295},         // 6
    {311, 918, 1977, 3585, 5829, 12554, 22762, 37014, 67110},          // 7
    {272, 803, 1730, 3137, 5101, 10985, 19917, 32387, 58721},          // 8
    {242, 714, 1538, 2788, 4534, 9764, 17704, 28788, 52197},           // 9
    {218, 643, 1384, 2509, 4080, 8788, 15933, 25910, 46977},           // 10
    {198, 584, 1258, 2281, 3710, 7989, 14485, 23554, 42706},           // 11
    {182, 536, 1153, 2091, 3400, 7323, 13277, 21591, 39146},           // 12
};

// Same table: design flow of a vertical drain, GPM, by size.
constexpr double kVerticalFlow[kDrainSizes] = {23, 67, 144, 261, 424, 913, 1655, 2692, 4880};

// Uniform Plumbing Code, horizontal rainwater piping: largest projected roof area, sq ft, one
// block per slope, one printed row per rainfall rate; 0 where the size is not used. The
// irregular values are the printed ones.
constexpr double kHorizontalArea[kSlopes][kRainfallRates][kDrainSizes] = {
    {
        // 1/16 inch/ft
        {0, 0, 5101, 9336, 15111, 32629, 59194, 96154, 174405},  // 1
        {0, 0, 2551, 4668, 7556, 16314, 29597, 48077, 87203},    // 2
        {0, 0, 1700, 3112, 5037, 10876, 19731, 32051, 58135},    // 3
        {0, 0, 1275, 2334, 3778, 8157, 14798, 24039, 43601},     // 4
        {0, 0, 1020, 1867, 3022, 6526, 11839, 19231, 34881},     // 5
        {0, 0, 850, 1556, 2519, 5438, 9866, 16026, 29068},       // 6
        {0, 0, 729, 1334, 2159, 4661, 8456, 13736, 24915},       // 7
        {0, 0, 638, 1167, 1889, 4079, 7399, 12019, 21801},       // 8
        {0, 0, 567, 1037, 1679, 3625, 6577, 10684, 19378},       // 9
        {0, 0, 510, 934, 1511, 3263, 5919, 9615, 17441},         // 10
        {0, 0, 464, 849, 1374, 2966, 5381, 8741, 15855},         // 11
        {0, 0, 425, 778, 1259, 2719, 4933, 8013, 14534},         // 12
    },
    {
        // 1/8 inch/ft
        {0, 3369, 7219, 13186, 21464, 46104, 83641, 136002, 246689},  // 1
        {0, 1684, 3609, 6593, 10732, 23052, 41821, 68001, 123345},    // 2
        {0, 1123, 2406, 4395, 7155, 15368, 26880, 45334, 82230},      // 3
        {0, 842, 1805, 3297, 5366, 11526, 20910, 34000, 61672},       // 4
        {0, 674, 1444, 2637, 4293, 9221, 16728, 27200, 49338},        // 5
        {0, 561, 1203, 2198, 3577, 7684, 13940, 22667, 41115},        // 6
        {0, 481, 1031, 2048, 3066, 6586, 11494, 19000, 35241},        // 7
        {0, 421, 902, 1792, 2683, 5763, 10455, 17000, 30836},         // 8
        {0, 374, 802, 1593, 2385, 5123, 9293, 15111, 27410},          // 9
        {0, 337, 722, 1434, 2146, 4610, 8364, 13600, 24669},          // 10
        {0, 306, 656, 1303, 1951, 4191, 7604, 12364, 22426},          // 11
        {0, 281, 602, 1195, 1789, 3842, 6970, 11334, 20557},          // 12
    },
    {
        // 1/4 inch/ft
        {1636, 4813, 10299, 18673, 30319, 65258, 118292, 192404, 348907},  // 1
        {818, 2406, 5149, 9336, 15159, 32629, 59146, 96202, 174454},       // 2
        {545, 1604, 3433, 6224, 10106, 21753, 39431, 64135, 116302},       // 3
        {409, 1203, 2575, 4668, 7580, 16314, 29573, 48101, 87227},         // 4
        {327, 963, 2060, 3735, 6064, 13052, 23658, 38481, 69781},          // 5
        {273, 802, 1716, 3112, 5053, 10876, 19715, 32067, 58151},          // 6
        {234, 688, 1471, 2668, 4331, 9323, 16899, 27486, 49844},           // 7
        {205, 602, 1287, 2334, 3790, 8157, 14787, 24051, 43613},           // 8
        {182, 535, 1144, 2075, 3369, 7251, 13144, 21378, 38767},           // 9
        {164, 481, 1030, 1867, 3032, 6526, 11829, 19240, 34891},           // 10
        {149, 438, 936, 1698, 2756, 5933, 10754, 17491, 31719},            // 11
        {136, 401, 858, 1556, 2527, 5438, 9858, 16034, 29076},             // 12
    },
    {
        // 1/2 inch/ft
        {2310, 6738, 14534, 26373, 42831, 92304, 167283, 272099, 493379},  // 1
        {1155, 3369, 7267, 13186, 21416, 46152, 83641, 136050, 246689},    // 2
        {770, 2246, 4845, 8791, 14277, 30768, 55761, 90700, 164460},       // 3
        {578, 1684, 3633, 6593, 10708, 23076, 41821, 68025, 123345},       // 4
        {462, 1348, 2907, 5275, 8566, 18461, 33457, 54420, 98676},         // 5
        {385, 1123, 2422, 4395, 7139, 15384, 27880, 45350, 82230},         // 6
        {330, 963, 2076, 3768, 6119, 13186, 23898, 38871, 0},              // 7
        {289, 842, 1817, 3297, 5354, 11538, 20910, 34012, 0},              // 8
        {257, 749, 1615, 2930, 4759, 10256, 18587, 30233, 0},              // 9
        {231, 674, 1453, 2637, 4283, 9230, 16728, 0, 0},                   // 10
        {210, 613, 1321, 2398, 3894, 8391, 15208, 0, 0},                   // 11
        {193, 562, 1211, 2198, 3569, 7692, 13940, 0, 0},                   // 12
    },
};

// Same table: design flow of a horizontal drain, GPM, one row per slope.
constexpr double kHorizontalFlow[kSlopes][kDrainSizes] = {
    {0, 0, 53, 97, 157, 339, 615, 999, 1812},      // 1/16
    {0, 35, 75, 137, 223, 479, 869, 1413, 2563},   // 1/8
    {17, 50, 107, 194, 315, 678, 1229, 1999, 3625},  // 1/4
    {24, 70, 151, 274, 445, 959, 1738, 2827, 5126},  // 1/2
};

// Uniform Plumbing Code, semicircular gutters at 1/16 inch/ft: roof area at 4 inch/hr
// (sq ft) and design flow (GPM); columns 3, 4, 5, 6, 7, 8, 10 in.
constexpr double kGutterArea[kGutterSizes] = {170, 360, 625, 960, 1380, 1990, 3600};
constexpr double kGutterFlow[kGutterSizes] = {7, 15, 26, 40, 57, 83, 150};
// GutterSize multiplies each gutter area by this and divides by the actual rate. At 8 inch/hr the
// 5 in. gutter's 625 sq ft becomes 312.5.
constexpr double kGutterRate = 4;  // inch/hr of the gutter areas

constexpr double kGpmPerLitrePerSecond = 15.873;  // 60 s/min ÷ 3.78541 L/gal
constexpr double kPi = 3.14159;
constexpr double kSquareCentimetresPerSquareInch = 6.452;  // 2.54²
constexpr double kSquareFeetPerSquareMetre = 10.764;       // 1 ÷ 0.3048²

// Index i (1-based) of a table of n entries; SubscriptOutOfRange outside 1..n.
int At(int i, int n) {
    // Maps a list entry to an array index: At(1, 9) is 0 and At(9, 9) is 8, while 0 or 10 throws,
    // so callers can pass raw window entries.
    if (i < 1 || i > n) throw Error(ErrorCode::SubscriptOutOfRange);
    return i - 1;
}

}  // namespace

// The arguments come as size then rate, but the table's rows are rates, so the two indexes are
// swapped here.
double VerticalDrainArea(int size, int rate) {
    return kVerticalArea[At(rate, kRainfallRates)][At(size, kDrainSizes)];
}
double VerticalDrainFlow(int size) { return kVerticalFlow[At(size, kDrainSizes)]; }
double HorizontalDrainArea(int slope, int size, int rate) {
    return kHorizontalArea[At(slope, kSlopes)][At(rate, kRainfallRates)][At(size, kDrainSizes)];
}
double HorizontalDrainFlow(int slope, int size) { return kHorizontalFlow[At(slope, kSlopes)][At(size, kDrainSizes)]; }
double GutterArea(int size) { return kGutterArea[At(size, kGutterSizes)]; }
double GutterFlow(int size) { return kGutterFlow[At(size, kGutterSizes)]; }

// Example at rate entry 4 and slope entry 1 (1/16 inch/ft) with 1000 sq ft: sizes 1 and 2 read 0
// and are skipped, and size 3 reads 1275, greater than 1000, so 3 is returned.
int HorizontalDrainSize(int rate, double roofArea, int slope) {
    for (int size = 1; size <= kDrainSizes; ++size) {
        const double area = HorizontalDrainArea(slope, size, rate);
        if (area != 0 && area > roofArea) return size;  // 0: the size is not used here
    }
    return 0;
}

// Example at rate entry 4 with 2000 sq ft: 545 and 1607 are not greater, 3460 is, so size 3 (4
// in.) is returned.
int VerticalDrainSize(int rate, double roofArea) {
    for (int size = 1; size <= kDrainSizes; ++size)
        if (VerticalDrainArea(size, rate) > roofArea) return size;
    return 0;
}

int GutterSize(double rate, double roofArea) {
    // The comparison is strict, so a roof exactly equal to a scaled area moves on to the next
    // size. At rate entry 4 with 500 sq ft the scaled areas run 170, 360, 625, giving size 3.
    for (int size = 1; size <= kGutterSizes; ++size)
        if (CheckedDiv(GutterArea(size) * kGutterRate, rate) > roofArea) return size;
    return 0;
}

// Rounds to a whole number, so small flows can show 0. The smallest gutter's 7 GPM gives 0.44,
// shown as 0, and 144 GPM gives 9.07, shown as 9.
double LitresPerSecond(double gpm) { return RoundHalfEven(CheckedDiv(gpm, kGpmPerLitrePerSecond), 0); }
// For the 5 in. gutter, 25 × 3.14159 ÷ 8 = 9.817, rounded to 9.8 sq in.
double HalfCircleArea(double diameter) { return RoundHalfEven(CheckedMul(diameter, diameter) * kPi / 8, 1); }
double SquareCentimetres(double squareInches) {
    return RoundHalfEven(CheckedMul(squareInches, kSquareCentimetresPerSquareInch), 1);
}
double SquareMetres(double squareFeet) { return RoundHalfEven(squareFeet / kSquareFeetPerSquareMetre, 2); }
// 92.90 m² gives 999.98 sq ft, so converting a rounded SquareMetres figure back need not return
// the starting area.
double SquareFeet(double squareMetres) { return RoundHalfEven(CheckedMul(squareMetres, kSquareFeetPerSquareMetre), 2); }

Sizing SizeRoofDrainage(int rate, double roofArea, int slope) {
    // These flags are tested before any lookup, so a rate or slope entry outside the lists leaves
    // the matching sizes and flows at 0 instead of throwing.
    const bool rateListed = rate >= 1 && rate <= kRainfallRates;
    const bool slopeListed = slope >= 1 && slope <= kSlopes;
    Sizing s;
    // The horizontal drain needs both a listed rate and a listed slope; the vertical drain and the
    // gutter need only the rate.
    if (rateListed && slopeListed) s.horizontalSize = HorizontalDrainSize(rate, roofArea, slope);
    // A size of 0 is either the default or "none fits", and looking it up would throw, so the flow
    // lookups run only for a found size.
    if (s.horizontalSize != 0) {
        s.horizontalGpm = HorizontalDrainFlow(slope, s.horizontalSize);
        s.horizontalLps = LitresPerSecond(s.horizontalGpm);
    }
    if (rateListed) s.verticalSize = VerticalDrainSize(rate, roofArea);
    if (s.verticalSize != 0) {
        // Example: rate entry 4 with 2000 sq ft gives size 3, 144 GPM and 9 L/s.
        s.verticalGpm = VerticalDrainFlow(s.verticalSize);
        s.verticalLps = LitresPerSecond(s.verticalGpm);
    }
    // The gutter search takes inch/hr rather than a list entry, so the entry is turned into its
    // rate through kRainfallInchPerHour. Because rateListed is true here, rate − 1 stays inside
    // that array.
    if (rateListed) s.gutterSize = GutterSize(kRainfallInchPerHour[static_cast<std::size_t>(rate - 1)], roofArea);
    if (s.gutterSize != 0) {
        s.gutterGpm = GutterFlow(s.gutterSize);
        s.gutterLps = LitresPerSecond(s.gutterGpm);
        s.gutterSquareInches = HalfCircleArea(kGutterDiameters[static_cast<std::size_t>(s.gutterSize - 1)]);
        // Converts the already rounded square inches, so the 1-decimal rounding carries into the
        // centimetre figure: 9.8 sq in becomes 63.2 cm².
        s.gutterSquareCentimetres = SquareCentimetres(s.gutterSquareInches);
    }
    return s;
}

Dimension DimensionToSolve(Dimension fixed, Dimension edited, bool width1Sunken, bool width2Sunken) {
    // There are three dimensions and two distinct ones are excluded, so the loop always finds
    // exactly one and control never leaves this branch. Example: Width1 held and Height edited
    // gives Width2.
    if (edited != fixed) {
        for (Dimension d : {Dimension::Width1, Dimension::Width2, Dimension::Height})
            if (d != fixed && d != edited) return d;
    }
    // Reached only when the held dimension itself was edited. Width1 and Width2 return inside the
    // switch, and Height breaks to the final return.
    switch (fixed) {
        case Dimension::Width1: return width2Sunken ? Dimension::Height : Dimension::Width2;
        case Dimension::Width2: return width1Sunken ? Dimension::Height : Dimension::Width1;
        case Dimension::Height: break;
    }
    return width2Sunken ? Dimension::Width1 : Dimension::Width2;
}

double SolveSection(Dimension target, double area, const Section& s) {
    // Every branch works from 2A, since the trapezoid's area is (w1 + w2) ÷ 2 × h. Example: area
    // 9.8 with widths 3 and 2 gives a height of 19.6 ÷ 5 = 3.92.
    const double twiceArea = CheckedMul(2, area);
    switch (target) {
        case Dimension::Height: return CheckedDiv(twiceArea, CheckedAdd(s.width1, s.width2));
        case Dimension::Width1: return CheckedSub(CheckedDiv(twiceArea, s.height), s.width2);
        case Dimension::Width2: break;
    }
    // Width2 reaches here through the break. With area 9.8, height 3.92 and Width 1 of 3, the
    // result is 19.6 ÷ 3.92 − 3 = 2.
    return CheckedSub(CheckedDiv(twiceArea, s.height), s.width1);
}

}  // namespace varkan::Gutter
