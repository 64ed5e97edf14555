// The pipeline head-loss calculation and the choices it offers from the Pipes tables.
// Expected figures are worked by hand; friction factors are the Colebrook root
// (1/√f = −2 log10(ε/3.72D + 2.51/(Re √f)), iterated to convergence), which the hydraulics
// module's bracketing search finds to within 0.0000122.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/common/errors.h"
#include "core/common/texts.h"
#include "core/pumps/pipeline.h"
#include "core/pumps/pipes.h"
#include "support/language_scope.h"
#include "support/run_log_capture.h"

namespace varkan {
namespace {

using Strings = std::vector<std::string>;

// Each test starts with the pipe tables loaded, English texts, and a capture of the run log; the
// log is checked empty after the worked pipelines and holding two lines after the zero-viscosity
// case.
class PipelineTest : public ::testing::Test {
protected:
    // The tables must be loaded before any call that reads liquids, fittings or roughness names;
    // after a language change they are loaded again, so fitting names follow the language.
    void SetUp() override { LoadPipeData(); }
    test::LanguageScope language_{English};
    // Gathers run-log lines, because some faults are logged and the calculation goes on instead of
    // throwing.
    test::RunLogCapture log_;
};

// Each conversion rounds to four decimals, so exact equality holds: 30.47 m x 3.281 = 99.97207 ft
// gives 99.9721; 1 L/s is 15.873015 gpm, giving 15.873.
TEST_F(PipelineTest, UnitPairsRoundToFourDecimals) {
    const struct {
        const char* name;
        double (*convert)(double);
        double in, out;
    } cases[] = {
        {"30.47 m -> 99.97207 ft", Pipeline::FeetFromMetres, 30.47, 99.9721},
        {"100 ft -> 30.47 m (0.3047 m per ft)", Pipeline::MetresFromFeet, 100, 30.47},
        {"1 L/s -> 15.873015 gpm", Pipeline::GpmFromLitresPerSecond, 1, 15.873},
        {"2 L/s -> 31.746031 gpm", Pipeline::GpmFromLitresPerSecond, 2, 31.746},
        {"15.87 gpm -> 0.99981 L/s", Pipeline::LitresPerSecondFromGpm, 15.87, 0.9998},
        {"negative feet", Pipeline::MetresFromFeet, -10, -3.047},
        // 0.5 x 0.063 = 0.0315 exactly: nothing to round; 0.00125 x 0.063 = 0.00007875 -> 0.0001.
        {"tiny flow", Pipeline::LitresPerSecondFromGpm, 0.00125, 0.0001},
    };
    for (const auto& c : cases) EXPECT_EQ(c.convert(c.in), c.out) << c.name;
    // 1e308 x 3.281 and 1.2e307 x 15.87 both pass the double range, and each must raise Error
    // instead of returning infinity.
    EXPECT_THROW(Pipeline::FeetFromMetres(1e308), Error);
    EXPECT_THROW(Pipeline::GpmFromLitresPerSecond(1.2e307), Error);
}

TEST_F(PipelineTest, EachStandardImpliesItsSurface) {
    // 1 steel Sch. 40, 4 and 5 steel DIN -> galvanized (7); 9 ... 11 copper -> copper (1);
    // PVC, PEX and PP-R -> plastic (2); positions outside the table imply nothing.
    const int expected[] = {0, 7, 2, 2, 7, 7, 2, 2, 2, 1, 1, 1, 0};
    // expected is indexed by table position, with 0 and 12 outside the standards and implying no
    // surface.
    for (int p = 0; p <= 12; ++p) EXPECT_EQ(Pipeline::SurfaceOfStandard(p), expected[p]) << "standard " << p;
    EXPECT_EQ(Pipeline::SurfaceOfStandard(-1), 0);
    // Surface code 7 is the one named Galvanized steel, linking the numbers above to the roughness
    // table.
    EXPECT_EQ(RoughnessName(7), "Galvanized steel");
}

TEST_F(PipelineTest, TemperatureChoicesOfALiquid) {
    Strings water;
    // The water table runs from 5 to 100 °C in steps of 5, 20 points; position 5 is 25 °C and
    // position 20 is 100 °C, as the viscosity cases use.
    for (int t = 5; t <= 100; t += 5) water.push_back(std::to_string(t));
    const struct {
        const char* name;
        int liquid;
        Strings choices;
        int chosen;
    } cases[] = {
        {"fresh water: the water table", 143, water, 5},
        {"methyl alcohol: second point at 0 °C is not offered", 11, {"15"}, 1},
        {"butane: second point at 0 °C is not offered", 34, {"-1.1"}, 1},
        {"ethyl alcohol: two points", 10, {"20", "37.8"}, 1},
        {"sulphuric acid 20%: no data, one 0", 134, {"0"}, 1},
        {"benzene: first point at 0 °C", 31, {"0", "20"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Pipeline::TemperatureChoices(c.liquid), c.choices);
        // Water defaults to position 5, 25 °C; every other liquid here defaults to its first
        // offered point.
        EXPECT_EQ(Pipeline::DefaultTemperature(c.liquid), c.chosen);
    }
    // Liquid numbers 0 and 201 lie outside the table and must raise Error.
    EXPECT_THROW(Pipeline::TemperatureChoices(0), Error);
    EXPECT_THROW(Pipeline::TemperatureChoices(201), Error);
}

TEST_F(PipelineTest, ViscosityAndDensityAtAChosenPoint) {
    const struct {
        const char* name;
        int liquid, position;
        double viscosity, density;
    } cases[] = {
        {"water at 25 °C", 143, 5, 0.89, 1000},
        {"water at 100 °C", 143, 20, 0.3, 1000},
        {"ethyl alcohol at 37.8 °C", 10, 2, 1.2, 785.1},
        {"chloroform: no density at point 2", 43, 2, 0.35, 0},
        {"heptane: density only at point 2", 88, 1, 0.928, 0},
        {"heptane point 2", 88, 2, 0.511, 679.5},
        {"glucose: the density changes", 87, 2, 1650, 1350},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Table values come back as stored, so exact equality holds; a density of 0 marks a point
        // without density data.
        EXPECT_EQ(Pipeline::ViscosityAt(c.liquid, c.position), c.viscosity);
        EXPECT_EQ(Pipeline::DensityAt(c.liquid, c.position), c.density);
    }
    // "Please select" (position 0) and positions beyond the tables are index errors.
    for (auto [liquid, position] : {std::pair{10, 0}, {10, 3}, {143, 0}, {143, 21}, {0, 1}}) {
        // Position 0 is the prompt, and 3 for ethyl alcohol or 21 for water is past the last
        // point, so both lookups must throw.
        EXPECT_THROW(Pipeline::ViscosityAt(liquid, position), Error) << liquid << "," << position;
        EXPECT_THROW(Pipeline::DensityAt(liquid, position), Error) << liquid << "," << position;
    }
}

TEST_F(PipelineTest, FittingsListHoldsAHundredEntries) {
    Pipeline::FittingsList list;
    // Fills the list to kCapacity with fitting codes cycling through 1 to 25.
    for (int i = 0; i < Pipeline::FittingsList::kCapacity; ++i) list.Add({static_cast<std::int16_t>(i % 25 + 1), 1});
    try {
        // The 101st entry must be refused with SubscriptOutOfRange, leaving the 100 entries in
        // place.
        list.Add({1, 1});
        ADD_FAILURE() << "the 101st entry was accepted";
    } catch (const Error& e) {
        EXPECT_EQ(e.code(), ErrorCode::SubscriptOutOfRange);
    }
    EXPECT_EQ(list.entries().size(), 100u);

    list.Clear();
    for (std::int16_t f : {14, 1, 25}) list.Add({f, f});
    // Remove takes a zero-based position: removing 1 drops fitting 1 and shifts 25 down, so
    // entries()[1] is 25 and only positions 0 and 1 remain valid.
    list.Remove(1);
    ASSERT_EQ(list.entries().size(), 2u);
    EXPECT_EQ(list.entries()[1].fitting, 25);
    for (int bad : {-1, 2}) EXPECT_THROW(list.Remove(bad), Error);
    // The line is the fitting name, " - ", the count, two spaces and the word for pieces.
    EXPECT_EQ(Pipeline::FittingLine({14, 2}), "Globe valve, fully open - 2  pieces");
    language_.set(French);
    // Reloaded after the switch so that fitting names come in French; the expected line is built
    // from FittingName and Text(1019), not from a typed string.
    LoadPipeData();
    EXPECT_EQ(Pipeline::FittingLine({14, 2}), FittingName(14) + " - 2  " + Text(1019));
}

TEST_F(PipelineTest, RegimeBoundaries) {
    const struct {
        double reynolds;
        Pipeline::Regime regime;
    } cases[] = {{0, Pipeline::Regime::Laminar},        {2099.9, Pipeline::Regime::Laminar},
                 {2100, Pipeline::Regime::Transition},  {3999.9, Pipeline::Regime::Transition},
                 {4000, Pipeline::Regime::Turbulent},   {1e9, Pipeline::Regime::Turbulent}};
    // Laminar below 2100, transition from 2100 up to 4000, turbulent from 4000 on.
    for (const auto& c : cases) EXPECT_EQ(Pipeline::RegimeOf(c.reynolds), c.regime) << c.reynolds;
    EXPECT_EQ(Text(Pipeline::RegimeText(Pipeline::Regime::Laminar)), "Laminar");
    EXPECT_EQ(Text(Pipeline::RegimeText(Pipeline::Regime::Transition)), "Transition");
    EXPECT_EQ(Text(Pipeline::RegimeText(Pipeline::Regime::Turbulent)), "Turbulent");
}

// Slightly wider than the 0.0000122 the bracketing search is known to reach, so the Colebrook root
// from the header can be compared directly.
constexpr double kSearchTolerance = 0.0000125;

// Inputs are the texts as typed (flow in L/s, diameter in mm, viscosity, roughness, length in m,
// fittings); results are velocity, Reynolds number, friction, pipe, fitting and total head loss in
// metres and feet, and regime.
struct PipeCase {
    const char* name;
    Pipeline::Inputs in;
    Pipeline::Results out;
};

TEST_F(PipelineTest, WorkedPipelines) {
    using R = Pipeline::Regime;
    const PipeCase cases[] = {
        // 2 in. DIN 2440 (53 mm), galvanized, water at 25 °C, 1 L/s over 30.47 m:
        // V = 1274/53² = 0.45354 -> 0.4535; Re = 0.4535 x 0.053 / 0.89e-6 = 27006.18;
        // f = 0.029997; h = f L V²/(2gD) = 0.1808 m; 0.181 x 3.281 = 0.593861 ft.
        {"opening values", {"1", "53", "0.89", "0.00015", "30.47", {}},
         {0.4535, 27006.2, 0.029997, 0.181, 0, 0.181, 0.594, R::Turbulent}},
        // Two globe valves (K = 10): 2 x 10 x 0.4535² / 19.62 = 0.209646 -> 0.2096;
        // total 0.3906 -> 0.391 m (half-even not reached); 0.391 x 3.281 = 1.282871 ft.
        {"two globe valves", {"1", "53", "0.89", "0.00015", "30.47", {{14, 2}}},
         {0.4535, 27006.2, 0.029997, 0.181, 0.2096, 0.391, 1.283, R::Turbulent}},
        // V = 12.74/2809 = 0.0045354 -> 0.0045; Re = 267.98 -> 268; f = 64/268 = 0.238806;
        // h = 0.238806 x 0.0045² / (0.053 x 19.62) x 30.47 = 0.000142 -> 0.
        {"laminar", {"0.01", "53", "0.89", "0.00015", "30.47", {}},
         {0.0045, 268, 0.238806, 0, 0, 0, 0, R::Laminar}},
        // ν chosen so that Re = 0.4535 x 0.053 / ν rounds to 2100.0 and to 4000.0.
        {"Re 2100", {"1", "53", "11.4454", "0.00015", "0", {}},
         {0.4535, 2100, 0, 0, 0, 0, 0, R::Transition}},
        {"Re 4000", {"1", "53", "6.0089", "0.00015", "0", {}},
         {0.4535, 4000, 0, 0, 0, 0, 0, R::Turbulent}},
        // Readings are strict but allow blanks around the number.
        {"blanks around numbers", {" 1 ", " 53", "0.89 ", "0.00015", "30.47", {}},
         {0.4535, 27006.2, 0.029997, 0.181, 0, 0.181, 0.594, R::Turbulent}},
    };
    for (const PipeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Pipeline::Results r = Pipeline::Calculate(c.in);
        EXPECT_EQ(r.velocity, c.out.velocity);
        EXPECT_EQ(r.reynolds, c.out.reynolds);
        // A length of "0" marks the boundary cases, whose friction and head losses are not worked
        // by hand; the fittings loss is still checked, since it does not depend on the length.
        if (c.in.lengthM != "0") {  // the boundary cases check the Reynolds number only
            // The friction factor comes from a search, so it is checked within the search
            // tolerance; every other figure is rounded and must match exactly.
            EXPECT_NEAR(r.friction, c.out.friction, kSearchTolerance);
            EXPECT_EQ(r.pipeHeadLoss, c.out.pipeHeadLoss);
        }
        EXPECT_EQ(r.fittingsHeadLoss, c.out.fittingsHeadLoss);
        if (c.in.lengthM != "0") {
            EXPECT_EQ(r.totalMetres, c.out.totalMetres);
            EXPECT_EQ(r.totalFeet, c.out.totalFeet);
        }
        EXPECT_EQ(r.regime, c.out.regime);
    }
    // None of the worked pipelines may log anything.
    EXPECT_TRUE(log_.lines().empty());
}

// A viscosity of 0 makes the Reynolds number divide by zero; this is logged, not thrown, and the
// rest runs with Re = 0.
TEST_F(PipelineTest, ZeroViscosityLogsAndGoesOnWithoutFriction) {
    const Pipeline::Results r = Pipeline::Calculate({"1", "53", "0", "0.00015", "30.47", {{14, 2}}});
    EXPECT_EQ(log_.lines(), (Strings{"Error at Reynold function", "Error:  : Division by zero"}));
    EXPECT_EQ(r.reynolds, 0);
    EXPECT_EQ(r.friction, 0);
    EXPECT_EQ(r.pipeHeadLoss, 0);
    // The fittings loss needs only the velocity and K, so it keeps its worked value, 2 x 10 x
    // 0.4535² / 19.62 = 0.2096.
    EXPECT_EQ(r.fittingsHeadLoss, 0.2096);
    // Re = 0 falls below 2100, so the regime is laminar.
    EXPECT_EQ(r.regime, Pipeline::Regime::Laminar);
}

// Each failure is checked by its error code, telling a reading error (TypeMismatch) apart from a
// division by zero or an overflow in the arithmetic.
TEST_F(PipelineTest, UnreadableOrImpossibleInputsFailWithTheirError) {
    const struct {
        const char* name;
        Pipeline::Inputs in;
        ErrorCode error;
    } cases[] = {
        {"zero diameter", {"1", "0", "0.89", "0.00015", "30.47", {}}, ErrorCode::DivisionByZero},
        {"empty diameter", {"1", "", "0.89", "0.00015", "30.47", {}}, ErrorCode::TypeMismatch},
        {"letters in the flow", {"abc", "53", "0.89", "0.00015", "30.47", {}}, ErrorCode::TypeMismatch},
        {"decimal comma in the viscosity", {"1", "53", "0,89", "0.00015", "30.47", {}}, ErrorCode::TypeMismatch},
        {"empty roughness", {"1", "53", "0.89", "", "30.47", {}}, ErrorCode::TypeMismatch},
        {"empty length", {"1", "53", "0.89", "0.00015", "", {}}, ErrorCode::TypeMismatch},
        {"flow beyond the double range", {"1e400", "53", "0.89", "0.00015", "30.47", {}}, ErrorCode::Overflow},
        {"flow overflowing when scaled", {"1e306", "53", "0.89", "0.00015", "30.47", {}}, ErrorCode::Overflow},
        {"velocity overflowing", {"1e300", "1e-10", "0.89", "0.00015", "30.47", {}}, ErrorCode::Overflow},
        {"a huge count of backward check valves", {"1e150", "53", "0.89", "0.00015", "1", {{21, 30000}}},
         ErrorCode::Overflow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            Pipeline::Calculate(c.in);
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            // The message is printed only when the code differs, to show which error was raised
            // instead.
            EXPECT_EQ(e.code(), c.error) << e.what();
        }
    }
}

}  // namespace
}  // namespace varkan
