#pragma once
// Pipe, liquid and fitting data shared by the pipe calculators: inside diameters of eleven
// pipe standards, pipe surfaces with their absolute roughness, liquids with kinematic
// viscosity, temperature and density, the viscosity of water by temperature, and pipe
// fittings with their loss coefficients.
//
// The tables have fixed capacities and are addressed from 1, as the calculators' lists are
// (list position i, after "Please select" at 0, is entry i). Reading outside 1 ... capacity
// throws SubscriptOutOfRange for the caller's trap. Entries that LoadPipeData does not
// write read as "" or 0. LoadPipeData fills them; the calculators only read them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "core/common/errors.h"

namespace varkan {

// A fixed-capacity table with indexes 1 ... Capacity.
template <class T, int Capacity>
class OneBasedTable {
public:
    static constexpr int capacity() { return Capacity; }
    const T& operator()(int i) const { return cells_[Slot(i)]; }
    void Set(int i, T value) { cells_[Slot(i)] = std::move(value); }

private:
    static std::size_t Slot(int i) {
        if (i < 1 || i > Capacity) throw Error(ErrorCode::SubscriptOutOfRange);
        return static_cast<std::size_t>(i - 1);
    }
    std::array<T, Capacity> cells_{};
};

// A fixed-capacity grid with indexes (1 ... Rows, 1 ... Columns).
template <class T, int Rows, int Columns>
class OneBasedGrid {
public:
    static constexpr int rows() { return Rows; }
    static constexpr int columns() { return Columns; }
    const T& operator()(int row, int column) const { return cells_[Slot(row, column)]; }
    void Set(int row, int column, T value) { cells_[Slot(row, column)] = std::move(value); }

private:
    static std::size_t Slot(int row, int column) {
        if (row < 1 || row > Rows || column < 1 || column > Columns) throw Error(ErrorCode::SubscriptOutOfRange);
        return static_cast<std::size_t>((row - 1) * Columns + (column - 1));
    }
    std::array<T, static_cast<std::size_t>(Rows) * Columns> cells_{};
};

// Pipe surfaces 1 ... 17: name (current language) and absolute roughness in metres, held
// as the number text of the value (readers turn it back into a number).
extern const OneBasedTable<std::string, 18>& RoughnessName;
extern const OneBasedTable<std::string, 18>& RoughnessValue;

// Pipe standards 1 ... 11 (current language) and nominal sizes 1 ... 22 (the same text in
// every language, inch size and DN: "1/2 in.-15").
extern const OneBasedTable<std::string, 20>& PipeMaterialName;
extern const OneBasedTable<std::string, 25>& PipeSizeName;

// Inside diameter in mm by (standard 1 ... 11, size 1 ... 18); 0 where the standard does
// not make the size. Sizes 19 ... 22 have names but no diameters.
extern const OneBasedGrid<double, 20, 25>& PipeInnerDiameter;

// Liquids 1 ... FluidCount: name (current language) and two data points p = 1, 2 of
// kinematic viscosity in cSt (mm²/s) at a temperature in °C, with the density in kg/m³,
// indexed (p, liquid). 0 marks a value not given; a liquid with one data point has 0 in
// all of point 2 (a temperature of 0 °C is also 0).
extern const OneBasedTable<std::string, 200>& FluidName;
extern const std::int16_t& FluidCount;
extern const OneBasedGrid<double, 2, 200>& FluidViscosity;
extern const OneBasedGrid<double, 2, 200>& FluidTemperature;
extern const OneBasedGrid<double, 2, 200>& FluidDensity;

// Kinematic viscosity of water in cSt; entry i is water at 5 × i °C (5 ... 100 °C).
extern const OneBasedTable<double, 20>& WaterViscosityByTemp;

// Fittings 1 ... FittingCount: name (current language) and loss coefficient K
// (head loss = K × V² ÷ 2g).
extern const OneBasedTable<std::string, 30>& FittingName;
extern const std::int16_t& FittingCount;
extern const OneBasedTable<double, 30>& FittingK;

// Writes every used entry of the tables above, names in CurrentLanguage. Running it again
// (after a language change, say) rewrites the same numbers and the names in the language
// now current; entries it never writes are left untouched.
void LoadPipeData();

}  // namespace varkan
