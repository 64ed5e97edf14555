/*
 * Fills the shared pipe, surface, liquid and fitting tables from the pipe_data constants and the
 * text table, and lets other modules read them but not write them. The storage tables are
 * file-local and writable. The exported names are const references bound to that storage, so
 * readers see every later write of LoadPipeData without a copy. Entries that LoadPipeData never
 * sets keep their zero-initialised "" or 0.
 */
#include "core/pumps/pipes.h"

#include "core/common/numbers.h"
#include "core/common/texts.h"
#include "core/pumps/pipe_tables.h"

namespace varkan {
namespace {

// The storage; other modules see it through the const references below.
OneBasedTable<std::string, 18> roughnessName;
OneBasedTable<std::string, 18> roughnessValue;
OneBasedTable<std::string, 20> pipeMaterialName;
OneBasedTable<std::string, 25> pipeSizeName;
OneBasedGrid<double, 20, 25> pipeInnerDiameter;
OneBasedTable<std::string, 200> fluidName;
std::int16_t fluidCount = 0;
OneBasedGrid<double, 2, 200> fluidViscosity;
OneBasedGrid<double, 2, 200> fluidTemperature;
OneBasedGrid<double, 2, 200> fluidDensity;
OneBasedTable<double, 20> waterViscosityByTemp;
OneBasedTable<std::string, 30> fittingName;
std::int16_t fittingCount = 0;
OneBasedTable<double, 30> fittingK;

// Names of entry i are text number first + 4 × (i − 1) of the text table.
constexpr int kFirstSurfaceText = 815;   // 815 ... 879
constexpr int kFirstStandardText = 883;  // 883 ... 923
constexpr int kFirstLiquidText = 1035;   // 1035 ... 1615
constexpr int kFirstFittingText = 1635;  // 1635 ... 1731

// Entry names are four text numbers apart: surface 3 is text 815 + 4 × 2 = 823.
const std::string& NameText(int firstText, int entry) { return Text(firstText + 4 * (entry - 1)); }

}  // namespace

// Binding at namespace scope gives other modules a const view of the same storage, so a rerun of
// LoadPipeData after a language change is seen through these names at once.
const OneBasedTable<std::string, 18>& RoughnessName = roughnessName;
const OneBasedTable<std::string, 18>& RoughnessValue = roughnessValue;
const OneBasedTable<std::string, 20>& PipeMaterialName = pipeMaterialName;
const OneBasedTable<std::string, 25>& PipeSizeName = pipeSizeName;
const OneBasedGrid<double, 20, 25>& PipeInnerDiameter = pipeInnerDiameter;
const OneBasedTable<std::string, 200>& FluidName = fluidName;
const std::int16_t& FluidCount = fluidCount;
const OneBasedGrid<double, 2, 200>& FluidViscosity = fluidViscosity;
const OneBasedGrid<double, 2, 200>& FluidTemperature = fluidTemperature;
const OneBasedGrid<double, 2, 200>& FluidDensity = fluidDensity;
const OneBasedTable<double, 20>& WaterViscosityByTemp = waterViscosityByTemp;
const OneBasedTable<std::string, 30>& FittingName = fittingName;
const std::int16_t& FittingCount = fittingCount;
const OneBasedTable<double, 30>& FittingK = fittingK;

void LoadPipeData() {
    using namespace pipe_data;
    // Set throws SubscriptOutOfRange for an index beyond a table's capacity, so a data count
    // larger than the capacity stops the load part-way.
    for (int i = 1; i <= kSurfaceCount; ++i) {
        roughnessName.Set(i, NameText(kFirstSurfaceText, i));
        // The roughness is kept as the number text of the constant, not as a double; readers parse
        // it back.
        roughnessValue.Set(i, NumberText(kRoughness[i - 1]));
    }
    for (int t = 1; t <= kStandardCount; ++t) pipeMaterialName.Set(t, NameText(kFirstStandardText, t));
    for (int s = 1; s <= kSizeCount; ++s) {
        const SizeRow& size = kSizes[s - 1];
        pipeSizeName.Set(s, std::string(size.name));
        // Each size row holds one diameter per standard, and the grid is indexed (standard, size),
        // so size row s becomes column s of every standard's row.
        for (int t = 1; t <= kStandardCount; ++t) pipeInnerDiameter.Set(t, s, size.insideDiameter[t - 1]);
    }
    for (int i = 1; i <= kLiquidCount; ++i) {
        const LiquidRow& liquid = kLiquids[i - 1];
        fluidName.Set(i, NameText(kFirstLiquidText, i));
        fluidViscosity.Set(1, i, liquid.viscosity1);
        fluidTemperature.Set(1, i, liquid.temperature1);
        fluidDensity.Set(1, i, liquid.density1);
        fluidViscosity.Set(2, i, liquid.viscosity2);
        fluidTemperature.Set(2, i, liquid.temperature2);
        fluidDensity.Set(2, i, liquid.density2);
    }
    // The counts come from the constant data counts, not from the capacities 200 and 30, so
    // readers know where the written entries end.
    fluidCount = kLiquidCount;
    for (int i = 1; i <= kWaterCount; ++i) waterViscosityByTemp.Set(i, kWaterViscosity[i - 1]);
    for (int i = 1; i <= kFittingCount; ++i) {
        fittingName.Set(i, NameText(kFirstFittingText, i));
        fittingK.Set(i, kFittingK[i - 1]);
    }
    fittingCount = kFittingCount;
}

}  // namespace varkan
