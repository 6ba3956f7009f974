#pragma once

#include <QString>

// Arithmetic for the dialogs that compute with the user's numbers (conic conversions, the
// line solver): a fault throws the program error whose description the user is shown —
// 11 "除数为零" for a division by zero, 5 "无效的过程调用或参数" for the square root of a
// negative number, 6 "溢出" for an overflow or an undefined result such as 0/0.
namespace Checked {

double Add(double a, double b);
double Subtract(double a, double b);
double Multiply(double a, double b);
double Divide(double a, double b);
double Sqrt(double x);
// Throws 6 for a result that is not finite; returns it otherwise.
double Finite(double value);

}  // namespace Checked

// The description of a program error number as the user reads it (the string table's text).
QString FaultDescription(int number);
