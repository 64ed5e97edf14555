#pragma once
// Periodic test signals of the SpecialFunctions module: closed formulas of a time t and a
// period T (or of frequencies). Notation: Int(v) is the largest integer not above v and
// x = t / T. The functions marked "snapped" return exactly 0 for a result whose magnitude is
// below 5E-14, so that a wave crossing zero shows 0 and not a rounding residue.
// A zero divisor or an overflow throws varkan::Error.
namespace varkan::SpecialFunctions {

// Triangle between -1 and 1: -1 at t = 0, 1 at half period. Snapped.
double wtri(double t, double T);
// Square wave: 1 in the first half period, -1 in the second. Snapped.
double wsqr(double t, double T);
// Sawtooth between -1 and 1. Snapped.
double wsaw(double t, double T);
// Rising ramp from 0 to 1. Snapped.
double wraise(double t, double T);
// Parabolic wave between 0 and 1. Snapped.
double wparab(double t, double T);
// 1 while the fractional part of x is below the duty fraction c, else -1. Snapped.
double wrect(double t, double T, double c);
// 1 while the fractional part of x is below c, else 0. Snapped.
double wpulse(double t, double T, double c);
// Trapezoid wave with rise time c. Snapped.
double wtrapez(double t, double T, double c);
// Piecewise linear wave with break fraction c. Snapped.
double wlin(double t, double T, double c);
// Staircase of n levels from 0 to 1 per period. Snapped.
double wsteps(double t, double T, double n);
// Decay e^(-a * fraction of period), restarting each period. Snapped.
double wexp(double t, double T, double a);
// Decay restarting each half period, the second half subtracted. Snapped.
double wexpb(double t, double T, double a);
// Square pulse with exponential edges.
double wpulsef(double t, double T, double a);
// The larger of the periodic decay and |cos(pi t / T)|.
double wripple(double t, double T, double a);
// Decaying ring of frequency f, restarting each period.
double wring(double t, double T, double a, double f);
// Amplitude modulation of a carrier fo by fm with index m.
double wam(double t, double fo, double fm, double m);
// Frequency modulation of a carrier fo by fm with index m.
double wfm(double t, double fo, double fm, double m);

}  // namespace varkan::SpecialFunctions
