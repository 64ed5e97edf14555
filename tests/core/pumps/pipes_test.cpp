/*
 * Checks the pump pipe-data tables that LoadPipeData fills: counts, a few worked cells, and each
 * column against sums added up by hand. It also checks that unwritten slots read as empty text or
 * zero, and that an index outside a table's capacity raises a subscript Error. Names come from the
 * text table in the language current at loading, while numbers do not depend on language. The
 * tables are global, so the fixture sets English and reloads before each test, then restores the
 * language found when the fixture was built.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/common/errors.h"
#include "core/common/numbers.h"
#include "core/common/texts.h"
#include "core/pumps/pipes.h"

namespace varkan {
namespace {

// Counts of written entries. The capacities are larger: 20 standards, 25 sizes, 18 surfaces, 200
// liquids and 30 fittings, as the index and empty-entry tests show.
constexpr int kStandards = 11;
constexpr int kSizes = 22;
// Sizes 19 to 22 have names, but every standard's diameter reads zero there; the empty-entry test
// skips only the 11 × 18 block.
constexpr int kSizesWithDiameters = 18;
constexpr int kSurfaces = 17;
constexpr int kLiquids = 146;
constexpr int kWaterPoints = 20;
constexpr int kFittings = 25;

class PipesTest : public ::testing::Test {
protected:
    // The language is set before loading because names are taken in the language current at load
    // time.
    void SetUp() override {
        CurrentLanguage = English;
        LoadPipeData();
    }
    // Restores the language that saved_ captured, so a test that switches languages does not leak
    // into the next test.
    void TearDown() override { CurrentLanguage = saved_; }

private:
    // Initialised when the fixture is constructed, which happens before SetUp, so it holds the
    // language from before the test.
    std::int16_t saved_ = CurrentLanguage;
};

// --- Worked cases -----------------------------------------------------------------------

TEST_F(PipesTest, CountsAndSingleEntries) {
    EXPECT_EQ(FluidCount, 146);
    EXPECT_EQ(FittingCount, 25);
    // Steel Schedule 40 (standard 1): 1/2 in. (size 4) is 15.748 mm; no 5/8 in. (5), no 14 in. (19).
    EXPECT_EQ(PipeSizeName(4), "1/2 in.-15");
    // The exact double comparison relies on the table holding this same decimal literal rather
    // than a computed value.
    EXPECT_EQ(PipeInnerDiameter(1, 4), 15.748);
    EXPECT_EQ(PipeSizeName(5), "5/8 in.-18");
    // A zero diameter marks a size that the standard does not list.
    EXPECT_EQ(PipeInnerDiameter(1, 5), 0.0);
    EXPECT_EQ(PipeSizeName(19), "14 in.-350");
    EXPECT_EQ(PipeInnerDiameter(1, 19), 0.0);
    // Fresh water: 1.13 cSt at 15.6 °C and 0.55 cSt at 54.4 °C, 1000 kg/m³ at both.
    EXPECT_EQ(FluidViscosity(1, 143), 1.13);
    EXPECT_EQ(FluidTemperature(1, 143), 15.6);
    EXPECT_EQ(FluidDensity(1, 143), 1000.0);
    EXPECT_EQ(FluidViscosity(2, 143), 0.55);
    EXPECT_EQ(FluidTemperature(2, 143), 54.4);
    EXPECT_EQ(FluidDensity(2, 143), 1000.0);
    // Sulphuric acid 20%: no data at all.
    for (int p = 1; p <= 2; ++p) {
        EXPECT_EQ(FluidViscosity(p, 134), 0.0);
        EXPECT_EQ(FluidTemperature(p, 134), 0.0);
    }
    // Methyl alcohol: second point at 0 °C.
    EXPECT_EQ(FluidViscosity(2, 11), 1.04);
    EXPECT_EQ(FluidTemperature(2, 11), 0.0);
    // Fitting 21 is named a swing check valve in backward flow in the spot check below. This
    // single K of 1E10 dominates the fitting sums: the other 24 entries add up to only 258.74.
    EXPECT_EQ(FittingK(21), 10000000000.0);
    EXPECT_EQ(FittingK(1), 0.3);
    EXPECT_EQ(FittingK(25), 0.5);
    // Water point i is at 5 × i °C: 1 → 5, 5 → 25, 20 → 100.
    EXPECT_EQ(WaterViscosityByTemp(1), 1.52);   // 5 °C
    EXPECT_EQ(WaterViscosityByTemp(5), 0.89);   // 25 °C
    EXPECT_EQ(WaterViscosityByTemp(20), 0.3);   // 100 °C
}

TEST_F(PipesTest, RoughnessIsHeldAsNumberText) {
    // Roughness is held as text. Both the exact text and its value after ReadStrict are checked,
    // so a change in formatting fails even when the number is equal.
    const struct { int surface; const char* text; double metres; } cases[] = {
        {1, "1.5E-06", 0.0000015},   // exponent form below 1E-4
        {2, "4.25E-06", 0.00000425},
        {7, "0.00015", 0.00015},     // galvanized steel, the pipe sizing window's default
        {12, "1.25E-05", 0.0000125},
        {17, "0.005", 0.005},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.surface);
        EXPECT_EQ(RoughnessValue(c.surface), c.text);
        EXPECT_EQ(ReadStrict(RoughnessValue(c.surface)), c.metres);
    }
    // Every written surface, not only the sampled ones, must parse as a number.
    for (int i = 1; i <= kSurfaces; ++i) EXPECT_TRUE(IsNumber(RoughnessValue(i))) << i;
}

// --- Transcription checks: sums added up by hand from the printed tables -----------------
// Per column, the sum of the entries and the sum of entry number × entry, so that a
// mistyped, missing or misplaced cell changes a sum. The tolerance is a quarter of the
// last printed decimal of the table.

struct Sums {
    // The plain sum of the entries in a column.
    double sum;
    // The sum of index × entry. Swapping entries 3 and 4 with values a and b keeps sum but shifts
    // this by b − a.
    double weighted;
};

template <class Entry>
Sums Add(int count, Entry entry) {
    // Accumulated in long double so that adding up to 146 values adds little rounding compared
    // with the tolerance.
    long double sum = 0, weighted = 0;
    for (int i = 1; i <= count; ++i) {
        const long double v = entry(i);
        sum += v;
        weighted += i * v;
    }
    return {static_cast<double>(sum), static_cast<double>(weighted)};
}

void ExpectSums(const Sums& actual, const Sums& printed, double tolerance) {
    EXPECT_NEAR(actual.sum, printed.sum, tolerance);
    EXPECT_NEAR(actual.weighted, printed.weighted, tolerance);
}

TEST_F(PipesTest, InsideDiametersMatchThePrintedColumnSums) {
    const Sums printed[kStandards] = {
        {1506.22, 21705.062},   {1477.4164, 21636.7614}, {262.89, 2510.13},   {763.3, 8885.0},
        {743.6, 8717.6},        {263.3, 2484.8},         {203.0, 2000.4},     {181.6, 1789.8},
        {1489.4306, 21397.2648}, {1502.9942, 21588.349}, {1482.9028, 21563.4062},
    };
    for (int t = 1; t <= kStandards; ++t) {
        SCOPED_TRACE(testing::Message() << "standard " << t);
        // t is captured by value so each lambda reads its own standard; sizes 19 to 22 add zeros
        // to both sums.
        ExpectSums(Add(kSizes, [t](int s) { return PipeInnerDiameter(t, s); }), printed[t - 1], 0.000025);
    }
}

TEST_F(PipesTest, SizeNamesMatchThePrintedCharacters) {
    // 214 characters whose byte values add up to 12615.
    int characters = 0, byteSum = 0;
    for (int s = 1; s <= kSizes; ++s) {
        // unsigned char keeps bytes above 127 positive in byteSum, where a signed char would
        // subtract them.
        for (unsigned char c : PipeSizeName(s)) {
            ++characters;
            byteSum += c;
        }
    }
    EXPECT_EQ(characters, 214);
    EXPECT_EQ(byteSum, 12615);
    EXPECT_EQ(PipeSizeName(1), "1/8 in.-6");
    // The spacing of these names is part of the expected text; one added or dropped blank changes
    // the count of 214.
    EXPECT_EQ(PipeSizeName(9), "1 1/2in.- 40");
    EXPECT_EQ(PipeSizeName(10), "2 in.- 50");
    EXPECT_EQ(PipeSizeName(17), "10 in.-250");
    EXPECT_EQ(PipeSizeName(22), "20 in.-500");
}

TEST_F(PipesTest, LiquidsMatchThePrintedColumnSums) {
    const struct {
        const char* column;
        // The viscosity, temperature and density grids are used as table(point, liquid), with two
        // points per liquid and a capacity of 200 liquids. A const reference reads the loaded grid
        // itself.
        const OneBasedGrid<double, 2, 200>& table;
        int point;
        Sums printed;
    } columns[] = {
        {"viscosity 1", FluidViscosity, 1, {33024008.0278, 4489639577.3686}},
        {"temperature 1", FluidTemperature, 1, {3920.7, 268370.6}},
        {"density 1", FluidDensity, 1, {87292.9, 6151513.0}},
        {"viscosity 2", FluidViscosity, 2, {13118.988, 1455526.926}},
        {"temperature 2", FluidTemperature, 2, {4161.5, 349876.8}},
        {"density 2", FluidDensity, 2, {55620.1, 4708659.3}},
    };
    for (const auto& c : columns) {
        SCOPED_TRACE(c.column);
        // c is captured by reference; the lambda is used only within this iteration.
        ExpectSums(Add(kLiquids, [&c](int i) { return c.table(c.point, i); }), c.printed, 0.000025);
    }
}

TEST_F(PipesTest, RoughnessWaterAndFittingsMatchThePrintedSums) {
    {
        SCOPED_TRACE("roughness");
        // Summed after ReadStrict, so this checks the numeric values that the text form stands
        // for.
        ExpectSums(Add(kSurfaces, [](int i) { return ReadStrict(RoughnessValue(i)); }), {0.01547525, 0.202698},
                   2.5e-9);
    }
    {
        SCOPED_TRACE("water viscosity");
        ExpectSums(Add(kWaterPoints, [](int i) { return WaterViscosityByTemp(i); }), {13.11, 100.62}, 0.0025);
    }
    {
        SCOPED_TRACE("fitting K");
        // The weighted sum is 21 × 1E10 = 210000000000 from fitting 21, plus 5828.06 from the
        // rest.
        ExpectSums(Add(kFittings, [](int i) { return FittingK(i); }), {10000000258.74, 210000005828.06}, 0.0025);
    }
}

// --- Capacity, unwritten entries and indexes -------------------------------------------

TEST_F(PipesTest, EntriesNotWrittenReadAsEmptyOrZero) {
    // Surface slot 18 exists but is not written, while 19 is out of range.
    EXPECT_EQ(RoughnessName(18), "");
    EXPECT_EQ(RoughnessValue(18), "");
    for (int t = 12; t <= 20; ++t) EXPECT_EQ(PipeMaterialName(t), "") << t;
    for (int s = 23; s <= 25; ++s) EXPECT_EQ(PipeSizeName(s), "") << s;
    for (int t = 1; t <= 20; ++t) {
        for (int s = 1; s <= 25; ++s) {
            // Only the written 11 × 18 block is skipped; every other cell up to 20 × 25 must be
            // zero.
            if (t <= kStandards && s <= kSizesWithDiameters) continue;
            EXPECT_EQ(PipeInnerDiameter(t, s), 0.0) << t << ", " << s;
        }
    }
    for (int i = kLiquids + 1; i <= 200; ++i) {
        EXPECT_EQ(FluidName(i), "") << i;
        for (int p = 1; p <= 2; ++p) {
            EXPECT_EQ(FluidViscosity(p, i), 0.0);
            EXPECT_EQ(FluidTemperature(p, i), 0.0);
            EXPECT_EQ(FluidDensity(p, i), 0.0);
        }
    }
    for (int i = kFittings + 1; i <= 30; ++i) {
        EXPECT_EQ(FittingName(i), "") << i;
        EXPECT_EQ(FittingK(i), 0.0) << i;
    }
}

// A plain function pointer accepts the captureless lambdas below. A call that returns normally is
// a failure, and an exception other than Error propagates out of the test.
void ExpectSubscriptError(const char* what, void (*read)()) {
    SCOPED_TRACE(what);
    try {
        read();
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.code(), ErrorCode::SubscriptOutOfRange);
        // Both the error code and the exact message are part of the expected behaviour.
        EXPECT_STREQ(e.what(), "Subscript out of range");
    }
}

TEST_F(PipesTest, IndexesOutsideTheCapacityAreSubscriptErrors) {
    // Index 0 is what a list at "Please select" passes.
    ExpectSubscriptError("roughness 0", [] { (void)RoughnessValue(0); });
    ExpectSubscriptError("roughness 19", [] { (void)RoughnessName(19); });
    ExpectSubscriptError("material 0", [] { (void)PipeMaterialName(0); });
    ExpectSubscriptError("material 21", [] { (void)PipeMaterialName(21); });
    ExpectSubscriptError("size 26", [] { (void)PipeSizeName(26); });
    // Each index of the diameter grid is bounded on its own: a standard of 0 or 21, or a size of 0
    // or 26.
    ExpectSubscriptError("diameter (0, 4)", [] { (void)PipeInnerDiameter(0, 4); });
    ExpectSubscriptError("diameter (1, 0)", [] { (void)PipeInnerDiameter(1, 0); });
    ExpectSubscriptError("diameter (21, 1)", [] { (void)PipeInnerDiameter(21, 1); });
    ExpectSubscriptError("diameter (1, 26)", [] { (void)PipeInnerDiameter(1, 26); });
    ExpectSubscriptError("liquid 0", [] { (void)FluidName(0); });
    ExpectSubscriptError("liquid 201", [] { (void)FluidName(201); });
    ExpectSubscriptError("viscosity point 0", [] { (void)FluidViscosity(0, 143); });
    // Each liquid has only points 1 and 2.
    ExpectSubscriptError("temperature point 3", [] { (void)FluidTemperature(3, 1); });
    ExpectSubscriptError("density liquid 0", [] { (void)FluidDensity(1, 0); });
    ExpectSubscriptError("water 0", [] { (void)WaterViscosityByTemp(0); });
    ExpectSubscriptError("water 21", [] { (void)WaterViscosityByTemp(21); });
    ExpectSubscriptError("fitting 0", [] { (void)FittingK(0); });
    ExpectSubscriptError("fitting 31", [] { (void)FittingName(31); });
}

// --- Names and languages ----------------------------------------------------------------

// Every name of entry i is text firstText + 4 (i - 1) in the language current at loading.
void ExpectNamesIn(int language) {
    SCOPED_TRACE(testing::Message() << "language " << language);
    // Entry 1 gives text 815. Likewise material 1 → 883, liquid 143 → 1603 and fitting 21 → 1715,
    // matching the spot-check table below.
    for (int i = 1; i <= kSurfaces; ++i) EXPECT_EQ(RoughnessName(i), Text(811 + 4 * i, language)) << i;
    for (int i = 1; i <= kStandards; ++i) EXPECT_EQ(PipeMaterialName(i), Text(879 + 4 * i, language)) << i;
    for (int i = 1; i <= kLiquids; ++i) EXPECT_EQ(FluidName(i), Text(1031 + 4 * i, language)) << i;
    for (int i = 1; i <= kFittings; ++i) EXPECT_EQ(FittingName(i), Text(1631 + 4 * i, language)) << i;
}

// Collects every numeric cell and number text within capacity, so equality compares whole tables
// at once.
struct Numbers {
    std::vector<double> values;
    std::vector<std::string> texts;
    // The defaulted comparison compares the vectors element by element with exact double equality,
    // so any changed bit fails.
    bool operator==(const Numbers&) const = default;
};

Numbers AllNumbers() {
    Numbers n;
    // Unwritten slots such as surface 18 and sizes 23 to 25 are included, so a reload that wrote
    // into them would also show.
    for (int i = 1; i <= 18; ++i) n.texts.push_back(RoughnessValue(i));
    for (int s = 1; s <= 25; ++s) n.texts.push_back(PipeSizeName(s));
    for (int t = 1; t <= 20; ++t)
        for (int s = 1; s <= 25; ++s) n.values.push_back(PipeInnerDiameter(t, s));
    for (int i = 1; i <= 200; ++i) {
        for (int p = 1; p <= 2; ++p) {
            n.values.push_back(FluidViscosity(p, i));
            n.values.push_back(FluidTemperature(p, i));
            n.values.push_back(FluidDensity(p, i));
        }
    }
    for (int i = 1; i <= 20; ++i) n.values.push_back(WaterViscosityByTemp(i));
    for (int i = 1; i <= 30; ++i) n.values.push_back(FittingK(i));
    // The counts are stored as doubles next to the cells so that a change in either is caught.
    n.values.push_back(FluidCount);
    n.values.push_back(FittingCount);
    return n;
}

TEST_F(PipesTest, ReloadingAfterALanguageChangeChangesTheNamesOnly) {
    const Numbers english = AllNumbers();
    ExpectNamesIn(English);
    // The loop ends on English, so the reload on the next-but-one line after it runs in English
    // again.
    for (int language : {French, Persian, English}) {
        CurrentLanguage = static_cast<std::int16_t>(language);
        LoadPipeData();
        ExpectNamesIn(language);
        // Numbers must be identical after each reload, whatever the language.
        EXPECT_TRUE(AllNumbers() == english) << "numbers changed with language " << language;
    }
    LoadPipeData();  // again in the same language: nothing changes
    ExpectNamesIn(English);
    EXPECT_TRUE(AllNumbers() == english);
}

TEST_F(PipesTest, NamesStayUntilTheNextLoad) {
    // TearDown restores the language afterwards; the tables are not reloaded here.
    CurrentLanguage = French;
    ExpectNamesIn(English);  // a language change alone does not touch the tables
}

// English wordings of a few names. The text table is filled elsewhere; an entry not yet in
// it is reported as skipped rather than compared with an empty text.
TEST_F(PipesTest, EnglishNamesSpotCheck) {
    // The name is read through a function so that it is only called after the text number is known
    // to exist.
    const struct { int text; std::string (*name)(); const char* english; } cases[] = {
        {815, [] { return RoughnessName(1); }, "Copper, Lead, Brass, Aluminum (new)"},
        {839, [] { return RoughnessName(7); }, "Galvanized steel"},
        {883, [] { return PipeMaterialName(1); }, "Steel pipes, ANSI Schedule 40"},
        {923, [] { return PipeMaterialName(11); }, "Seamless Copper Tube Type M (C) ASTM B 88"},
        {1603, [] { return FluidName(143); }, "Water, fresh"},
        {1567, [] { return FluidName(134); }, "Sulphuric acid 20%"},
        {1715, [] { return FittingName(21); }, "Swing check valve, backward flow"},
        {1731, [] { return FittingName(25); }, "Pipe entrance or exit"},
    };
    int missing = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Texts missing from the text table are counted rather than compared against an empty
        // name.
        if (!IsTextNumber(c.text)) {
            ++missing;
            continue;
        }
        EXPECT_EQ(c.name(), c.english);
    }
    // Comparisons made before the skip are still recorded; the skip only reports how many names
    // could not be checked.
    if (missing > 0) GTEST_SKIP() << missing << " of the names are not in the text table yet";
}

}  // namespace
}  // namespace varkan
