// The help pages shipped with the program: every page exists in the three languages, each
// help address finds its page, and each page's worked example states what the calculation
// gives for the example's inputs. The figures are read out of the page's marked-up example
// (data-in / data-out attributes), so a page and the calculation cannot drift apart.
#include "core/help/help_pages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "core/common/numbers.h"
#include "core/common/texts.h"
#include "core/duct/duct_design.h"
#include "core/duct/duct_units.h"
#include "core/duct/ducting.h"
#include "core/gas/gas_pipe_sizing.h"
#include "core/gas/modgas.h"
#include "core/parser/expression_parser.h"
#include "core/pumps/pipeline.h"
#include "core/pumps/pipes.h"
#include "core/pumps/pump_head.h"
#include "core/water/gutter.h"
#include "core/water/hot_water.h"
#include "core/water/jacuzzi.h"
#include "core/water/pipe_sizing.h"
#include "core/water/pump_tank.h"

namespace varkan {
namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

// What a calculation gives: numbers, and words (a size name) compared as they are written.
struct Outcome {
    // The transparent comparator std::less<> lets these maps be searched with a string_view or a
    // literal without building a std::string.
    std::map<std::string, double, std::less<>> numbers;
    Texts words;
};

struct Example {
    // Figures as the page writes them, keyed by their data-in or data-out name; nothing is parsed
    // until a calculation asks for it.
    Texts in;
    Texts out;
};

std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as stored. A file that cannot be opened yields an empty text,
    // which the right-to-left test asserts against.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::filesystem::path PagePath(int language, std::string_view page) {
    // The page's relative path adds the language folder under VARKAN_HELP_DIR, as in
    // "fa/gutter.html".
    return std::filesystem::path(VARKAN_HELP_DIR) / HelpPages::Page{language, page}.RelativePath();
}

// <td data-in="name">text</td> and <span data-out="name">text</span>: the marked-up figures.
Example ReadExample(const std::string& html) {
    // Group 1 picks the side, group 2 the name, and group 3 the text up to the next '<'. [^>]*
    // skips any other attributes before the tag closes, so a figure's text cannot itself contain
    // markup. The regex is static, so it is compiled once.
    static const std::regex kMark(R"re(data-(in|out)="([a-z0-9_]+)"[^>]*>([^<]*)<)re");
    Example example;
    for (std::sregex_iterator it(html.begin(), html.end(), kMark), end; it != end; ++it) {
        Texts& side = (*it)[1] == "in" ? example.in : example.out;
        // emplace keeps the first text and reports false for a repeat, so a name marked twice on
        // one side fails instead of silently taking one value.
        EXPECT_TRUE(side.emplace((*it)[2], (*it)[3]).second) << "figure marked twice: " << (*it)[2];
    }
    return example;
}

double Number(const Texts& in, const std::string& name) {
    const auto it = in.find(name);
    // A missing input throws with its name, failing the whole example instead of reading a
    // default.
    if (it == in.end()) throw std::runtime_error("the example has no input " + name);
    return ReadStrict(it->second);
}

// Half a unit of the last digit a stated figure shows: "0.0821" → 0.00005, "1.5E-05" → 5E-07.
double HalfLastDigit(const std::string& stated) {
    // Worked: "1.5E-05" splits into mantissa "1.5", with one decimal, and exponent -5, giving 0.5
    // × 10^(-6) = 5E-07; "120" has no point and no exponent, giving 0.5.
    const std::size_t e = stated.find_first_of("eE");
    const std::string mantissa = stated.substr(0, e);
    const std::size_t point = mantissa.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    const int exponent = e == std::string::npos ? 0 : std::stoi(stated.substr(e + 1));
    return 0.5 * std::pow(10.0, exponent - decimals);
}

// Rows fN_<field> for N = 1, 2, ... as long as the example has them.
void ForEachRow(const Texts& in, const std::string& first, const std::function<void(const std::string&)>& row) {
    // Rows are probed from f1 upward and stop at the first missing number, so a gap ends the list;
    // the callback receives a prefix such as "f2_".
    for (int n = 1; in.contains("f" + std::to_string(n) + "_" + first); ++n) row("f" + std::to_string(n) + "_");
}

