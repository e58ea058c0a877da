// The printed tables' rule (α rounded to 7 decimals) against 206 published cells of a printed
// Table 54B (Measurement Canada, aviation gasoline at 710 kg/m3, -40 to -19 °C): every cell
// as published; the window's unrounded α misses exactly two of them.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calc/numeric_text.h"
#include "calc/vcf54b.h"
#include "fake_controls.h"
#include "form/calc_result.h"
#include "form/commands.h"
#include "form/window_factor.h"

namespace form {
namespace {

struct Cell {
    std::string density;      // kg/l, as the window's list writes it
    std::string temperature;  // °C, as published
    std::string published;
};

std::vector<Cell> PrintedCells() {
    std::ifstream in(TABLE54B_PRINTED_CELLS);
    std::vector<Cell> cells;
    std::string line;
    std::getline(in, line);  // the header
    while (std::getline(in, line)) {
        // "source",density_kg_m3,temperature_c,published_vcf: the source is quoted
        const std::size_t afterSource = line.find("\",");
        std::stringstream fields(line.substr(afterSource + 2));
        std::string kgPerM3, temperature, published;
        std::getline(fields, kgPerM3, ',');
        std::getline(fields, temperature, ',');
        std::getline(fields, published, ',');
        const double kgPerL = calc::ParseNumber(kgPerM3) / 1000;
        cells.push_back({calc::FormatFixed(kgPerL, 4), temperature, published});
    }
    return cells;
}

std::string Shown(const Cell& cell, AlphaRule rule) {
    const double vcf = WindowFactor(cell.density, cell.temperature, calc::NumberFormat{}, rule);
    return calc::FormatFixed(calc::ParseNumber(calc::NumberText(vcf)), 4);
}

TEST(PrintedTables, ThePrintedRuleGivesEveryPublishedCell) {
    const std::vector<Cell> cells = PrintedCells();
    ASSERT_EQ(cells.size(), 206u);
    for (const Cell& cell : cells) {
        EXPECT_EQ(Shown(cell, AlphaRule::Printed), cell.published)
            << cell.density << " kg/l at " << cell.temperature;
    }
}

TEST(PrintedTables, TheWindowsRuleMissesExactlyTwoCells) {
    std::set<std::string> missed;
    for (const Cell& cell : PrintedCells()) {
        if (Shown(cell, AlphaRule::Window) != cell.published) missed.insert(cell.temperature);
    }
    EXPECT_EQ(missed, (std::set<std::string>{"-38.5", "-36.0"}));
}

TEST(PrintedTables, AlphaIsRoundedHalfAwayFromZeroToSevenDecimals) {
    EXPECT_EQ(calc::PrintedAlpha(0.001305238643126364), 0.0013052);
    EXPECT_EQ(calc::PrintedAlpha(0.00130525), 0.0013053);   // a half, written to 15 digits
    EXPECT_EQ(calc::PrintedAlpha(0.000712345), 0.0007123);  // below the half
    EXPECT_EQ(WindowAlpha(0.71, AlphaRule::Printed), 0.0013052);
    EXPECT_EQ(WindowAlpha(0.71, AlphaRule::Window), 0.001305238643126364);
}

TEST(PrintedTables, TheCalculationTakesTemperaturesFromMinus40InThePrintedRuleOnly) {
    auto run = [](AlphaRule rule, testing::RecordingMessageBox& messages) {
        testing::FakeControls c;
        c.Set(Control::Text1, "100");
        c.Set(Control::Combo2, "-40.0");
        c.Set(Control::Combo1, "0.7100");
        CalculateInWindow(c, messages, calc::NumberFormat{}, CalculationVersion::Button, rule);
        return c.Text(Control::Label10);
    };
    testing::RecordingMessageBox printed, window;
    EXPECT_EQ(run(AlphaRule::Printed, printed), "1.0700");
    EXPECT_TRUE(printed.shown.empty());
    EXPECT_EQ(run(AlphaRule::Window, window), "");
    ASSERT_EQ(window.shown.size(), 1u);
    EXPECT_EQ(window.shown.front().second, "Enter temperature from -18 to +95 Celsium degrees.");
}

// Under the printed rule every message about the temperature names the range that rule takes;
// the window's own texts stay as they are. (temperature typed, mass mode, message number)
TEST(PrintedTables, TheTemperatureMessagesNameTheRangeOfTheRuleInForce) {
    struct Case {
        const char* temperature;
        bool mass;
        int number;
        const char* window;
        const char* printed;
    };
    const Case cases[] = {
        {"-41", false, 5, "Enter temperature from -18 to +95 Celsium degrees.",
         "Enter temperature from -40 to +95 Celsium degrees."},
        {"96", true, 5, "Enter temperature from -18 to +95 Celsium degrees.",
         "Enter temperature from -40 to +95 Celsium degrees."},
        {"x", false, 6, "Enter temperature from -18 to +95. Celsium degrees.",
         "Enter temperature from -40 to +95. Celsium degrees."},
        {"", false, 2, "Enter temperature from -18 to +95. Celsium degrees.",
         "Enter temperature from -40 to +95. Celsium degrees."},
        {"", true, 3, "Enter temperature from -18 to +95 Celsium degrees.",
         "Enter temperature from -40 to +95 Celsium degrees."},
    };
    for (const Case& c : cases) {
        for (const AlphaRule rule : {AlphaRule::Window, AlphaRule::Printed}) {
            CalcRequest r;
            r.quantity = "100";
            r.temperature = c.temperature;
            r.density = "0.7100";
            r.mass = c.mass;
            r.printed = rule == AlphaRule::Printed;
            const CalcResult result = ResultsOf(r, calc::NumberFormat{});
            ASSERT_TRUE(result.message) << c.temperature;
            EXPECT_EQ(result.message->number, c.number) << c.temperature;
            EXPECT_EQ(result.message->prompt, r.printed ? c.printed : c.window) << c.temperature;
        }
    }
}

}  // namespace
}  // namespace form
