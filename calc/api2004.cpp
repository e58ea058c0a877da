#include "calc/api2004.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "calc/numeric_text.h"
#include "calc/portable_exp.h"

namespace calc::api2004 {
namespace {

double ClampedToRange(Commodity c, double rho) {
    return std::clamp(rho, LowestDensity(c), kHighestDensity);
}

}  // namespace

std::optional<Commodity> CommodityNamed(std::string_view name) {
    if (name.size() != 1) return std::nullopt;
    return CommodityOfLetter(name.front());
}

const char* TextOf(Fault fault) {
    switch (fault) {
        case Fault::None:
            return "";
        case Fault::Temperature:
            return "the temperature is outside -58 to 302 F";
        case Fault::Pressure:
            return "the pressure is above 1500 psig";
        case Fault::Density:
            return "the density at 60 F is outside the commodity's range";
        case Fault::Alpha:
            return "alpha60 is outside 230e-6 to 930e-6 per F";
        case Fault::NoConvergence:
            return "the density at 60 F does not converge";
    }
    return "";
}

double Rounded(double x, double resolution) {
    const double multiple = RoundHalfEven(x / resolution, 0);
    // The multiple's decimal value: as many decimals as the resolution has written to 15
    // significant digits (a resolution made as 10^-k may be a bit off the decimal), read back
    // as the nearest double.
    const Digits15 r = DigitsOf(resolution);
    int last = 14;  // the place of the last digit that is not 0
    for (std::uint64_t m = r.m; last > 0 && m % 10 == 0; m /= 10) --last;
    // For a resolution of 0.25 the digits are 2.5 × 10^-1, so last is 1 and decimals is 1 + 1 = 2.
    // For 10 the difference is -1, which the clamp makes 0.
    const int decimals = std::clamp(last - r.exponent, 0, 15);
    return RoundHalfEven(multiple * resolution, decimals);
}

Steps StepsAtIpts68(Commodity c, double rho60, double tStar, double pPsig, double alpha60) {
    Steps s;
    s.tStar = tStar;
    if (c == Commodity::C) {
        s.A = kDelta60 / 2.0 * alpha60;
        s.B = 0.0;
    } else {
        s.row = &RowOf(c, rho60);
        const double k0 = s.row->k0, k1 = s.row->k1, k2 = s.row->k2;
        s.A = kDelta60 / 2.0 * ((k0 / rho60 + k1) / rho60 + k2);
        s.B = (2.0 * k0 + k1 * rho60) / (k0 + (k1 + k2 * rho60) * rho60);
    }
    s.rhoStar = rho60 * (1.0 + (PortableExp(s.A * (1.0 + 0.8 * s.A)) - 1.0) /
                                   (1.0 + s.A * (1.0 + 1.6 * s.A) * s.B));
    s.alpha60 = c == Commodity::C
                    ? alpha60
                    : s.row->k0 / (s.rhoStar * s.rhoStar) + s.row->k1 / s.rhoStar + s.row->k2;
    s.deltaT = s.tStar - kBase60F;
    s.ctl = PortableExp(-s.alpha60 * s.deltaT * (1.0 + 0.8 * s.alpha60 * (s.deltaT + kDelta60)));
    s.fp = PortableExp(-1.9947 + 0.00013427 * s.tStar +
                       (793920.0 + 2326.0 * s.tStar) / (s.rhoStar * s.rhoStar));
    s.pressure = std::max(pPsig, 0.0);
    s.cpl = 1.0 / (1.0 - 1e-5 * s.fp * s.pressure);
    s.ctpl = s.ctl * s.cpl;
    return s;
}

namespace {

// ρ_o / CTPL(ρ60) - ρ60: zero at the density at 60 °F sought.
double Excess(Commodity c, double rho60, double rhoObserved, double tStar, double pPsig,
              double alpha60) {
    return rhoObserved / StepsAtIpts68(c, rho60, tStar, pPsig, alpha60).ctpl - rho60;
}

// Where Newton's method cannot go on (pinned at an end of the range, or its derivative
// turning at the start): the range's ends bracket the root, or there is none in the range.
Found Bisected(Commodity c, double rhoObserved, double tStar, double pPsig, double alpha60,
               int passes) {
    Found f;
    double low = LowestDensity(c), high = kHighestDensity;
    const double atLow = Excess(c, low, rhoObserved, tStar, pPsig, alpha60);
    const double atHigh = Excess(c, high, rhoObserved, tStar, pPsig, alpha60);
    if (!std::isfinite(atLow) || !std::isfinite(atHigh)) {
        f.fault = Fault::NoConvergence;
        return f;
    }
    if (atLow == 0 || atHigh == 0) {
        f.rho60 = atLow == 0 ? low : high;
    } else if (!(std::signbit(atLow) != std::signbit(atHigh))) {
        f.fault = Fault::Density;  // the density at 60 °F it gives lies outside the range
        return f;
    } else {
        const bool risingAtLow = atLow < 0;
        while (high - low > kConverged) {
            const double mid = low + (high - low) / 2;
            if (mid <= low || mid >= high) break;
            const double e = Excess(c, mid, rhoObserved, tStar, pPsig, alpha60);
            ++passes;
            if (e == 0) {
                low = high = mid;
            } else if ((e < 0) == risingAtLow) {
                low = mid;
            } else {
                high = mid;
            }
        }
        f.rho60 = low + (high - low) / 2;
    }
    f.iterations = passes;
    f.at = StepsAtIpts68(c, f.rho60, tStar, pPsig, alpha60);
    return f;
}

}  // namespace

Found Rho60OfObserved(Commodity c, double rhoObserved, double tF, double pPsig, double alpha60) {
    Found f;
    f.fault = CheckState(c, tF, pPsig, alpha60);
    if (f.fault == Fault::None && !(std::isfinite(rhoObserved) && rhoObserved > 0)) {
        f.fault = Fault::Density;
    }
    if (f.fault != Fault::None) return f;
    const double tStar = Ipts68OfF(tF);
    const double t = tF - 60.0;  // the standard's t - 60: as entered, not on IPTS-68
    double rho60 = ClampedToRange(c, rhoObserved);
    for (int m = 0; m <= kMostPasses; ++m) {
        const Steps s = StepsAtIpts68(c, rho60, tStar, pPsig, alpha60);
        const double e = rhoObserved / (s.ctl * s.cpl) - rho60;
        // The standard's step (11.1.6.2): E over 1 + D_T + D_P, with Dα from the row's
        // constants at ρ*, the temperature as entered and ρ60,m.
        double dT = 0.0;
        if (c != Commodity::C) {
            const double k0 = s.row->k0, k1 = s.row->k1, k2 = s.row->k2, r = s.rhoStar;
            const double dAlpha = (2.0 * k0 + k1 * r) / (k0 + (k1 + k2 * r) * r);
            dT = dAlpha * s.alpha60 * t * (1.0 + 1.6 * s.alpha60 * t);
        }
        const double dP =
            -2.0 * s.cpl * s.pressure * s.fp * (7.93920 + 0.02326 * tF) / (rho60 * rho60);
        const double slope = 1.0 + dT + dP;
        if (!(slope > 0)) break;  // no step toward the root from here
        const double step = e / slope;
        if (std::fabs(step) < kConverged) {  // ρ60,m is the density CTL and CPL were at
            f.rho60 = rho60;
            f.iterations = m;
            f.at = s;
            return f;
        }
        rho60 = ClampedToRange(c, rho60 + step);
    }
    f = Bisected(c, rhoObserved, tStar, pPsig, alpha60, kMostPasses);
    return f;
}

}  // namespace calc::api2004