Outcome DuctDesignExample(const Texts& in) {
    const double height = Number(in, "height_mm"), width = Number(in, "width_mm");
    DuctDesign::Inputs inputs;
    // The equivalent diameter feeds the calculation. Inches and feet are rounded half-even to 3
    // and 2 decimals before Calculate, so the results follow from those rounded figures. Each
    // .value() below throws if that result is absent.
    inputs.diameterMm = Ducting::eqdiameter(height, width);
    inputs.diameterIn = RoundHalfEven(DuctUnits::InchesFromMillimetres(inputs.diameterMm), 3);
    inputs.flowCfm = Number(in, "flow_cfm");
    inputs.lengthM = Number(in, "length_m");
    inputs.lengthFt = RoundHalfEven(DuctUnits::FeetFromMetres(inputs.lengthM), 2);
    DuctDesign::Results r;
    DuctDesign::Calculate(inputs, r);
    return {{{"eq_mm", inputs.diameterMm},
             {"hyd_mm", Ducting::hyddiameter(height, width)},
             {"eq_in", inputs.diameterIn},
             {"vent_gauge", r.ventGauge.value()},
             {"exhaust_gauge", r.exhaustGauge.value()},
             {"friction_inwg", r.frictionInWgPer100Ft.value()},
             {"friction_pa", r.frictionPaPerM.value()},
             {"loss_pa", r.lossPa.value()},
             {"velocity_fpm", r.velocityFpm.value()},
             {"velocity_ms", r.velocityMs.value()},
             {"vp_inwg", r.velocityPressureInWg.value()},
             {"vp_pa", r.velocityPressurePa.value()}},
            {}};
}

Outcome HotWaterExample(const Texts& in) {
    const int building = static_cast<int>(Number(in, "building"));
    std::vector<HotWater::FixtureRow> rows;
    Outcome outcome;
    ForEachRow(in, "kind", [&](const std::string& f) {
        // The fixture kind and the building together pick the demand per fixture, and each row's
        // demand is also a stated figure, fN_gph.
        const double demand = HotWater::HotWaterDemandTable(static_cast<int>(Number(in, f + "kind")), building);
        rows.push_back({demand, Number(in, f + "count")});
        outcome.numbers[f + "gph"] = demand;
    });
    // FactorsOf must give factors for the building; .value() throws otherwise.
    const HotWater::Results r = HotWater::Calculate(rows, HotWater::FactorsOf(building).value());
    outcome.numbers.insert({{"possible", r.possibleMaximum},
                            {"probable", r.probableMaximum},
                            {"storage", r.storageVolume},
                            {"power", r.heatingPower}});
    return outcome;
}

Outcome PipeSizingExample(const Texts& in) {
    std::vector<PipeSizing::FixtureCount> rows;
    ForEachRow(in, "kind", [&](const std::string& f) {
        const int kind = static_cast<int>(Number(in, f + "kind"));
        // Kinds are 1-based into kStandardFixtures, and at throws for a kind outside the list.
        rows.push_back({PipeSizing::kStandardFixtures.at(kind - 1).units, Number(in, f + "count")});
    });
    const double units = PipeSizing::SumFixtureUnits(rows).total;
    // Any nonzero flush_valves figure counts as true.
    const PipeSizing::Demand demand = PipeSizing::PeakDemand(units, Number(in, "flush_valves") != 0);
    const PipeSizing::Sizing s = PipeSizing::SizePipe(demand.litresPerSecond, static_cast<int>(Number(in, "pipe_type")),
                                                      Number(in, "roughness"), Number(in, "design_loss"));
    const PipeSizing::Evaluation e = s.shown.value();
    // The size is compared as words, by its name text; everything else is compared as a number.
    return {{{"total_units", units},
             {"gpm", demand.gpm},
             {"lps", demand.litresPerSecond},
             {"diameter", s.diameter},
             {"velocity", e.velocity},
             {"reynolds", e.reynolds},
             {"friction", e.friction},
             {"head_loss", e.headLoss}},
            {{"size", PipeSizeName(s.size)}}};
}

