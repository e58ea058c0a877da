// The floor of `table --edition 2004 --table 54B`: the same CSV in a plain loop, each row's
// density at 60 F found once by the standard's iteration and each cell's CTL to 15 C from it
// (plain_2004.h), rounded and written as the standard prints it.
//   table_2004_floor DENSITY_FROM DENSITY_TO DENSITY_STEP T_FROM T_TO T_STEP (integers: kg/m3,
//   and tenths of a C)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calc/api2004.h"
#include "calc/numeric_text.h"
#include "plain_2004.h"

using plain2004::Ipts68F;
using plain2004::PlainDensity;
using plain2004::PlainSteps;

int main(int argc, char** argv) {
    if (argc != 7) return 2;
    const long d0 = std::atol(argv[1]), d1 = std::atol(argv[2]), dStep = std::atol(argv[3]);
    const long t0 = std::atol(argv[4]), t1 = std::atol(argv[5]), tStep = std::atol(argv[6]);
    std::string out = "density";
    for (long t = t0; t <= t1; t += tStep) {
        const double c = static_cast<double>(t) / 10.0;
        out += (t < 0 ? ",-" : ",") + calc::FormatFixed(std::fabs(c), 1);
    }
    out += "\r\n";
    for (long d = d0; d <= d1; d += dStep) {
        out += std::to_string(d);
        // The density at 60 F of one at 15 C, 0 gauge; at 0 gauge CTPL is CTL.
        const double rho60 = PlainDensity(static_cast<double>(d), 59.0, 0.0);
        const bool found = !std::isnan(rho60);
        const double ctlBase = found ? PlainSteps(rho60, Ipts68F(59.0), 0.0).ctpl : 0;
        for (long t = t0; t <= t1; t += tStep) {
            out += ',';
            const double tF = 1.8 * (static_cast<double>(t) / 10.0) + 32.0;
            if (!found) continue;
            const double cell =
                calc::api2004::Rounded(PlainSteps(rho60, Ipts68F(tF), 0.0).ctpl / ctlBase, 1e-5);
            out += calc::FormatFixed(cell, 5);
        }
        out += "\r\n";
        if (out.size() > (1 << 20)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
