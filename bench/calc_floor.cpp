// The floor of `table54b-cli calc` per process: a plain C++ program that reads the same three
// numbers and prints the same four lines with the C library's own conversions (strtod,
// snprintf), Table 54B's group formulas written out, nothing else.
//
// usage: calc_floor QUANTITY TEMPERATURE DENSITY_KG_L
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

double Alpha(double d) {
    if (d < 770.8) return (346.4228 / d) / d + 0.4388 / d;
    if (d < 787.5) return (2680.3206 / d) / d - 0.00336312;
    if (d < 838.5) return (594.5418 / d) / d;
    return (186.9696 / d) / d + 0.4862 / d;
}

// x to 15 significant digits and back, as the window's labels hold numbers.
double Fifteen(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", x);
    return std::strtod(text, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return 64;
    const double quantity = std::strtod(argv[1], nullptr);
    const double t = std::strtod(argv[2], nullptr);
    const double density = std::strtod(argv[3], nullptr);
    const double alpha = Alpha(density * 1000);
    const double dt = t - 15.0;
    const double vcf = Fifteen(std::exp(((-dt) * alpha) * (1.0 + (0.8 * dt) * alpha)));
    const double used = std::nearbyint(vcf * 1e4) / 1e4;
    const double volume15 = Fifteen(quantity * used);
    const double result = Fifteen(volume15 * density);
    std::printf("vcf\t%.4f\nvolume15\t%.3f\nresult\t%.3f\ndensity_air\t%.15g\n", vcf, volume15,
                result, density - 0.001);
    return 0;
}