Outcome PumpTankExample(const Texts& in) {
    // The same fixture pressure, length and elevation feed both the piping loss and the tank
    // inputs below.
    const double loss = PumpTank::PipingPressureLoss({Number(in, "city_psi"), Number(in, "fixture_psi"), Number(in, "meter_psi"),
                                                      Number(in, "elevation_ft"), Number(in, "length_ft")});
    PumpTank::TankInputs tank;
    tank.people = Number(in, "people");
    tank.consumption = Number(in, "consumption");
    tank.pumpHours = Number(in, "pump_hours");
    tank.designLoss = Number(in, "design_loss");
    tank.fixturePressure = Number(in, "fixture_psi");
    tank.pipingLengthFt = Number(in, "length_ft");
    tank.elevationFt = Number(in, "elevation_ft");
    const PumpTank::StorageAndHead head = PumpTank::MainTankAndHead(tank);
    const PumpTank::Flows flows = PumpTank::PumpFlows(tank, true);
    return {{{"piping_loss", loss},
             {"main_tank", head.mainTankLitres},
             {"head_ft", head.headFt},
             {"head_m", head.headM},
             {"pump_gpm", flows.pumpGpm},
             {"expansion", flows.expansionGallons},
             {"interim", flows.interimGallons}},
            {}};
}

Outcome GasPipeExample(const Texts& in) {
    std::vector<GasPipe::ConsumerRow> rows;
    ForEachRow(in, "flow", [&](const std::string& f) { rows.push_back({Number(in, f + "flow"), Number(in, f + "count")}); });
    int density = -1;
    for (int i = 0; i < GasPipe::kDensityCount; ++i)
        if (in.at("density") == GasPipe::kDensities[i].text) density = i;
    const double factor = GasPipe::CorrectionFactor(density).value();
    const double flow = GasPipe::RequiredFlow(rows);
    const double length = Number(in, "length_m");
    // A position of -1 would make SizeListText throw. Otherwise its text, possibly the
    // out-of-range item, is both the stated size and the key that ShownCapacity reads.
    const std::string size(GasPipe::SizeListText(GasPipe::SizeListPosition(length, flow, factor)));
    return {{{"flow", flow}, {"factor", factor}, {"capacity", GasPipe::ShownCapacity(factor, length, size)}}, {{"size", size}}};
}

Outcome JacuzziExample(const Texts& in) {
    const Jacuzzi::Results r = Jacuzzi::Calculate({Number(in, "r1"), Number(in, "h1"), Number(in, "h2"), Number(in, "r2")});
    return {{{"people", r.people},
             {"area", r.area},
             {"volume", r.volume},
             {"gallons", r.gallons},
             {"nozzles", r.nozzles},
             {"jet_pump", r.jetPumpFlow},
             {"sand_filter", r.sandFilterFlow}},
            {}};
}

Outcome PumpHeadExample(const Texts& in) {
    std::vector<double> losses;
    // Losses loss1, loss2, … are read until the first missing number.
    for (int n = 1; in.contains("loss" + std::to_string(n)); ++n) losses.push_back(Number(in, "loss" + std::to_string(n)));
    const PumpHead::Total total = PumpHead::TotalHead(losses, Number(in, "safety"));
    PumpHead::NpshInputs npsh;
    npsh.suctionHeight = Number(in, "suction");
    npsh.flowResistance = Number(in, "resistance");
    npsh.altitudeLoss = PumpHead::AltitudeLoss(Number(in, "altitude"));
    npsh.vapourHead = PumpHead::VapourHead(Number(in, "temperature"));
    npsh.safetyMargin = Number(in, "margin");
    return {{{"total_m", total.metres},
             {"total_ft", total.feet},
             {"total_psi", total.psi},
             {"altitude_loss", npsh.altitudeLoss},
             {"vapour_head", npsh.vapourHead},
             {"npsh", PumpHead::Npsh(npsh)}},
            {}};
}

