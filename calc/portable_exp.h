#pragma once

// e^x computed the same way on every C library: the C libraries' own exp differ in the last
// bit (glibc and the Windows runtime do), so a double of the 2004 procedure would depend on
// the platform. The classic reduction x = k ln 2 + r and a rational approximation of e^r on
// |r| <= ln 2 / 2, in IEEE double operations alone: within 1 ulp of e^x.

namespace calc {

double PortableExp(double x);

}  // namespace calc
