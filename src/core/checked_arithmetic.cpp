/*
 * Each operation computes the plain double result and passes it through Finite, which raises the
 * overflow error for inf or NaN. Divide and Sqrt first raise their own errors for a nonzero number
 * divided by zero and for a negative root. FaultDescription returns the string table's text for a
 * number.
 */
#include "core/checked_arithmetic.h"

#include "core/error_table.h"
#include "core/program_error.h"
#include "core/string_table.h"

#include <cmath>

namespace Checked {

double Finite(double value) {
    if (!std::isfinite(value)) RaiseStringError(ErrorNumber::Overflow);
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
    if (b == 0 && a != 0) RaiseStringError(ErrorNumber::DivisionByZero);
    return Finite(a / b);
}

double Sqrt(double x) {
    if (x < 0) RaiseStringError(ErrorNumber::InvalidCall);
    return Finite(std::sqrt(x));
}

}  // namespace Checked

QString FaultDescription(int number) {
    return StringTableText(number);
}
