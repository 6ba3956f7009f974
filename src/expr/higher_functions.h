#pragma once

// The special built-in functions of the expression language (gamma family, beta family,
// binomials, error functions, zeta, Lambert W, Bessel functions), one routine per
// built-in name, arguments in the order written in the expression. Computed with
// Boost.Math; the domain rules and special cases are the program's own.
//
// Failure convention: as in expr/elementary.h — non-finite on failure, UndefinedValue
// where the rule says "undefined", prompt return for every argument.
namespace expr {

double Gamma(double x);
double Loggamma(double x);
double Lgamma(double x);
double Gamma2(double a, double x);
double Beta(double a, double b);
double Beta2(double x, double a, double b);
double Bc(double n, double k);
double Bp(double n, double k);
double Erf(double x);
double Erfc(double x);
double Zeta(double s);
double Productlog(double x);
double BesselJ0(double x);
double BesselJ1(double x);
double BesselY0(double x);
double BesselY1(double x);
double BesselI0(double x);
double BesselI1(double x);
double BesselK0(double x);
double BesselK1(double x);

// Product a·(a−1)·… of round-half-even(n) factors; undefined for n < 0, 0 for a = 0.
double FallingProduct(double a, double n);

}  // namespace expr
