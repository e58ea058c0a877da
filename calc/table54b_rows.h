#pragma once

// Table 54B of 1980 (generalized products, to 15 °C) as data: its product groups in order of
// density, each with its lower bound and the constants of its expansion coefficient, and
// the densities the table covers. A second table is a second set of rows.

#include <array>
#include <string_view>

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
inline constexpr std::array<GroupRow, 4> kTable54bGroups = {{
    {650.0, 346.4228, 0.4388, 0.0, "gasolines"},
    {770.8, 2680.3206, 0.0, -0.00336312, "transition zone"},
    {787.5, 594.5418, 0.0, 0.0, "jet fuels"},
    {838.5, 186.9696, 0.4862, 0.0, "fuel oils"},
}};

// The densities the table covers, in kg/m3, both ends included: the window's limits.
inline constexpr double kLowestDensity = 650.0;
inline constexpr double kHighestDensity = 1075.0;

// α of a density by its group's row. x - y is x + (-y) in IEEE arithmetic, so the
// transition zone's negative additive constant gives the subtraction's double.
constexpr double AlphaOfRow(const GroupRow& row, double d) {
    double alpha = (row.k0 / d) / d;
    if (row.k1 != 0) alpha = alpha + row.k1 / d;
    if (row.additive != 0) alpha = alpha + row.additive;
    return alpha;
}

// Where in the rows the group holding d is: the last row whose lower bound d reaches (d
// within the table: the caller checks).
constexpr std::size_t GroupIndexOf(double d) {
    std::size_t i = 1;
    while (i < kTable54bGroups.size() && d >= kTable54bGroups[i].lowerBound) ++i;
    return i - 1;
}

}  // namespace calc
