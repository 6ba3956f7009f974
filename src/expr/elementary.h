#pragma once

#include <QStringList>

#include <vector>

// The closed-formula built-in functions of the expression language, one routine per
// built-in name, arguments in the order written in the expression.
//
// Failure convention (the evaluator relies on it): a routine that fails — an invalid
// argument, a division by zero, an overflow of the result or of any intermediate value —
// returns a non-finite value (NaN or ±inf), which ends the evaluation with the undefined
// value. A routine whose rule says it "returns undefined" returns UndefinedValue
// (-NoBound), an ordinary finite number that the evaluation carries on with.
// Every routine returns promptly for any argument, NaN and ±inf included.
namespace expr {

double Abs(double x);
double Int(double x);  // floor
double Fix(double x);  // truncation toward zero
double Sgn(double x);
double Round(double x);  // halves to even
double Sqrt(double x);
double Exp(double x);
double Ln(double x);
double Lg(double x);  // ln(x) * 0.434294481903252
double Sin(double x);
double Cos(double x);
double Tg(double x);
double Arctg(double x);
double Cbrt(double x);
double Expm1(double x);
double Log1p(double x);
double Ctg(double x);
double Sec(double x);
double Csc(double x);
double Arcsin(double x);
double Arccos(double x);
double Arcctg(double x);
double Arcsec(double x);
double Arccsc(double x);
double Sh(double x);
double Ch(double x);
double Th(double x);
double Cth(double x);
double Seh(double x);
double Csh(double x);
double Arsh(double x);
double Arch(double x);
double Arth(double x);
double Arcth(double x);
double Arseh(double x);
double Arcsh(double x);

// Numeric routines for the plotter and the list rule.
double ListMax(const QStringList& numbers);
double ListMin(const QStringList& numbers);
double ArrayMax(const std::vector<double>& values);
double ArrayMin(const std::vector<double>& values);
double MaxAbs(double a, double b);
double MinMod(double a, double b);

}  // namespace expr
