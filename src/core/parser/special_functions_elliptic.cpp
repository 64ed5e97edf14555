// Incomplete elliptic integrals of the first and second kind.
#include <cmath>

#include "core/parser/special_functions_internal.h"

namespace varkan::SpecialFunctions {

namespace {

// ELIT (Zhang & Jin 1996, "complete and incomplete elliptic integrals F(k, φ) and
// E(k, φ)"), φ in degrees, by the arithmetic-geometric mean with Landen's
// transformation (A&S 17.6):
//  k = 1 and φ = 90: F = 1e300, E = 1;  k = 1 otherwise: F = ln((1 + sin φ)/cos φ),
//  E = sin φ.
//  Otherwise from a = 1, b = √(1 − k²), r = k²: each step c = (a − b)/2, b = √(ab),
//  a = (a + b)/2 (old values), weight f doubled, r = r + f c²; unless φ = 90 the phase
//  d = d0 + atan((b/a) tan d0) (old a, b) and the sum Σ c sin d, and the next step starts
//  from d0 = d + π Int(d/π + 0.5); stop after the first step with c < 1e-7 or after 40.
//  K = π/(2a), E = π(2 − r)/(4a); for φ = 90 the results are K and E, otherwise
//  F = d/(f a) and E(φ) = F E/K + Σ c sin d.
// π = 3.14159265358979 as printed (the same value the evaluator's angle units use).
// The multiple of π is added to the phase, as published: it moves the principal value
// of atan onto the branch that continues the phase once it passes π/2.
EllipticIntegrals PublishedELIT(double k, double phi_degrees) {
    const double pi = detail::kPi;
    double a0 = 1.0;
    double b0 = CheckedSqrt(1.0 - k * k);
    double d0 = (pi / 180.0) * phi_degrees;
    double r = k * k;
    if (k == 1.0 && phi_degrees == 90.0) return {1e300, 1.0};
    if (k == 1.0) return {std::log((1.0 + std::sin(d0)) / std::cos(d0)), std::sin(d0)};
    double fac = 1.0, g = 0.0, a = a0, d = 0.0;
    for (int n = 1; n <= 40; ++n) {
        a = (a0 + b0) / 2.0;
        const double b = std::sqrt(a0 * b0);
        const double c = (a0 - b0) / 2.0;
        fac *= 2.0;
        r += fac * c * c;
        if (phi_degrees != 90.0) {
            d = d0 + std::atan((b0 / a0) * std::tan(d0));
            g += c * std::sin(d);
            d0 = d + pi * detail::Int(d / pi + 0.5);
        }
        a0 = a;
        b0 = b;
        if (c < 1e-7) break;
    }
    const double ck = pi / (2.0 * a);
    const double ce = pi * (2.0 - r) / (4.0 * a);
    if (phi_degrees == 90.0) return {ck, ce};
    const double fe = d / (fac * a);
    return {fe, fe * ce / ck + g};
}

// φ in radians to the degrees ELIT takes, with the same π.
double Degrees(double phi) { return phi / (detail::kPi / 180.0); }

}  // namespace

// ELIT for every angle. The published routine is valid for 0 <= φ <= 90: its first
// step has no branch correction, so larger or negative angles give wrong values.
// Deviation: such angles are first reduced to |φ'| <= 90 with φ = φ' + 180 n, and
// F(φ) = sign(φ') F(|φ'|) + 2n K, E(φ) = sign(φ') E(|φ'|) + 2n E (A&S 17.4.3). k = 1
// keeps its closed forms for every angle. k > 1 fails at the square root of 1 − k².
EllipticIntegrals ELIT(double k, double phi_degrees) {
    if (phi_degrees >= 0.0 && phi_degrees <= 90.0) return PublishedELIT(k, phi_degrees);
    CheckedSqrt(1.0 - k * k);
    if (k == 1.0) return PublishedELIT(k, phi_degrees);
    const double turns = std::nearbyint(phi_degrees / 180.0);
    const double reduced = phi_degrees - 180.0 * turns;
    const double sign = reduced < 0.0 ? -1.0 : 1.0;
    const EllipticIntegrals part = PublishedELIT(k, std::abs(reduced));
    const EllipticIntegrals complete = PublishedELIT(k, 90.0);
    return {sign * part.f + 2.0 * turns * complete.f, sign * part.e + 2.0 * turns * complete.e};
}

double elli1(double k, double phi) { return Checked(ELIT(k, Degrees(phi)).f); }
double elli2(double k, double phi) { return Checked(ELIT(k, Degrees(phi)).e); }

}  // namespace varkan::SpecialFunctions
