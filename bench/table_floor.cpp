// The floor for `table54b-cli table`: the same factor table, the same bytes, done plainly:
// α worked out once per density and each temperature read once, by the standard's formula
// written out here (the same double operations), each cell the factor brought to its 15
// digits once (to_chars, the digits of its caption) and rounded for display, into one buffer. The
// grid's texts are the window's list texts.
//
//   table_floor DENSITY_FROM DENSITY_TO DENSITY_STEP TEMP_FROM TEMP_TO TEMP_STEP DECIMALS
//   (densities in units of 0.0001 kg/l, temperatures in units of 0.1 C) > OUT
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "plain_numbers.h"

namespace {

using namespace bench::plain;

// A whole number of units of 10^-decimals as the window's list writes it ("-17.9").
std::string UnitsText(long units, int decimals) {
    char digits[32];
    const long magnitude = units < 0 ? -units : units;
    char* end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    auto n = static_cast<int>(end - digits);
    char text[40];
    char* p = text;
    if (units < 0) *p++ = '-';
    for (int i = n; i <= decimals; ++i) *p++ = '0';  // at least one whole digit
    const int whole = n > decimals ? n - decimals : 0;
    for (int i = 0; i < whole; ++i) *p++ = digits[i];
    if (n <= decimals) p = text + (units < 0 ? 1 : 0) + 1;  // "0" then the point
    *p++ = '.';
    for (int i = 0; i < decimals - n; ++i) *p++ = '0';
    for (int i = whole; i < n; ++i) *p++ = digits[i];
    return std::string(text, static_cast<std::size_t>(p - text));
}

// The expansion coefficient of a density in kg/m3, the standard's four groups.
double Alpha(double d) {
    if (d < 770.8) return (346.4228 / d) / d + 0.4388 / d;
    if (d < 787.5) return (2680.3206 / d) / d - 0.00336312;
    if (d < 838.5) return (594.5418 / d) / d;
    return (186.9696 / d) / d + 0.4862 / d;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 8) return 64;
    const long d0 = std::atol(argv[1]), d1 = std::atol(argv[2]), ds = std::atol(argv[3]);
    const long t0 = std::atol(argv[4]), t1 = std::atol(argv[5]), ts = std::atol(argv[6]);
    const int decimals = std::atoi(argv[7]);
    std::vector<std::string> temperatures;
    std::vector<double> dts;  // each temperature read, less 15
    for (long t = t0; t <= t1; t += ts) {
        temperatures.push_back(UnitsText(t, 1));
        const std::string& text = temperatures.back();
        dts.push_back(Read(text.data(), text.data() + text.size()) - 15.0);
    }
    std::string out = "density";
    for (const std::string& t : temperatures) out += "," + t;
    out += "\r\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::vector<char> row(temperatures.size() * 24 + 32);
    for (long d = d0; d <= d1; d += ds) {
        const std::string densityText = UnitsText(d, 4);
        char* p = row.data();
        for (char c : densityText) *p++ = c;
        const double density = Read(densityText.data(), densityText.data() + densityText.size());
        const double alpha = Alpha(density * 1000);
        for (const double dt : dts) {
            *p++ = ',';
            const double vcf = std::exp(((-dt) * alpha) * (1.0 + (0.8 * dt) * alpha));
            // The digits of the factor's caption are its own: each cell brought to them once.
            p = FormatFixed(ToDecimal(vcf), decimals, p);
        }
        *p++ = '\r';
        *p++ = '\n';
        std::fwrite(row.data(), 1, static_cast<std::size_t>(p - row.data()), stdout);
    }
    return std::fflush(stdout) == 0 ? 0 : 74;
}
