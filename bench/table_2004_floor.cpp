// The floor of `table --edition 2004 --table 54B`: the same CSV in a plain loop, each row's
// density at 60 F found by the standard's iteration and each cell's CTL to 15 C from it,
// rounded and written as the standard prints it.
//   table_2004_floor DENSITY_FROM DENSITY_TO DENSITY_STEP T_FROM T_TO T_STEP (integers: kg/m3,
//   and tenths of a C)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calc/api2004.h"
#include "calc/numeric_text.h"
#include "calc/portable_exp.h"

namespace {

namespace api = calc::api2004;

double Ipts68F(double tF) {
    const double tC = (tF - 32.0) / 1.8, tau = tC / 630.0;
    double delta = 0.0;
    for (auto a = api::kIts90Coefficients.rbegin(); a != api::kIts90Coefficients.rend(); ++a) {
        delta = (delta + *a) * tau;
    }
    return 1.8 * (tC - delta) + 32.0;
}

struct Plain {
    double ctl, alpha, dAlpha;
};

Plain Ctl(double rho60, double tStar) {
    std::size_t i = 1;
    while (i < api::kRefinedProductRows.size() && rho60 >= api::kRefinedProductRows[i].lowerBound) {
        ++i;
    }
    const api::CommodityRow& row = api::kRefinedProductRows[i - 1];
    const double a = api::kDelta60 / 2.0 * ((row.k0 / rho60 + row.k1) / rho60 + row.k2);
    const double b = (2.0 * row.k0 + row.k1 * rho60) / (row.k0 + (row.k1 + row.k2 * rho60) * rho60);
    const double rhoStar = rho60 * (1.0 + (calc::PortableExp(a * (1.0 + 0.8 * a)) - 1.0) /
                                              (1.0 + a * (1.0 + 1.6 * a) * b));
    const double alpha = row.k0 / (rhoStar * rhoStar) + row.k1 / rhoStar + row.k2;
    const double dt = tStar - api::kBase60F;
    const double dAlpha =
        (2.0 * row.k0 + row.k1 * rhoStar) / (row.k0 + (row.k1 + row.k2 * rhoStar) * rhoStar);
    return {calc::PortableExp(-alpha * dt * (1.0 + 0.8 * alpha * (dt + api::kDelta60))), alpha,
            dAlpha};
}

// The density at 60 F of one at 15 C, 0 gauge: the standard's iteration.
bool Rho60(double rho15, double& rho) {
    const double tF = 59.0, tStar = Ipts68F(tF), t = tF - 60.0;
    rho = std::clamp(rho15, api::kRefinedProductRows[0].lowerBound, api::kHighestDensity);
    for (int m = 0; m <= api::kMostPasses; ++m) {
        const Plain s = Ctl(rho, tStar);
        const double step =
            (rho15 / s.ctl - rho) / (1.0 + s.dAlpha * s.alpha * t * (1.0 + 1.6 * s.alpha * t));
        if (std::fabs(step) < api::kConverged) return true;
        rho = std::clamp(rho + step, api::kRefinedProductRows[0].lowerBound, api::kHighestDensity);
    }
    return false;
}

}  // namespace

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
        double rho60 = 0;
        const bool found = Rho60(static_cast<double>(d), rho60);
        const double ctlBase = found ? Ctl(rho60, Ipts68F(59.0)).ctl : 0;
        for (long t = t0; t <= t1; t += tStep) {
            out += ',';
            const double tF = 1.8 * (static_cast<double>(t) / 10.0) + 32.0;
            if (!found || !(rho60 >= api::kRefinedProductRows[0].lowerBound)) continue;
            const double cell = api::Rounded(Ctl(rho60, Ipts68F(tF)).ctl / ctlBase, 1e-5);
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
