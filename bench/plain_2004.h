#pragma once

// The 2004 procedure's equations for the refined products (B), written out plainly for the
// floors the benchmarks measure against: the ITS-90 conversion once a cell, the row found
// once a pass, rho*, alpha60, CTL, Fp and CPL (11.1.6.1), and the standard's iteration for
// the density at 60 F (11.1.6.2). The same doubles as the library's, checked by each floor.

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "calc/api2004.h"
#include "calc/portable_exp.h"

namespace plain2004 {

namespace api = calc::api2004;

inline double Ipts68F(double tF) {
    const double tC = (tF - 32.0) / 1.8, tau = tC / 630.0;
    double delta = 0.0;
    for (auto a = api::kIts90Coefficients.rbegin(); a != api::kIts90Coefficients.rend(); ++a) {
        delta = (delta + *a) * tau;
    }
    return 1.8 * (tC - delta) + 32.0;
}

struct Plain {
    double ctpl, alpha60, dAlpha, fp, cpl;
};

inline Plain PlainSteps(double rho60, double tStar, double p) {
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
    const double ctl = calc::PortableExp(-alpha * dt * (1.0 + 0.8 * alpha * (dt + api::kDelta60)));
    const double fp = calc::PortableExp(-1.9947 + 0.00013427 * tStar +
                                        (793920.0 + 2326.0 * tStar) / (rhoStar * rhoStar));
    const double pressure = std::max(p, 0.0);
    const double cpl = 1.0 / (1.0 - 1e-5 * fp * pressure);
    const double dAlpha =
        (2.0 * row.k0 + row.k1 * rhoStar) / (row.k0 + (row.k1 + row.k2 * rhoStar) * rhoStar);
    return {ctl * cpl, alpha, dAlpha, fp, cpl};
}

inline double PlainFactor(double rho60, double tF, double p) {
    return PlainSteps(rho60, Ipts68F(tF), p).ctpl;
}

// NaN where it does not end within the passes allowed.
inline double PlainDensity(double observed, double tF, double p) {
    const double tStar = Ipts68F(tF), t = tF - 60.0;
    double rho = std::clamp(observed, api::kRefinedProductRows[0].lowerBound, api::kHighestDensity);
    for (int m = 0; m <= api::kMostPasses; ++m) {
        const Plain s = PlainSteps(rho, tStar, p);
        const double e = observed / s.ctpl - rho;
        const double dT = s.dAlpha * s.alpha60 * t * (1.0 + 1.6 * s.alpha60 * t);
        const double dP =
            -2.0 * s.cpl * std::max(p, 0.0) * s.fp * (7.93920 + 0.02326 * tF) / (rho * rho);
        const double step = e / (1.0 + dT + dP);
        if (std::fabs(step) < api::kConverged) return rho;
        rho = std::clamp(rho + step, api::kRefinedProductRows[0].lowerBound, api::kHighestDensity);
    }
    return std::nan("");
}

}  // namespace plain2004
