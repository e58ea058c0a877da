#include "calc/vcf54b.h"

#include <cmath>
#include <string>

#include "calc/calc_error.h"

namespace calc {

void detail::ThrowUncovered() {
    throw CalcError("density outside Table " + std::string(kTable54b.name));
}

ProductRange ProductRangeOf(double d) {
    detail::CheckCovered(d);
    return static_cast<ProductRange>(kTable54b.GroupIndexOf(d));
}

const char* NameOf(ProductRange range) {
    return kTable54b.groups[static_cast<std::size_t>(range)].name.data();
}

double PrintedAlpha(double alpha) {
    return ParseNumber(FormatFixed(alpha, kPrintedAlphaDecimals));  // alpha > 0: no grouping
}

double VCF54bInterpolerad(double density, std::string_view temperature, const NumberFormat& format,
                          AlphaRule rule) {
    return VCF54bInterpoleradSteps(density, temperature, format, rule).factor.vcf;
}

}  // namespace calc
