#include "core/checked_arithmetic.h"

#include "core/messages.h"
#include "core/string_table.h"

#include <cmath>

namespace {

constexpr int kInvalidCall = 5;
constexpr int kOverflow = 6;
constexpr int kDivisionByZero = 11;

}  // namespace

namespace Checked {

double Finite(double value) {
    if (!std::isfinite(value)) RaiseStringError(kOverflow);
    return value;
}

double Add(double a, double b) {
    return Finite(a + b);
}
double Subtract(double a, double b) {
    return Finite(a - b);
}
double Multiply(double a, double b) {
    return Finite(a * b);
}

double Divide(double a, double b) {
    // 0/0 is no division by zero to the user but an undefined result: an overflow.
    if (b == 0 && a != 0) RaiseStringError(kDivisionByZero);
    return Finite(a / b);
}

double Sqrt(double x) {
    if (x < 0) RaiseStringError(kInvalidCall);
    return Finite(std::sqrt(x));
}

}  // namespace Checked

QString FaultDescription(int number) {
    return StringTableText(number);
}