Outcome PipelineExample(const Texts& in) {
    // These five inputs are passed as the page's texts, not read through Number.
    Pipeline::Inputs inputs{in.at("flow_lps"), in.at("diameter_mm"), in.at("viscosity_cst"), in.at("roughness_m"),
                            in.at("length_m"), {}};
    Outcome outcome;
    ForEachRow(in, "fitting", [&](const std::string& f) {
        const auto fitting = static_cast<std::int16_t>(Number(in, f + "fitting"));
        // Fitting and count are narrowed to 16-bit integers, and each fitting's coefficient is
        // also stated, as fN_k.
        inputs.fittings.push_back({fitting, static_cast<std::int16_t>(Number(in, f + "count"))});
        outcome.numbers[f + "k"] = FittingK(fitting);
    });
    const Pipeline::Results r = Pipeline::Calculate(inputs);
    outcome.numbers.insert({{"velocity", r.velocity},
                            {"reynolds", r.reynolds},
                            {"friction", r.friction},
                            {"pipe_loss", r.pipeHeadLoss},
                            {"fittings_loss", r.fittingsHeadLoss},
                            {"total_m", r.totalMetres},
                            {"total_ft", r.totalFeet}});
    return outcome;
}

Outcome GutterExample(const Texts& in) {
    int slope = 0;
    for (int i = 0; i < Gutter::kSlopes; ++i)
        if (in.at("slope") == Gutter::kSlopeNames[i]) slope = i + 1;
    const Gutter::Sizing s = Gutter::SizeRoofDrainage(static_cast<int>(Number(in, "rainfall")), Number(in, "area_sqft"), slope);
    // Sizes come back 1-based and are turned into diameters through the tables, whose at throws
    // for a size outside them.
    return {{{"horizontal_in", Gutter::kDrainDiameters.at(s.horizontalSize - 1)},
             {"horizontal_gpm", s.horizontalGpm},
             {"horizontal_lps", s.horizontalLps},
             {"vertical_in", Gutter::kDrainDiameters.at(s.verticalSize - 1)},
             {"vertical_gpm", s.verticalGpm},
             {"vertical_lps", s.verticalLps},
             {"gutter_in", Gutter::kGutterDiameters.at(s.gutterSize - 1)},
             {"gutter_gpm", s.gutterGpm},
             {"gutter_lps", s.gutterLps},
             {"gutter_sqin", s.gutterSquareInches},
             {"gutter_sqcm", s.gutterSquareCentimetres}},
            {}};
}

// Each expression eN, evaluated as the Parser window does (angles in radians unless the
// example names another unit).
Outcome ParserExample(const Texts& in) {
    Outcome outcome;
    for (int n = 1; in.contains("e" + std::to_string(n)); ++n) {
        const std::string name = "e" + std::to_string(n);
        // Each expression gets its own parser, so its angle unit is set afresh.
        ExpressionParser parser;
        std::string angle = in.contains(name + "_angle") ? in.at(name + "_angle") : "Rad";
        // The unit is upper-cased, so "deg" and the default "Rad" are passed as "DEG" and "RAD".
        for (char& c : angle) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        parser.AngleUnit(angle);
        // A rejected expression is reported with the parser's description, and Eval still runs, so
        // the stated figure is still compared.
        EXPECT_TRUE(parser.StoreExpression(in.at(name))) << in.at(name) << ": " << parser.ErrorDescription();
        outcome.numbers[name] = parser.Eval();
    }
    return outcome;
}

struct PageCase {
    std::string_view page;
    std::function<Outcome(const Texts&)> calculate;  // empty: the page has no worked example
};

// The tests below open every page in this list in all three languages; home and report carry no
// worked example, so they must mark no figures.
const PageCase kPages[] = {
    {"home", {}},
    {"report", {}},
    {"duct-design", DuctDesignExample},
    {"hot-water", HotWaterExample},
    {"pipe-sizing", PipeSizingExample},
    {"pump-tank", PumpTankExample},
    {"gas-pipe", GasPipeExample},
    {"jacuzzi", JacuzziExample},
    {"pump-head", PumpHeadExample},
    {"pipeline", PipelineExample},
    {"gutter", GutterExample},
    {"parser", ParserExample},
};

class HelpPagesTest : public ::testing::Test {
protected:
    // Fills the text table and loads the pipe data once, before the suite's first test, so every
    // test and example below starts from them.
    static void SetUpTestSuite() {
        FillTextTable("1392/10/09", "12/30/2013");
        LoadPipeData();
    }
};

