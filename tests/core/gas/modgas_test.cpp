/*
 * Tests three functions. MPGC maps a length and an exact size text to a capacity in m³/h, using 30
 * length classes. GasPipeSizeText gives the size name for a 1-based index. GPSC returns the
 * 1-based index of the smallest size whose capacity times a correction factor carries the flow, or
 * 10 when no size does. The capacity table is checked through column sums, probes at every class
 * boundary, and monotonicity in length and size. Failures are observed through a run-log capture:
 * each writes one line naming the function and returns 0.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/common/errors.h"
#include "core/gas/modgas.h"
#include "support/run_log_capture.h"

namespace varkan {
namespace {

using Lines = std::vector<std::string>;

// Index i names kSizes[i - 1]; the same order is used below to probe MPGC one size column at a
// time.
const char* const kSizes[] = {"1/2", "3/4", "1", "1 1/4", "1 1/2", "2", "2 1/2", "3", "4"};

TEST(ModGas, SizeTextsInIndexOrder) {
    for (int i = 1; i <= kGasSizeCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(GasPipeSizeText(i), kSizes[i - 1]);
    }
    // 0 and 10 lie just outside the 1-based range and must throw Error.
    for (int bad : {0, 10, -1}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(GasPipeSizeText(bad), Error);
    }
}

struct CapacityCase {
    const char* name;
    double length;
    const char* size;
    double capacity;
};

TEST(ModGas, MPGCTakesTheClassClosedAtItsUpperBound) {
    // Each class runs from just above the previous bound up to and including its own bound, so
    // exactly 2 m reads the first class and 2.0001 m the second. Lengths of 0 or below read the
    // first class, and lengths above 300 m give 0. Size texts must match exactly: a leading space,
    // a doubled inner space or the list's out-of-range item gives 0.
    const CapacityCase cases[] = {
        {"70 m ends the 60-70 class", 70, "2", 20},
        {"2 m ends the first class", 2, "1/2", 5.9},
        {"just over 2 m", 2.0001, "1/2", 4},
        {"300 m ends the table", 300, "4", 53.2},
        {"over 300 m", 300.5, "4", 0},
        {"far over 300 m", 1e9, "1/2", 0},
        {"not a size text", 10, "5", 0},
        {"the list's last item", 10, "Out of range", 0},
        {"spaces count", 10, " 1/2", 0},
        {"inner spaces count", 10, "1  1/4", 0},
        {"negative length: first class", -3, "1", 23.3},
        {"zero length: first class", 0, "1 1/4", 47.9},
        {"30 m ends the 28-30 class", 30, "3", 90.2},
        {"just over 30 m", 30.001, "3", 83.1},
        {"mid class 100-120", 110, "1 1/2", 7.8},
        {"mid class 250-300", 251, "2 1/2", 14.6},
        {"mid class 4-6", 5, "3/4", 6.8},
    };
    // None of these lookups, the ones giving 0 included, may write to the run log.
    test::RunLogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << ": MPGC(" << c.length << ", \"" << c.size << "\")");
        // EXPECT_DOUBLE_EQ allows four units in the last place, enough for capacities written as
        // decimals.
        EXPECT_DOUBLE_EQ(MPGC(c.length, c.size), c.capacity);
    }
    EXPECT_TRUE(log.lines().empty());
}

// Transcription check. The upper bounds of the 30 length classes and, per size column,
// the sum of the capacities and the sum of class number × capacity, added up by hand
// from the printed table (so a mistyped, missing or swapped cell changes a sum).
const double kUpperBounds[30] = {2,  4,  6,  8,  10, 12, 14,  16,  18,  20,  22,  24,  26,  28,  30,
                                 35, 40, 45, 50, 55, 60, 70, 80, 90, 100, 120, 150, 200, 250, 300};

// Expected totals for one size column of the capacity table.
struct ColumnSums {
    double sum;
    double weighted;  // sum of class number (1 ... 30) × capacity
};
const ColumnSums kColumnSums[kGasSizeCount] = {
    {47.06, 474.21},   {98.63, 988.49},   {187.4, 1883.8},   {386.1, 3889.3},   {580.1, 5843.2},
    {1116.6, 11258.0}, {1775.8, 17906.1}, {3155.1, 31823.7}, {6475.6, 65319.3},
};

TEST(ModGas, CapacityTableMatchesThePrintedColumnSums) {
    // The bounds add to 1885, or to 44900 when weighted by class number; checking these first
    // means a typo in the test's own bounds fails here instead of being charged to MPGC.
    double boundSum = 0, boundWeighted = 0;
    for (int k = 1; k <= 30; ++k) {
        boundSum += kUpperBounds[k - 1];
        boundWeighted += k * kUpperBounds[k - 1];
    }
    ASSERT_EQ(boundSum, 1885);  // the test's own copy of the bounds
    ASSERT_EQ(boundWeighted, 44900);

    for (int i = 1; i <= kGasSizeCount; ++i) {
        SCOPED_TRACE(kSizes[i - 1]);
        // long double keeps the rounding of thirty additions well below the 0.0025 tolerance.
        long double atBounds = 0, weighted = 0;
        for (int k = 1; k <= 30; ++k) {
            const double bound = kUpperBounds[k - 1];
            const double capacity = MPGC(bound, kSizes[i - 1]);
            atBounds += capacity;
            weighted += k * static_cast<long double>(capacity);
            // Just above a bound the next class applies (0 after the last one).
            const double next = k < 30 ? MPGC(kUpperBounds[k], kSizes[i - 1]) : 0.0;
            // std::nextafter gives the smallest double above the bound, so this proves each class
            // is closed at its upper bound with no gap before the next; just above 300 m the value
            // must be 0.
            EXPECT_EQ(MPGC(std::nextafter(bound, 1e9), kSizes[i - 1]), next) << "above " << bound << " m";
        }
        // A mistyped cell changes both sums, and swapping two cells of a column leaves the plain
        // sum but changes the weighted one.
        EXPECT_NEAR(static_cast<double>(atBounds), kColumnSums[i - 1].sum, 0.0025);
        EXPECT_NEAR(static_cast<double>(weighted), kColumnSums[i - 1].weighted, 0.0025);
    }
}

TEST(ModGas, CapacityFallsWithLengthAndRisesWithSize) {
    for (int k = 1; k <= 30; ++k) {
        const double length = kUpperBounds[k - 1];
        for (int i = 1; i <= kGasSizeCount; ++i) {
            SCOPED_TRACE(testing::Message() << length << " m, " << kSizes[i - 1]);
            // At every bound a larger size must carry strictly more, while a longer class may
            // carry the same or less but never more.
            if (i > 1) EXPECT_GT(MPGC(length, kSizes[i - 1]), MPGC(length, kSizes[i - 2]));
            if (k > 1) EXPECT_LE(MPGC(length, kSizes[i - 1]), MPGC(kUpperBounds[k - 2], kSizes[i - 1]));
        }
    }
}

struct SizeCase {
    const char* name;
    double length, flow, factor;
    int index;
};

TEST(ModGas, GPSCPicksTheSmallestSizeThatCarriesTheFlow) {
    // Sizes are tried from index 1 and the first whose capacity × factor ≥ flow wins. At 70 m size
    // 2 carries exactly 20, so a flow of 20 gives 6 and 20.01 gives 7. Over 300 m every capacity
    // is 0, so a positive flow gives 10; a zero or negative flow is met by the first size.
    const SizeCase cases[] = {
        {"15 m3/h over 70 m", 70, 15, 1, 6},
        {"capacity equal to the requirement suffices", 70, 20, 1, 6},
        {"just over the 2 in. capacity", 70, 20.01, 1, 7},
        {"corrected capacity 16 carries 15", 70, 15, 0.8, 6},
        {"corrected capacity 16 is too little for 17", 70, 17, 0.8, 7},
        {"over 300 m nothing suffices", 400, 1, 1, 10},
        {"no flow needs the smallest size", 10, 0, 1, 1},
        {"negative flow needs the smallest size", 10, -2, 1, 1},
        {"largest size at its limit", 2, 801.9, 1, 9},
        {"beyond the largest size", 2, 802, 1, 10},
        {"smallest size at its limit", 300, 0.39, 1, 1},
        {"correction above 1: 2.4 x 1.25 = 3 suffices", 10, 3, 1.25, 1},
        {"correction above 1: 3.01 needs 4.7 x 1.25", 10, 3.01, 1.25, 2},
    };
    test::RunLogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << ": GPSC(" << c.length << ", " << c.flow << ", " << c.factor << ")");
        EXPECT_EQ(GPSC(c.length, c.flow, c.factor), c.index);
    }
    EXPECT_TRUE(log.lines().empty());
}

TEST(ModGas, FailuresLogTheirLineAndGiveZero) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    test::RunLogCapture log;
    // A NaN length makes MPGC log its arguments and return 0 instead of a capacity.
    EXPECT_EQ(MPGC(nan, "1 1/4"), 0.0);
    EXPECT_EQ(log.lines(),
              Lines{"Error at function MPGC(length= NaN ,Pipesize= 1 1/4. Description: Invalid procedure call or argument"});

    log.clear();
    // A NaN factor fails at the first size tried (i = 1), and GPSC returns 0, an index that no
    // successful search gives.
    EXPECT_EQ(GPSC(70, 15, nan), 0);
    EXPECT_EQ(log.lines(), Lines{"Error at function GPSC, i = 1 Description: Invalid procedure call or argument"});

    // Capacities × 1E307 at 2 m: 5.9E307 and 1.23E308 fall short of 1.5E308; 2.33E308 overflows.
    log.clear();
    EXPECT_EQ(GPSC(2, 1.5e308, 1e307), 0);
    EXPECT_EQ(log.lines(), Lines{"Error at function GPSC, i = 3 Description: Overflow"});
}

}  // namespace
}  // namespace varkan
