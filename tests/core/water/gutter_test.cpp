// Roof drainage sizing against the Uniform Plumbing Code tables as printed and
// hand-worked cases (15.873 GPM per L/s, π = 3.14159, 6.452 cm² per in², 10.764 ft² per m²).
#include <gtest/gtest.h>

#include "core/common/errors.h"
#include "core/water/gutter.h"

namespace varkan {
namespace {

using namespace Gutter;

// Corners and irregular cells of each table, read through its accessor.
TEST(GutterTables, CellsAsPrinted) {
    EXPECT_EQ(VerticalDrainArea(1, 1), 2180);
    EXPECT_EQ(VerticalDrainArea(9, 1), 469771);
    EXPECT_EQ(VerticalDrainArea(1, 12), 182);
    EXPECT_EQ(VerticalDrainArea(3, 4), 3460);
    EXPECT_EQ(VerticalDrainArea(9, 12), 39146);
    EXPECT_EQ(VerticalDrainFlow(1), 23);
    EXPECT_EQ(VerticalDrainFlow(9), 4880);
    EXPECT_EQ(HorizontalDrainArea(1, 3, 1), 5101);    // 1/16: 4 in. is the first size used
    EXPECT_EQ(HorizontalDrainArea(1, 2, 12), 0);
    EXPECT_EQ(HorizontalDrainArea(2, 2, 1), 3369);    // 1/8: 3 in. is the first size used
    EXPECT_EQ(HorizontalDrainArea(2, 7, 3), 26880);   // irregular, as printed
    EXPECT_EQ(HorizontalDrainArea(2, 4, 7), 2048);    // irregular, as printed
    EXPECT_EQ(HorizontalDrainArea(3, 1, 1), 1636);
    EXPECT_EQ(HorizontalDrainArea(3, 9, 12), 29076);
    EXPECT_EQ(HorizontalDrainArea(4, 9, 6), 82230);   // 1/2: 15 in. last used at 6 inch/hr
    EXPECT_EQ(HorizontalDrainArea(4, 9, 7), 0);
    EXPECT_EQ(HorizontalDrainArea(4, 8, 9), 30233);   // 12 in. last used at 9 inch/hr
    EXPECT_EQ(HorizontalDrainArea(4, 8, 10), 0);
    EXPECT_EQ(HorizontalDrainArea(4, 7, 12), 13940);
    EXPECT_EQ(HorizontalDrainFlow(1, 2), 0);
    EXPECT_EQ(HorizontalDrainFlow(1, 4), 97);
    EXPECT_EQ(HorizontalDrainFlow(2, 6), 479);
    EXPECT_EQ(HorizontalDrainFlow(4, 9), 5126);
    EXPECT_EQ(GutterArea(1), 170);
    EXPECT_EQ(GutterArea(7), 3600);
    EXPECT_EQ(GutterFlow(1), 7);
    EXPECT_EQ(GutterFlow(7), 150);
}

TEST(GutterTables, IndexesOutsideTheListsFail) {
    EXPECT_THROW(VerticalDrainArea(0, 1), Error);
    EXPECT_THROW(VerticalDrainArea(10, 1), Error);
    EXPECT_THROW(VerticalDrainArea(1, 0), Error);
    EXPECT_THROW(VerticalDrainArea(1, 13), Error);
    EXPECT_THROW(VerticalDrainFlow(0), Error);
    EXPECT_THROW(HorizontalDrainArea(0, 1, 1), Error);
    EXPECT_THROW(HorizontalDrainArea(5, 1, 1), Error);
    EXPECT_THROW(HorizontalDrainFlow(1, 0), Error);
    EXPECT_THROW(GutterArea(8), Error);
    EXPECT_THROW(GutterFlow(0), Error);
    EXPECT_THROW(HorizontalDrainSize(0, 100, 1), Error);
    EXPECT_THROW(HorizontalDrainSize(4, 100, 0), Error);
    EXPECT_THROW(VerticalDrainSize(13, 100), Error);
    EXPECT_THROW(GutterSize(0, 100), Error);
}

// Every area of a size is larger at a lower rainfall, and (where used) larger for a larger
// size and a steeper slope: a typing slip in a table breaks one of these.
TEST(GutterTables, AreasGrowWithSizeAndSlopeAndShrinkWithRainfall) {
    for (int rate = 1; rate <= kRainfallRates; ++rate) {
        for (int size = 1; size <= kDrainSizes; ++size) {
            SCOPED_TRACE(testing::Message() << "rate " << rate << ", size " << size);
            if (size > 1) EXPECT_GT(VerticalDrainArea(size, rate), VerticalDrainArea(size - 1, rate));
            if (rate > 1) EXPECT_LT(VerticalDrainArea(size, rate), VerticalDrainArea(size, rate - 1));
            for (int slope = 1; slope <= kSlopes; ++slope) {
                const double area = HorizontalDrainArea(slope, size, rate);
                if (area == 0) continue;
                if (size > 1) EXPECT_GT(area, HorizontalDrainArea(slope, size - 1, rate)) << "slope " << slope;
                if (rate > 1) EXPECT_LT(area, HorizontalDrainArea(slope, size, rate - 1)) << "slope " << slope;
                if (slope > 1) EXPECT_GT(area, HorizontalDrainArea(slope - 1, size, rate)) << "slope " << slope;
            }
        }
    }
}

struct SizingCase {
    const char* name;
    int rate;
    double area;
    int slope;
    Sizing expected;
};

TEST(RoofDrainageSizing, WorkedCases) {
    const SizingCase cases[] = {
        // Horizontal 5 in. (2334 > 2153, 1275 is not), 97 GPM, 6 L/s; vertical 4 in. (3460), 144 GPM,
        // 9 L/s; gutter 10 in. (3600 × 4 ÷ 4 = 3600 > 2153, 1990 is not), 150 GPM, 9 L/s,
        // 10² × 3.14159 ÷ 8 = 39.27 -> 39.3 sq in, × 6.452 = 253.56 -> 253.6 sq cm.
        {"4 in/hr, 2153 sq ft, 1/16", 4, 2153, 1, {4, 97, 6, 3, 144, 9, 7, 150, 9, 39.3, 253.6}},
        // Horizontal 8 in. (7684), 479 GPM, 30 L/s; vertical 6 in. (6801), 424 GPM, 27 L/s;
        // no gutter: 3600 × 4 ÷ 6 = 2400 < 5000.
        {"6 in/hr, 5000 sq ft, 1/8", 6, 5000, 2, {6, 479, 30, 5, 424, 27, 0, 0, 0, 0, 0}},
        // Equal to a table value does not fit: 2334 needs 6 in. (157 GPM, 9.89 -> 10 L/s); vertical 4 in. still.
        {"2334 sq ft: on the boundary", 4, 2334, 1, {5, 157, 10, 3, 144, 9, 7, 150, 9, 39.3, 253.6}},
        // 12 in. and 15 in. are not used at 1/2 and 10 inch/hr: no horizontal drain for 20000;
        // vertical 12 in. (25910), 2692 GPM, 2692 ÷ 15.873 = 169.6 -> 170 L/s.
        {"20000 sq ft at 1/2 and 10 in/hr", 10, 20000, 4, {0, 0, 0, 8, 2692, 170, 0, 0, 0, 0, 0}},
        // A small roof at 1/16: the 2 in. and 3 in. drains are never chosen; vertical 2 in.;
        // gutter 3 in.: 9 × 3.14159 ÷ 8 = 3.534 -> 3.5 sq in, × 6.452 = 22.582 -> 22.6 sq cm.
        {"small roof at 1/16", 12, 10, 1, {3, 53, 3, 1, 23, 1, 1, 7, 0, 3.5, 22.6}},
        // Just under the 3 in. gutter at 1 inch/hr: 170 × 4 = 680 > 679.
        {"1 in/hr, 679 sq ft, 1/4", 1, 679, 3, {1, 17, 1, 1, 23, 1, 1, 7, 0, 3.5, 22.6}},
        {"1 in/hr, 680 sq ft, 1/4", 1, 680, 3, {1, 17, 1, 1, 23, 1, 2, 15, 1, 6.3, 40.6}},
        // Rainfall or slope not chosen: nothing can be sized that depends on it.
        {"no rainfall chosen", 0, 2153, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"no slope chosen", 4, 2153, 0, {0, 0, 0, 3, 144, 9, 7, 150, 9, 39.3, 253.6}},
    };
    for (const SizingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Sizing s = SizeRoofDrainage(c.rate, c.area, c.slope);
        EXPECT_EQ(s.horizontalSize, c.expected.horizontalSize);
        EXPECT_EQ(s.horizontalGpm, c.expected.horizontalGpm);
        EXPECT_EQ(s.horizontalLps, c.expected.horizontalLps);
        EXPECT_EQ(s.verticalSize, c.expected.verticalSize);
        EXPECT_EQ(s.verticalGpm, c.expected.verticalGpm);
        EXPECT_EQ(s.verticalLps, c.expected.verticalLps);
        EXPECT_EQ(s.gutterSize, c.expected.gutterSize);
        EXPECT_EQ(s.gutterGpm, c.expected.gutterGpm);
        EXPECT_EQ(s.gutterLps, c.expected.gutterLps);
        EXPECT_EQ(s.gutterSquareInches, c.expected.gutterSquareInches);
        EXPECT_EQ(s.gutterSquareCentimetres, c.expected.gutterSquareCentimetres);
    }
}

TEST(RoofDrainageSizing, SizeSearchesAtTheirBoundaries) {
    const struct {
        int rate, slope;
        double area;
        int horizontal, vertical;
    } rows[] = {
        {4, 1, 2333.99, 4, 3},   // just below a horizontal table value
        {4, 1, 1274.99, 3, 2},
        {4, 1, 1275, 4, 2},
        {4, 1, 3459.99, 5, 3},
        {4, 1, 3460, 5, 4},     // vertical: equal needs the next size
        {1, 4, 493378.99, 9, 0},  // the only roof a horizontal drain takes and a vertical one does not
        {12, 3, 29076, 0, 9},
        {1, 1, -5, 3, 1},       // a negative area takes the smallest size used, never a 0 of the table
        {1, 2, 0, 2, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.area << " sq ft at " << r.rate << " in/hr, slope " << r.slope);
        EXPECT_EQ(HorizontalDrainSize(r.rate, r.area, r.slope), r.horizontal);
        EXPECT_EQ(VerticalDrainSize(r.rate, r.area), r.vertical);
    }
}

TEST(RoofDrainageUnits, ConversionsRoundAsShown) {
    EXPECT_EQ(SquareMetres(2153), 200.02);    // 2153 ÷ 10.764 = 200.0186
    EXPECT_EQ(SquareMetres(5000), 464.51);    // 464.5113
    EXPECT_EQ(SquareFeet(200), 2152.8);       // 200 × 10.764
    EXPECT_EQ(SquareFeet(464.51), 4999.99);   // 4999.9856: why an edit must not come back round
    EXPECT_EQ(LitresPerSecond(7), 0);         // 0.441
    EXPECT_EQ(LitresPerSecond(4880), 307);    // 307.44
    EXPECT_EQ(HalfCircleArea(4), 6.3);        // 6.283
    EXPECT_EQ(SquareCentimetres(6.3), 40.6);  // 40.648
    EXPECT_THROW(SquareFeet(1e308), Error);
}

TEST(TrapezoidSection, TheDimensionSolvedForAnEdit) {
    using D = Dimension;
    const struct {
        D fixed, edited;
        bool width1Sunken, width2Sunken;
        D solved;
    } rows[] = {
        // The usual case: the edited box is the only sunken one; the third dimension follows.
        {D::Width1, D::Width2, false, true, D::Height},
        {D::Width1, D::Height, false, false, D::Width2},
        {D::Width2, D::Width1, true, false, D::Height},
        {D::Width2, D::Height, false, false, D::Width1},
        {D::Height, D::Width1, true, false, D::Width2},
        {D::Height, D::Width2, false, true, D::Width1},
        // Every box sunken (as at the start): never the box being edited.
        {D::Height, D::Width1, true, true, D::Width2},
        {D::Width1, D::Height, true, true, D::Width2},
        {D::Width2, D::Height, true, true, D::Width1},
        // The held dimension changed from code: by which width is sunken.
        {D::Width1, D::Width1, false, true, D::Height},
        {D::Width1, D::Width1, true, false, D::Width2},
        {D::Width2, D::Width2, true, false, D::Height},
        {D::Width2, D::Width2, false, true, D::Width1},
        {D::Height, D::Height, false, false, D::Width2},
        {D::Height, D::Height, true, true, D::Width1},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(DimensionToSolve(r.fixed, r.edited, r.width1Sunken, r.width2Sunken), r.solved)
            << int(r.fixed) << " held, " << int(r.edited) << " edited, sunken " << r.width1Sunken << r.width2Sunken;
    }
}

TEST(TrapezoidSection, SolvedDimensionsKeepTheArea) {
    // Height held at 5: Width 2 of 12 gives Width 1 = 2 × 39.3 ÷ 5 − 12 = 3.72.
    EXPECT_DOUBLE_EQ(SolveSection(Dimension::Width1, 39.3, {10, 12, 5}), 3.72);
    // Width 1 held at 10: Width 2 of 5.72 gives the height 78.6 ÷ 15.72 = 5.
    EXPECT_DOUBLE_EQ(SolveSection(Dimension::Height, 39.3, {10, 5.72, 0}), 5);
    // Width 1 of 10 and height 5 give Width 2 = 15.72 − 10 = 5.72.
    EXPECT_DOUBLE_EQ(SolveSection(Dimension::Width2, 39.3, {10, 0, 5}), 5.72);
    EXPECT_THROW(SolveSection(Dimension::Height, 39.3, {3, -3, 5}), Error);  // no width at all
    EXPECT_THROW(SolveSection(Dimension::Width1, 39.3, {10, 12, 0}), Error);  // no depth
    EXPECT_THROW(SolveSection(Dimension::Width2, 1e308, {10, 12, 1e-10}), Error);
}

}  // namespace
}  // namespace varkan
