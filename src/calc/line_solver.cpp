/*
 * Solves the four point-and-line problems from box texts. Each solver runs inside solve: numbers
 * reads the boxes strictly and throws BoxFault for the first box it cannot read, and the
 * arithmetic goes through the Checked operations, with ProgramError caught for faults. Either kind
 * of failure becomes the first answer text, so callers only receive LineAnswers. Coefficients are
 * read in the order A, B, C for each line, and requireLine rejects A = B = 0 before any division
 * by the normal's length.
 */
#include "calc/line_solver.h"

#include "core/checked_arithmetic.h"
#include "core/error_table.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/program_error.h"
#include "expr/text_box.h"

#include <QCoreApplication>

#include <cmath>
#include <functional>
#include <vector>

namespace calc {

namespace {

constexpr double kPi = 3.14159265358979;

using Checked::Add;
using Checked::Divide;
using Checked::Multiply;
using Checked::Subtract;

QString text(double value) {
    return NumberText(value + 0.0);  // + 0.0 shows a negative zero as "0"
}

QString pointText(double x, double y) {
    return QStringLiteral("(") + text(x) + QStringLiteral(",") + text(y) + QStringLiteral(")");
}

// A box that cannot be read, with the message that names it.
struct BoxFault {
    // Index of the failing box in caption order; solve copies it to LineAnswers::failedBox.
    int box;
    QString message;
};

// The captions of the boxes in the dialog's order, as its rows read: the caption of the
// row, then the letter or the part of the line's equation the box stands for.
QStringList pointCaptions() {
    return {QCoreApplication::translate("Calculator", "点 X"),
            QCoreApplication::translate("Calculator", "点 Y")};
}
QStringList lineCaptions(const QString& line) {
    return {line + QCoreApplication::translate("Calculator", " X的系数"),
            line + QCoreApplication::translate("Calculator", " Y的系数"),
            line + QCoreApplication::translate("Calculator", " 常数项")};
}

// The strict conversion: a text that is no number is a type mismatch, one beyond the
// range of a double has no value.
std::vector<double> numbers(const QStringList& boxes, const QStringList& captions) {
    std::vector<double> values;
    for (int i = 0; i < captions.size(); ++i) {
        // QStringList::value gives an empty text for a missing box instead of reading past the
        // list.
        const QString box = boxes.value(i);
        const QString named = QStringLiteral("“") + captions[i] + QStringLiteral("”");
        // The numeric form is checked before the range, so "abc" reports a type mismatch and
        // "1E400" reports an undefined value.
        if (!IsNumericText(box))
            throw BoxFault{i, named + FaultDescription(ErrorNumber::TypeMismatch)};
        const auto value = NumericTextValue(box);
        // Throwing here stops at the first bad box; later boxes are not read.
        if (!value) throw BoxFault{i, expr::UndefinedBoxMessage(captions[i])};
        values.push_back(*value);
    }
    return values;
}

void requireLine(double a, double b) {
    if (a == 0 && b == 0) RaiseStringError(ErrorNumber::AllCoefficientsZero);
}

double square(double v) {
    return Multiply(v, v);
}

// Any throw from problem ends the computation and leaves the other answers empty.
LineAnswers solve(const std::function<LineAnswers()>& problem) {
    try {
        return problem();
    } catch (const ProgramError& error) {
        // failedBox stays -1 because the fault belongs to the arithmetic, not to a box.
        return {error.description(), {}, {}};
    } catch (const BoxFault& fault) {
        return {fault.message, {}, {}, fault.box};
    }
}

}  // namespace

LineAnswers SolvePointDistance(const QStringList& boxes) {
    return solve([&] {
        const auto v = numbers(boxes, {QCoreApplication::translate("Calculator", "点1 X"),
                                       QCoreApplication::translate("Calculator", "点1 Y"),
                                       QCoreApplication::translate("Calculator", "点2 X"),
                                       QCoreApplication::translate("Calculator", "点2 Y")});
        // Euclidean distance: from (0,0) to (3,4) gives sqrt(16 + 9) = 5.
        const double d =
            Checked::Sqrt(Add(square(Subtract(v[1], v[3])), square(Subtract(v[0], v[2]))));
        return LineAnswers{text(d), {}, {}};
    });
}

LineAnswers SolvePointLineDistance(const QStringList& boxes) {
    return solve([&] {
        const auto v = numbers(boxes, pointCaptions() + lineCaptions(QCoreApplication::translate(
                                                            "Calculator", "直线")));
        const double x0 = v[0], y0 = v[1], a = v[2], b = v[3], c = v[4];
        requireLine(a, b);
        // |A·x0 + B·y0 + C| / sqrt(A² + B²): for the point (0,0) and the line x + y − 2 = 0 this
        // is 2 / sqrt(2) ≈ 1.414.
        const double numerator = std::fabs(Add(Add(Multiply(b, y0), Multiply(a, x0)), c));
        const double d = Divide(numerator, Checked::Sqrt(Add(square(b), square(a))));
        return LineAnswers{text(d), {}, {}};
    });
}

LineAnswers SolveTwoLines(const QStringList& boxes) {
    return solve([&] {
        const auto v =
            numbers(boxes, lineCaptions(QCoreApplication::translate("Calculator", "直线1")) +
                               lineCaptions(QCoreApplication::translate("Calculator", "直线2")));
        const double a1 = v[0], b1 = v[1], c1 = v[2], a2 = v[3], b2 = v[4], c2 = v[5];
        requireLine(a2, b2);
        requireLine(a1, b1);
        LineAnswers answers;
        const double cross = Multiply(a1, b2), crossSwapped = Multiply(a2, b1);
        // A1·B2 ≠ A2·B1 means the lines cross, and Cramer's rule gives the point. For x + y − 2 =
        // 0 and x − y = 0: x = (0 − 2) / (−1 − 1) = 1, y = (−2 − 0) / (−1 − 1) = 1, giving (1,1).
        if (cross != crossSwapped) {
            const double x = Divide(Subtract(Multiply(c2, b1), Multiply(c1, b2)),
                                    Subtract(Multiply(b2, a1), Multiply(b1, a2)));
            const double y =
                Divide(Subtract(Multiply(a2, c1), Multiply(a1, c2)), Subtract(cross, crossSwapped));
            answers.first = pointText(x, y);
        } else {
            // Parallel: bring line 2 to line 1's scale and compare the constants. Two
            // horizontal lines (A1 = A2 = 0) have no A to scale by, so B is used there.
            const double scaledC2 =
                a2 != 0 ? Divide(Multiply(a1, c2), a2) : Divide(Multiply(b1, c2), b2);
            const double d = Divide(std::fabs(Subtract(c1, scaledC2)),
                                    Checked::Sqrt(Add(square(a1), square(b1))));
            // An exact zero distance means the lines are the same line.
            answers.first = d != 0
                                ? QCoreApplication::translate("Calculator", "平行,距离") + text(d)
                                : QCoreApplication::translate("Calculator", "重合");
        }
        // The tangent of the angle between the lines is |A1·B2 − A2·B1| / (A1·A2 + B1·B2). A zero
        // denominator means the lines are perpendicular. For x = 0 and x + y = 0, t = 1 / 1 = 1,
        // which gives 45°; parallel lines give 0°.
        const double m = Add(Multiply(a2, a1), Multiply(b2, b1));
        if (m != 0) {
            const double t = std::fabs(
                Divide(Subtract(cross, crossSwapped), Add(Multiply(a1, a2), Multiply(b1, b2))));
            // Converts atan's radians to degrees using kPi.
            const double degrees = Divide(Multiply(std::atan(t), 180), kPi);
            answers.arcTangent = QStringLiteral("ArcTg ") + text(t);
            answers.angle = text(degrees) + QStringLiteral("°");
        } else {
            answers.arcTangent = QStringLiteral("ArcTg ∞");
            answers.angle = QStringLiteral("90°");
        }
        return answers;
    });
}

LineAnswers SolveReflection(const QStringList& boxes) {
    return solve([&] {
        const auto v = numbers(boxes, pointCaptions() + lineCaptions(QCoreApplication::translate(
                                                            "Calculator", "直线")));
        const double x0 = v[0], y0 = v[1], a = v[2], b = v[3], c = v[4];
        requireLine(a, b);
        // Mirror image of (x0,y0) in the line. For the point (1,0) and x − y = 0, n = 2 and twoAB
        // = −2, so x = 0 and y = 2/2 = 1, giving (0,1).
        const double a2 = square(a), b2 = square(b);
        const double n = Add(a2, b2);
        const double twoAB = Multiply(Multiply(2, a), b);
        const double x =
            Divide(Subtract(Subtract(Multiply(Subtract(b2, a2), x0), Multiply(twoAB, y0)),
                            Multiply(Multiply(2, a), c)),
                   n);
        const double y =
            Divide(Subtract(Subtract(Multiply(Subtract(a2, b2), y0), Multiply(twoAB, x0)),
                            Multiply(Multiply(2, b), c)),
                   n);
        return LineAnswers{pointText(x, y), {}, {}};
    });
}

}  // namespace calc