TEST_F(HelpPagesTest, EveryHelpAddressFindsItsPageInItsOwnLanguage) {
    // Every entry's text in each language must lead to that entry's page in the same language, and
    // the page file must exist.
    for (const HelpPages::Entry& entry : HelpPages::kEntries) {
        for (const int language : {Persian, English, French}) {
            const auto page = HelpPages::PageFor(Text(entry.text, language), language);
            ASSERT_TRUE(page.has_value()) << entry.text;
            EXPECT_EQ(page->page, entry.page);
            EXPECT_EQ(page->language, language) << entry.page;
            EXPECT_TRUE(std::filesystem::is_regular_file(PagePath(page->language, page->page))) << page->RelativePath();
        }
    }
}

TEST_F(HelpPagesTest, AnAddressOfOneLanguageKeepsThatLanguageAndOthersFindNothing) {
    struct Case {
        std::string address;
        int preferred;
        std::optional<std::string> path;
    };
    const std::string site(kMakerSite);
    // An address of one language keeps that language whatever is preferred. An address shared by
    // all three follows the preference, and an unknown language falls back to the first page that
    // has the address. Other addresses on the site, and the empty one, find nothing.
    const Case cases[] = {
        {Text(1855, French), English, "fr/pump-head.html"},     // a French address read in English
        {Text(2035, Persian), French, "fa/gutter.html"},
        {Text(1867, English), Persian, "fa/parser.html"},       // shared by all three languages
        {Text(1867, English), 9, "fa/parser.html"},             // no such language: the first that has it
        {site + "download", English, std::nullopt},
        {site + "home/english/", English, std::nullopt},
        {"", English, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto page = HelpPages::PageFor(c.address, c.preferred);
        // Comparing optional paths makes a wrong page and a missing page fail the same check.
        EXPECT_EQ(page ? std::optional(page->RelativePath()) : std::nullopt, c.path) << c.address;
    }
}

TEST_F(HelpPagesTest, PersianPagesRunRightToLeftAndTheOthersDoNot) {
    for (const PageCase& c : kPages) {
        for (const int language : {Persian, English, French}) {
            const std::string html = ReadFile(PagePath(language, c.page));
            // An empty read means the page is missing or unreadable, which would make the next
            // check meaningless.
            ASSERT_FALSE(html.empty()) << PagePath(language, c.page);
            EXPECT_EQ(html.find("<html dir=\"rtl\"") != std::string::npos, language == Persian) << PagePath(language, c.page);
        }
    }
}

TEST_F(HelpPagesTest, EveryWorkedExampleStatesWhatTheCalculationGives) {
    for (const PageCase& c : kPages) {
        for (const int language : {Persian, English, French}) {
            const std::filesystem::path path = PagePath(language, c.page);
            SCOPED_TRACE(path.string());
            const Example example = ReadExample(ReadFile(path));
            if (!c.calculate) {
                // A page without a calculation must mark no figures at all.
                EXPECT_TRUE(example.in.empty() && example.out.empty());
                continue;
            }
            // A page with a calculation must state at least one result.
            ASSERT_FALSE(example.out.empty());
            const Outcome outcome = c.calculate(example.in);
            // Every result the calculation gives is stated, and every stated figure is a result.
            EXPECT_EQ(example.out.size(), outcome.numbers.size() + outcome.words.size());
            for (const auto& [name, stated] : example.out) {
                if (const auto word = outcome.words.find(name); word != outcome.words.end()) {
                    EXPECT_EQ(stated, word->second) << name;
                } else if (const auto number = outcome.numbers.find(name); number != outcome.numbers.end()) {
                    // A 15-digit figure is as close as a double's own rounding allows.
                    const double slack = 8 * std::numeric_limits<double>::epsilon() * std::abs(number->second);
                    // The half-digit allowance is widened by a billionth so that a value lying
                    // exactly at the rounding midpoint still passes after binary error; for
                    // "0.0821" the result may lie within 0.00005 of 0.0821.
                    EXPECT_NEAR(ReadStrict(stated), number->second, HalfLastDigit(stated) * (1 + 1e-9) + slack) << name;
                } else {
                    // Reached for a stated name that is neither a word nor a number among the
                    // calculation's results.
                    ADD_FAILURE() << "stated figure " << name << " is no result of the calculation";
                }
            }
        }
    }
}

}  // namespace
}  // namespace varkan
