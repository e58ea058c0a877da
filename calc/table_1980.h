#pragma once

// A table of 1980 as a value: its name, the densities it covers and its product groups in
// order of density, each with its lower bound and the constants of its expansion
// coefficient. Table 54B (generalized products, to 15 °C) is the program's; another table
// is another such value, and the procedure (calc/vcf54b.h), the limits, the messages and
// the texts of the library and the command line take what they say of it from here.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "calc/short_text.h"

namespace calc {

// A product group: it holds the densities (kg/m3) from its lower bound, included, up to
// the next group's; α = (K0 / d) / d + K1 / d + A, each step its own double operation, in
// that order, a term whose constant is 0 left out.
struct GroupRow {
    double lowerBound;
    double k0, k1, additive;
    std::string_view name;  // as the standard writes it
};

// Every bound and constant is the double nearest to the decimal written.
struct Table1980 {
    std::string_view name;  // "54B"
    // The densities the table covers, in kg/m3, both ends included (the window's limits).
    double lowestDensity;
    double highestDensity;
    std::span<const GroupRow> groups;

    // Written so that a NaN is not covered.
    constexpr bool Covers(double d) const { return d >= lowestDensity && d <= highestDensity; }
    // Where in the rows the group holding d is: the last row whose lower bound d reaches (d
    // covered: the caller checks).
    constexpr std::size_t GroupIndexOf(double d) const {
        std::size_t i = 1;
        while (i < groups.size() && d >= groups[i].lowerBound) ++i;
        return i - 1;
    }
};

inline constexpr std::array<GroupRow, 4> kTable54bGroups = {{
    {650.0, 346.4228, 0.4388, 0.0, "gasolines"},
    {770.8, 2680.3206, 0.0, -0.00336312, "transition zone"},
    {787.5, 594.5418, 0.0, 0.0, "jet fuels"},
    {838.5, 186.9696, 0.4862, 0.0, "fuel oils"},
}};
inline constexpr Table1980 kTable54b{"54B", 650.0, 1075.0, kTable54bGroups};

// α of a density by its group's row. x - y is x + (-y) in IEEE arithmetic, so the
// transition zone's negative additive constant gives the subtraction's double.
constexpr double AlphaOfRow(const GroupRow& row, double d) {
    double alpha = (row.k0 / d) / d;
    if (row.k1 != 0) alpha = alpha + row.k1 / d;
    if (row.additive != 0) alpha = alpha + row.additive;
    return alpha;
}

// The range a table covers in words, "650 to 1075" (kg/m3) or "0.650 to 1.075" (kg/l, 3
// decimals): each end exactly, or no constant.
enum class DensityUnit { KgPerM3, KgPerLitre };
constexpr ShortText<> DensityRangeText(const Table1980& table, DensityUnit unit, int decimals) {
    const auto units = [&](double kgPerM3) {
        double scaled = unit == DensityUnit::KgPerLitre ? kgPerM3 / 1000 : kgPerM3;
        for (int i = 0; i < decimals; ++i) scaled *= 10;
        const auto whole = static_cast<std::int64_t>(scaled + 0.5);
        if (static_cast<double>(whole) - scaled > 1e-9 ||
            scaled - static_cast<double>(whole) > 1e-9)
            throw "the end is not written exactly with these decimals";
        return whole;
    };
    ShortText<> text;
    text.AppendFixed(units(table.lowestDensity), decimals);
    text += " to ";
    text.AppendFixed(units(table.highestDensity), decimals);
    return text;
}

}  // namespace calc
