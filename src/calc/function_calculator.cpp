#include "calc/function_calculator.h"

#include "calc/calculator_captions.h"
#include "core/constants.h"
#include "core/number_text.h"
#include "expr/program.h"
#include "expr/text_box.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>
#include <utility>

namespace calc {

namespace {

// How often the long loops hand control back (evaluations between two calls).
constexpr int kProgressInterval = 256;

bool isUndefined(double value) {
    return value == UndefinedValue || !std::isfinite(value);
}

// f at t, where an argument that overflowed counts as an undefined point.
double sample(const Function& f, double t) {
    return std::isfinite(t) ? f(t) : UndefinedValue;
}

bool keepGoing(const Progress& progress, int& counter) {
    if (++counter % kProgressInterval != 0 || !progress) return true;
    return progress();
}

// A limit result that no defined value ever replaced still has the magnitude of NoBound.
QString limitText(double value) {
    return std::fabs(value) == NoBound ? OverflowText : ResultText(value);
}

}  // namespace

QString ResultText(double value) {
    if (isUndefined(value)) return OverflowText;
    return NumberText(value + 0.0);  // + 0.0 shows a negative zero as "0"
}

double DerivativeStep(double x) {
    double h = std::numeric_limits<double>::denorm_min() * 2;  // 1E-323
    // Doubling reaches infinity after about 2100 steps, and x + infinity differs from any
    // finite x, so the cap only guards against a NaN sneaking in.
    for (int i = 0; i < 2200 && x + h == x; ++i)
        h *= 2;
    return h * 1e11;
}

Results ValueAt(const Function& f, double x) {
    return {ResultText(sample(f, x)), std::nullopt};
}

Results DerivativeAt(const Function& f, double x) {
    const double h = DerivativeStep(x);
    const double fl = sample(f, x - h / 2);
    const double fr = sample(f, x + h / 2);
    if (isUndefined(fl) || isUndefined(fr)) return {OverflowText, std::nullopt};
    return {ResultText((fr - fl) / h), std::nullopt};
}

Results IntegralOver(const Function& f, double x, double x2, const Progress& progress) {
    if (x == x2) return {};
    if (x > x2) std::swap(x, x2);
    const double s = (x2 - x) * 0.0001;
    // An interval too wide for a double, or so narrow (or so far out) that the step does
    // not move t, would never finish: it cannot be summed, like an overflow.
    if (!std::isfinite(s) || s <= 0) return {OverflowText, std::nullopt};
    double sum = 0;
    int counter = 0;
    // Each addition moves t by at least half of s (or by s rounded up to one unit in the
    // last place), so the loop ends after at most about 20 000 points.
    for (double t = x; t <= x2;) {
        const double v = sample(f, t);
        if (isUndefined(v)) return {OverflowText, std::nullopt};
        sum = v * s + sum;
        if (!std::isfinite(sum)) return {OverflowText, std::nullopt};
        const double next = t + s;
        if (next == t) return {OverflowText, std::nullopt};
        t = next;
        if (!keepGoing(progress, counter)) return {};
    }
    return {ResultText(sum), std::nullopt};
}

Results LimitsAt(const Function& f, double x, double tolerance, const Progress& progress) {
    const double atX = sample(f, x);
    if (!isUndefined(atX)) return {ResultText(atX), ExactText};

    double current = -NoBound;
    int counter = 0;
    bool abandoned = false;
    // One side: δ shrinks by a factor of 10 from NoBound; it reaches 0 after about 630
    // steps, so the loop ends even when no value is ever defined.
    auto approach = [&](double direction) {
        double result = UndefinedValue;
        double delta = NoBound;
        bool first = true;
        while (delta > 0) {
            const double previous = current;
            const double t = x + direction * delta;
            // An argument that overflows skips the evaluation: current keeps its value.
            const double value = std::isfinite(t) ? f(t) : UndefinedValue;
            if (std::isfinite(t)) current = value;
            if (isUndefined(value)) {
                if (!first) break;
            } else {
                first = false;
                result = current;
                if (std::fabs(current - previous) < tolerance) break;
            }
            delta /= 10;
            if (!keepGoing(progress, counter)) {
                abandoned = true;
                break;
            }
        }
        return result;
    };
    const double left = approach(-1);
    if (abandoned) return {};
    const double right = approach(1);
    if (abandoned) return {};
    return {limitText(left), limitText(right)};
}

Results Compute(int mode, const Function& f, double x, double x2, const Progress& progress) {
    switch (mode) {
        case Derivative:
            return DerivativeAt(f, x);
        case Integral:
            return IntegralOver(f, x, x2, progress);
        case Limit:
            return LimitsAt(f, x, x2, progress);
        default:
            return ValueAt(f, x);
    }
}

QString VariableLetter(int mode, const DisplayLetters& letters) {
    switch (mode) {
        case ValueX:
            return letters.LetterY;
        case ValueRho:
            return letters.LetterTheta;
        case ValueTheta:
            return letters.LetterRho;
        default:
            return letters.LetterX;
    }
}

Calculation Calculate(const Request& request, const Environment& environment, double& currentConstA,
                      const Progress& progress) {
    Calculation calculation;
    expr::CompilerState state;
    state.LetterA = environment.letters.LetterA;
    state.customFunctions = environment.customFunctions;

    struct Box {
        const QString& text;
        Calculation::Failure failure;
        QString caption;
        bool used;
    };
    const ModeCaptions captions = CaptionsFor(request.mode, environment.letters);
    const bool usesX2 = request.mode == Integral || request.mode == Limit;
    const Box boxes[] = {
        {request.x, Calculation::BoxX, captions.x, true},
        {request.x2, Calculation::BoxX2, captions.x2, usesX2},
        {request.a, Calculation::BoxA, ConstantCaption(environment.letters), true},
    };
    double values[3] = {};
    for (int i = 0; i < 3; ++i) {
        const expr::TextBoxValue box = expr::EvaluateText(boxes[i].text, state, currentConstA);
        if (box.failed()) {
            calculation.failure = boxes[i].failure;
            calculation.errorPosition = box.LastErrorPosition;
            calculation.errorMessage = box.message();
            return calculation;
        }
        if (box.undefined() && boxes[i].used) {
            calculation.failure = boxes[i].failure;
            calculation.errorMessage =
                expr::UndefinedBoxMessage(expr::BoxCaption(boxes[i].caption));
            return calculation;
        }
        if (box.faultNumber && !calculation.faultNumber) calculation.faultNumber = box.faultNumber;
        values[i] = box.value;
    }
    const double x = values[0], x2 = values[1], a = values[2];
    currentConstA = a;

    state.VariableNames = QStringList{VariableLetter(request.mode, environment.letters)};
    QString code;
    if (const int position = expr::CheckAndCompile(request.expression, code, state)) {
        calculation.failure = Calculation::Expression;
        calculation.errorPosition = position;
        calculation.errorMessage = state.LastErrorText +
                                   QCoreApplication::translate("Calculator", "在") +
                                   QString::number(position);
        return calculation;
    }

    const expr::Program program = expr::Program::fromCode(code);
    const Function f = [&](double t) {
        const double value = program.evaluate(t, a);
        if (program.lastFault() && !calculation.faultNumber)
            calculation.faultNumber = program.lastFault();
        return value;
    };
    calculation.results = Compute(request.mode, f, x, x2, progress);
    return calculation;
}

}  // namespace calc
