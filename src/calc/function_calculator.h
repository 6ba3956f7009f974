#pragma once

#include "document/display_letters.h"
#include "expr/compiler.h"

#include <QString>

#include <functional>
#include <optional>

// The function calculator without its window: the value of an explicit function at a
// point, its derivative, its definite integral and its one-sided limits, each giving the
// texts of the two result boxes. The dialog and `curvista-cli calc` share it.
//
// A function is sampled through a callable that returns UndefinedValue where it is
// undefined. Undefined values and overflow end up as "溢出" in a result box, never as an
// exception. Every loop is bounded; the integral and the limits call `progress` now and
// then (the window keeps itself responsive there) and give up, leaving the boxes as they
// were, when it returns false.
namespace calc {

enum Mode {
    ValueY = 0,      // y = f(x)
    ValueX = 1,      // x = f(y)
    ValueRho = 2,    // ρ = f(θ)
    ValueTheta = 3,  // θ = f(ρ)
    Derivative = 4,
    Integral = 5,
    Limit = 6,
};
inline constexpr int ModeCount = 7;

inline const QString OverflowText = QStringLiteral("溢出");
inline const QString ExactText = QStringLiteral("精确值");

using Function = std::function<double(double)>;
using Progress = std::function<bool()>;

// What the result boxes show afterwards; an empty optional leaves that box unchanged.
struct Results {
    std::optional<QString> y;
    std::optional<QString> y2;
};

// A result box's text for a value: "溢出" for the undefined value (or anything not finite).
QString ResultText(double value);

// The step of the central difference at x: from 1E-323 doubled until x + h differs from x,
// then multiplied by 1e11 (4.44089209850063e-5 at x = 3).
double DerivativeStep(double x);

Results ValueAt(const Function& f, double x);
Results DerivativeAt(const Function& f, double x);
// Left-point sum with a step of 0.0001 of the interval, t advanced by repeated addition.
Results IntegralOver(const Function& f, double x, double x2, const Progress& progress = {});
// Left and right limits at x, closing in from 1.79769313486231e308 in steps of /10 until
// two successive values differ by less than the tolerance.
Results LimitsAt(const Function& f, double x, double tolerance, const Progress& progress = {});

Results Compute(int mode, const Function& f, double x, double x2, const Progress& progress = {});

// The letter the typed function's variable is written with in a mode: y for mode 1, θ for
// mode 2, ρ for mode 3, x otherwise (the display letters).
QString VariableLetter(int mode, const DisplayLetters& letters);

// The whole "计算" on the texts of the boxes.
struct Request {
    int mode = ValueY;
    QString expression;
    QString x = QStringLiteral("0");
    QString x2 = QStringLiteral("0");
    QString a = QStringLiteral("1");
};

struct Environment {
    DisplayLetters letters;
    const expr::CustomFunctionLookup* customFunctions = nullptr;
};

struct Calculation {
    // Where it stopped before computing: nowhere, one of the number boxes, the expression.
    enum Failure { None, BoxX, BoxX2, BoxA, Expression };
    Failure failure = None;
    int errorPosition = 0;  // 1-based character of the failure; 0: the whole box
    QString errorMessage;   // "非法字符在4", "“x”的值无定义!"
    Results results;
    // A program error met while evaluating (9, a code too big for the value stack); the
    // value concerned counted as 0.
    int faultNumber = 0;
};

// Reads x, x2 and a (in that order, stopping at the first box that fails), then compiles
// and computes. A box whose text has no value (0/0, ln[0]) fails under its caption (the
// mode's label without "="), except x2 in the modes that do not use it. The number boxes
// see the constant a as currentConstA holds it; afterwards currentConstA holds the value of
// the a box.
Calculation Calculate(const Request& request, const Environment& environment, double& currentConstA,
                      const Progress& progress = {});

}  // namespace calc
