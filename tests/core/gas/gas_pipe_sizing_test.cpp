// The gas pipe size calculator's computation. Capacities are read off the 0.65 relative
// density table by hand (70 m: "1 1/2" 10.4, "2" 20, "2 1/2" 31.8 m³/h).
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/common/errors.h"
#include "core/common/numbers.h"
#include "core/gas/gas_pipe_sizing.h"
#include "support/run_log_capture.h"

namespace varkan {
namespace {

using namespace GasPipe;

// The factors follow √(0.65 / d) to within the two decimals of the sheets, so a swapped
// or mistyped entry shows; the table's own density has exactly 1.
TEST(GasPipeSizing, CorrectionFactorsFollowTheSquareRootOfTheDensityRatio) {
    // Each density text is read back as a number so the factor at its position can be compared
    // with √(0.65 / d); for d = 1, √0.65 ≈ 0.806 against a printed 0.8 is a gap of 0.006, inside
    // the 0.011 allowed.
    for (int position = 0; position < kDensityCount; ++position) {
        const double density = ReadStrict(kDensities[position].text);
        SCOPED_TRACE(kDensities[position].text);
        ASSERT_TRUE(CorrectionFactor(position).has_value());
        EXPECT_NEAR(*CorrectionFactor(position), std::sqrt(0.65 / density), 0.011);
        // Densities must rise strictly with position, so a swapped pair of entries fails here even
        // when each factor alone is close enough.
        if (position > 0) EXPECT_GT(density, ReadStrict(kDensities[position - 1].text));
    }
    // Comparing the optional with a plain double is false when it holds nothing, so these exact
    // checks also require a value to be present.
    EXPECT_EQ(CorrectionFactor(kTableDensityPosition), 1.0);
    EXPECT_EQ(CorrectionFactor(9), 0.8);
    // Positions outside the table, a large one included, must give an empty optional rather than
    // throw.
    for (int outside : {-1, 10, 32767}) EXPECT_FALSE(CorrectionFactor(outside).has_value()) << outside;
}

TEST(GasPipeSizing, ConsumerEntriesStartWithNothingAndEndWithSixCustomPlaces) {
    EXPECT_EQ(kConsumerEntries[0].text, 243);
    EXPECT_EQ(kConsumerEntries[0].flow, 0);
    // The fixed entries between the empty first one and the custom places step their text number
    // by 4, and each carries a positive flow; entry 1 has 527.
    for (int entry = 1; entry < kFirstCustomEntry; ++entry) {
        EXPECT_EQ(kConsumerEntries[entry].text, 523 + 4 * entry) << entry;  // texts 527 ... 559
        EXPECT_GT(kConsumerEntries[entry].flow, 0) << entry;
    }
    // Every remaining entry up to the count shares one text and has no flow of its own.
    for (int entry = kFirstCustomEntry; entry < kConsumerEntryCount; ++entry) {
        EXPECT_EQ(kConsumerEntries[entry].text, kCustomText) << entry;
        EXPECT_EQ(kConsumerEntries[entry].flow, 0) << entry;
    }
}

TEST(GasPipeSizing, SizeListIsTheNineSizesThenOutOfRange) {
    const char* expected[] = {"1/2", "3/4", "1", "1 1/4", "1 1/2", "2", "2 1/2", "3", "4", "Out of range"};
    // Ten texts in list order: the nine sizes, then the item meaning no size carries the flow.
    for (int position = 0; position < kSizeListCount; ++position) EXPECT_EQ(SizeListText(position), expected[position]);
    // Unlike CorrectionFactor, a bad position here throws Error.
    for (int outside : {-1, 10}) EXPECT_THROW(SizeListText(outside), Error) << outside;
}

// Each row is a consumption per appliance and a number of appliances; flow is the expected sum of
// their products.
struct FlowCase {
    const char* name;
    std::vector<ConsumerRow> rows;
    double flow;
};

TEST(GasPipeSizing, RequiredFlowSumsConsumptionTimesNumber) {
    // Worked: 2.5 × 2 + 3.5 × 1 = 8.5. The product 0.7 × 1.5 reaches 1.05 only up to binary
    // rounding, which the 1e-12 tolerance absorbs.
    const FlowCase cases[] = {
        {"two quick water heaters and a commercial cooker", {{2.5, 2}, {3.5, 1}}, 8.5},
        {"rows left at 0 add nothing", {{0, 0}, {2.5, 0}, {0, 3}, {1.5, 1}}, 1.5},
        {"no rows", {}, 0},
        // 0.1 + 0.2 + ... + 1.0 over ten rows of one appliance each, and the last row counts.
        {"all ten rows", {{0.1, 1}, {0.2, 1}, {0.3, 1}, {0.4, 1}, {0.5, 1}, {0.6, 1}, {0.7, 1}, {0.8, 1}, {0.9, 1}, {10, 1}},
         14.5},
        {"a negative number takes away", {{3.5, 2}, {0.5, -1}}, 6.5},
        {"fractions of an appliance", {{0.7, 1.5}}, 1.05},
    };
    for (const FlowCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(RequiredFlow(c.rows), c.flow, 1e-12);
    }
    // 1e200 × 1e200 overflows a double within one product, and 1e308 + 1e308 overflows in the sum;
    // both must throw Error instead of giving infinity.
    const std::vector<ConsumerRow> products = {{1e200, 1e200}};
    const std::vector<ConsumerRow> sums = {{1e308, 1}, {1e308, 1}};
    EXPECT_THROW(RequiredFlow(products), Error);
    EXPECT_THROW(RequiredFlow(sums), Error);
}

// factor multiplies each table capacity; position is the expected 0-based place in the size list,
// where 9 is the out-of-range item.
struct PositionCase {
    const char* name;
    double length, flow, factor;
    int position;
};

TEST(GasPipeSizing, SizeListPositionIsTheSmallestCorrectedSize) {
    // Worked: at 70 m with factor 0.8, size 2 carries 20 × 0.8 = 16, which is short of 17, while 2
    // 1/2 carries 31.8 × 0.8 = 25.44, so the result is position 6.
    const PositionCase cases[] = {
        {"8.5 m3/h over 70 m: 1 1/2 carries 10.4", 70, 8.5, 1, 4},
        {"15 m3/h over 70 m: 2 carries 20", 70, 15, 1, 5},
        {"density 1: 2 carries 16, enough for 15", 70, 15, 0.8, 5},
        {"density 1: 17 needs 2 1/2 (25.44)", 70, 17, 0.8, 6},
        {"density 0.5: 1 1/2 carries 11.96, enough for 11.5", 70, 11.5, 1.15, 4},
        {"301 m: out of range", 301, 0.1, 1, 9},
        {"more than the largest size carries", 70, 116.2, 1, 9},
        {"nothing required: the smallest size", 70, 0, 1, 0},
    };
    // The capture collects run-log lines; every case above must finish without writing one.
    test::RunLogCapture log;
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // These positions are one less than GPSC's indices in the ModGas tests: 15 m³/h over 70 m
        // gives 6 there and 5 here, and "nothing suffices" gives 10 there and 9 here.
        EXPECT_EQ(SizeListPosition(c.length, c.flow, c.factor), c.position);
    }
    EXPECT_TRUE(log.lines().empty());
    // A corrected capacity beyond the double range fails the search: no item, one line.
    EXPECT_EQ(SizeListPosition(2, 1.7e308, 1e307), -1);
    // The expected line names GPSC and matches the one the ModGas tests expect on overflow: at 2 m
    // the first two capacities times 1e307 fall short of the flow and the third overflows.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "Error at function GPSC, i = 3 Description: Overflow");
}

struct CapacityCase {
    const char* name;
    double factor, length;
    const char* size;
    double capacity;
};

// The capacity for the length's class is multiplied by the factor. 75 m falls in the 70–80 class,
// so size 2 shows 18.8. Texts that are no size, the empty one included, show 0, and so do lengths
// beyond 300 m.
TEST(GasPipeSizing, ShownCapacityIsTheCorrectedTableCapacity) {
    const CapacityCase cases[] = {
        {"2 at 70 m", 1, 70, "2", 20},
        {"2 at 70 m, density 1", 0.8, 70, "2", 16},
        {"2 1/2 at 70 m, density 1", 0.8, 70, "2 1/2", 25.44},
        {"1 1/2 at 70 m", 1, 70, "1 1/2", 10.4},
        {"2 at 75 m", 1, 75, "2", 18.8},
        {"out of range", 1.15, 70, "Out of range", 0},
        {"no item chosen", 1, 70, "", 0},
        {"beyond the table", 1, 301, "2", 0},
    };
    for (const CapacityCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sides go through NumberText, so a product such as 31.8 × 0.8 is compared as it is
        // displayed, not to the last binary digit.
        EXPECT_EQ(NumberText(ShownCapacity(c.factor, c.length, c.size)), NumberText(c.capacity));
    }
    // At 2 m the largest size carries at least 801.9, and times 1e307 that leaves the double
    // range; here it must throw Error, whereas SizeListPosition logs and returns -1.
    EXPECT_THROW(ShownCapacity(1e307, 2, "4"), Error);
}

// Each row holds the texts as typed: the name, the consumption and the number.
struct ListCase {
    const char* name;
    std::vector<ConsumerRowText> rows;
    std::string list;
};

TEST(GasPipeSizing, ConsumerListNamesEveryRowWithANumber) {
    const ListCase cases[] = {
        {"no rows", {}, ""},
        {"rows left at 0 are left out", {{"Please select", "0", "0"}, {"Lighting", "0.1", "0"}}, ""},
        {"one row", {{"Quick Water Heater", "2.5", "2"}}, ", Quick Water Heater 2.5 m3/h- Quantity: 2"},
        {"texts as typed, the number read leniently",
         {{"Boiler", "4", "1 unit"}, {"Lighting", "0.1", "abc"}, {"Commercial Gas Cooker", "3.5x", " 0.5"}},
         ", Boiler 4 m3/h- Quantity: 1 unit, Commercial Gas Cooker 3.5x m3/h- Quantity:  0.5"},
        {"an empty number is 0", {{"Lighting", "0.1", ""}}, ""},
        {"a negative number counts", {{"Lighting", "", "-1"}}, ", Lighting  m3/h- Quantity: -1"},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each kept row adds ", name consumption m3/h- label: number" with the typed texts
        // unchanged. A row whose number reads as 0 is dropped. Reading is lenient: "1 unit" is
        // kept, "abc" and "" read as 0, and " 0.5" keeps its space in the output.
        EXPECT_EQ(ConsumerList(c.rows, "Quantity"), c.list);
    }
    // A number beyond the double range must throw Error instead of being read leniently.
    const std::vector<ConsumerRowText> overflowing = {{"Lighting", "0.1", "1e400"}};
    EXPECT_THROW(ConsumerList(overflowing, "Quantity"), Error);
}

}  // namespace
}  // namespace varkan
