/*
 * Builds the Code text of each conic form and converts between the special forms and the general
 * form. The conversions use the Checked arithmetic helpers, so a fault throws part-way through.
 * Every result is formatted with ConicNumber and written to its named box at once, either by
 * writeGeneral or by the put helper, so the earlier boxes keep their new texts. GeneralToSpecial
 * picks the kind from the signs of A and C and returns the tab and direction the dialog should
 * show.
 */
#include "dialogs/conic_forms.h"

#include "core/checked_arithmetic.h"
#include "core/error_table.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "document/curve_description.h"

#include <cmath>

namespace conic {

namespace {

using namespace Checked;

double square(double x) {
    return Multiply(x, x);
}
double twice(double x) {
    return Multiply(2, x);
}

// The field texts are wrapped into a curve::Conic of the given shape and handed to CurveCode for
// the Code text.
QString conicCode(curve::ConicShape shape, std::initializer_list<QString> fields) {
    return CurveCode(curve::Conic{shape, QStringList(fields)});
}

QString flag(int value) {
    return QString::number(value);
}

// Writes the general form's coefficients in box order; each is computed just before it is
// written, so that an earlier box keeps its new text when a later one faults.
void writeGeneral(const BoxWriter& write, const std::function<double()>& a,
                  const std::function<double()>& c, const std::function<double()>& d,
                  const std::function<double()>& e, const std::function<double()>& f) {
    write(u"txA", ConicNumber(a()));
    // B is always written as 0, because none of the special forms has an xy term.
    write(u"txB", QStringLiteral("0"));
    write(u"txC", ConicNumber(c()));
    write(u"txD", ConicNumber(d()));
    write(u"txE", ConicNumber(e()));
    write(u"txF", ConicNumber(Finite(f())));
}

// -D/(2A) and the like.
double negHalfRatio(double numerator, double denominator) {
    // For example, D = 4 and A = 1 give -4 / 2 = -2, the centre's x.
    return Divide(-numerator, twice(denominator));
}

// E^2/(4C) + D^2/(4A) - F.
double ellipseM(const GeneralCoefficients& g) {
    // Completing the squares of A x^2 + C y^2 + D x + E y + F = 0 gives A(x + D/2A)^2 + C(y +
    // E/2C)^2 = m. For example, A=1, C=4, D=-2, E=0, F=-3 gives m = 0 + 1 + 3 = 4.
    return Subtract(
        Add(Divide(square(g.E), Multiply(4, g.C)), Divide(square(g.D), Multiply(4, g.A))), g.F);
}

// Returns -1, 0 or 1; NaN compares false both ways and gives 0.
int sign(double x) {
    return (x > 0) - (x < 0);
}

}  // namespace

QString ConicNumber(double value) {
    // -0.0 compares equal to 0, so it is replaced by +0.0 before formatting.
    return NumberText(value == 0 ? 0.0 : value);
}

QString CircleCode(double a, double b, double r) {
    return conicCode(curve::ConicShape::Circle, {ConicNumber(a), ConicNumber(b), ConicNumber(r)});
}

QString EllipseCode(double a, double b, double h, double k, int directrix) {
    return conicCode(curve::ConicShape::Ellipse, {ConicNumber(a), ConicNumber(b), ConicNumber(h),
                                                  ConicNumber(k), flag(directrix)});
}

QString HyperbolaCode(double a, double b, double h, double k, int direction, int asymptotes,
                      int directrix) {
    return conicCode(curve::ConicShape::Hyperbola,
                     {ConicNumber(a), ConicNumber(b), ConicNumber(h), ConicNumber(k),
                      flag(direction), flag(asymptotes), flag(directrix)});
}

QString ParabolaCode(double p, int direction, double h, double k, int directrix) {
    return conicCode(curve::ConicShape::Parabola, {ConicNumber(p), flag(direction), ConicNumber(h),
                                                   ConicNumber(k), flag(directrix)});
}

QString GeneralCode(const GeneralCoefficients& c, int asymptotes, int directrix) {
    return conicCode(curve::ConicShape::General,
                     {ConicNumber(c.A), ConicNumber(c.B), ConicNumber(c.C), ConicNumber(c.D),
                      ConicNumber(c.E), ConicNumber(c.F), flag(asymptotes), flag(directrix)});
}

void CircleToGeneral(double a, double b, double r, const BoxWriter& write) {
    // Expands (x-a)^2 + (y-b)^2 = r^2. For example, a=1, b=2, r=3 gives D=-2, E=-4 and F = 1 + 4 -
    // 9 = -4.
    writeGeneral(
        write, [] { return 1.0; }, [] { return 1.0; }, [&] { return -twice(a); },
        [&] { return -twice(b); }, [&] { return Subtract(Add(square(a), square(b)), square(r)); });
}

void EllipseToGeneral(double a, double b, double h, double k, const BoxWriter& write) {
    // Multiplies (x-h)^2/a^2 + (y-k)^2/b^2 = 1 by a^2 b^2. For example, a=2, b=1, h=1, k=0 gives
    // A=1, C=4, D=-2, E=0, F = 1 - 4 = -3.
    writeGeneral(
        write, [&] { return square(b); }, [&] { return square(a); },
        [&] { return -Multiply(twice(square(b)), h); },
        [&] { return -Multiply(twice(square(a)), k); },
        [&] {
            return Subtract(Add(Multiply(square(b), square(h)), Multiply(square(a), square(k))),
                            Multiply(square(a), square(b)));
        });
}

void HyperbolaToGeneral(int direction, double a, double b, double h, double k,
                        const BoxWriter& write) {
    // Direction 2 expands b^2(y-k)^2 - a^2(x-h)^2 = a^2 b^2, with the transverse axis along y.
    // Every other direction value takes the x form below.
    if (direction == 2) {
        writeGeneral(
            write, [&] { return -square(a); }, [&] { return square(b); },
            [&] { return Multiply(twice(square(a)), h); },
            [&] { return -Multiply(twice(square(b)), k); },
            [&] {
                return Subtract(
                    Subtract(Multiply(square(b), square(k)), Multiply(square(a), square(h))),
                    Multiply(square(a), square(b)));
            });
        return;
    }
    writeGeneral(
        write, [&] { return square(b); }, [&] { return -square(a); },
        [&] { return -Multiply(twice(square(b)), h); },
        [&] { return Multiply(twice(square(a)), k); },
        [&] {
            return Subtract(
                Subtract(Multiply(square(b), square(h)), Multiply(square(a), square(k))),
                Multiply(square(a), square(b)));
        });
}

void ParabolaToGeneral(int direction, double p, double h, double k, const BoxWriter& write) {
    // Direction 2 is (x-h)^2 = 2p(y-k), negated so that A = -1. Every other direction uses (y-k)^2
    // = 2p(x-h), with C = -1.
    if (direction == 2) {
        writeGeneral(
            write, [] { return -1.0; }, [] { return 0.0; }, [&] { return twice(h); },
            [&] { return twice(p); }, [&] { return Subtract(-Multiply(twice(p), k), square(h)); });
        return;
    }
    writeGeneral(
        write, [] { return 0.0; }, [] { return -1.0; }, [&] { return twice(p); },
        [&] { return twice(k); }, [&] { return Subtract(-Multiply(twice(p), h), square(k)); });
}

SpecialForm GeneralToSpecial(const GeneralCoefficients& g, const BoxWriter& write) {
    // This check comes before any box is written, so a slanted conic leaves all boxes unchanged.
    if (g.B != 0) RaiseStringError(ErrorNumber::SlantedConic);
    const auto put = [&](QStringView box, double value) { write(box, ConicNumber(Finite(value))); };
    // The kind follows the sign of -4AC; the signs are compared instead of the product so
    // that coefficients whose product underflows or overflows are still classified.
    const int q = -sign(g.A) * sign(g.C);
    if (q < 0) {
        // A circle needs exactly equal A and C. For example, x^2 + y^2 - 2x - 4y - 4 = 0 gives
        // centre (1, 2), inner = 20/4 + 4 = 9, and r = 3.
        if (g.A == g.C) {
            put(u"txCA", negHalfRatio(g.D, g.A));
            put(u"txCB", negHalfRatio(g.E, g.A));
            const double inner =
                Subtract(Divide(Add(square(g.D), square(g.E)), Multiply(4, g.A)), g.F);
            put(u"txCR", Sqrt(Divide(inner, g.A)));
            return {CircleTab, 0};
        }
        // For the ellipse example A=1, C=4, D=-2, E=0, F=-3: m = 4, giving semi-axes 2 and 1 and
        // centre (1, -0), and the -0 is written as 0. A negative m makes the square root fault.
        const double m = ellipseM(g);
        put(u"txEA", Sqrt(Divide(m, g.A)));
        put(u"txEB", Sqrt(Divide(m, g.C)));
        put(u"txEX", negHalfRatio(g.D, g.A));
        put(u"txEY", negHalfRatio(g.E, g.C));
        return {EllipseTab, 0};
    }
    if (q > 0) {
        const double m = ellipseM(g);
        const double mOverA = Divide(m, g.A);
        const double mOverC = Divide(m, g.C);
        // The absolute value keeps the root defined for either sign of m/A. The same text goes to
        // the x-direction a box and to the y-direction b box, and the next pair is treated the
        // same way.
        const QString alongX = ConicNumber(Finite(Sqrt(std::abs(mOverA))));
        write(u"txHXA", alongX);
        write(u"txHYB", alongX);
        const QString alongY = ConicNumber(Finite(Sqrt(std::abs(mOverC))));
        write(u"txHYA", alongY);
        write(u"txHXB", alongY);
        put(u"txHX", negHalfRatio(g.D, g.A));
        put(u"txHY", negHalfRatio(g.E, g.C));
        // x^2 - y^2 - 1 = 0 gives m = 1 and m/A = 1 > 0, so direction 1. When neither ratio is
        // positive, for example m = 0, the direction stays 0 and the selection is left unchanged.
        int direction = 0;
        if (mOverA > 0)
            direction = 1;
        else if (mOverC > 0)
            direction = 2;
        return {HyperbolaTab, direction};
    }
    // With A = 0 the equation is C y^2 + D x + E y + F = 0 and p = -D/(2C). For example, -y^2 + 4x
    // = 0 gives p = 2. When C is also 0, that division faults.
    if (g.A == 0) {
        const QString p = ConicNumber(Finite(negHalfRatio(g.D, g.C)));
        write(u"txPXP", p);
        write(u"txPYP", p);
        put(u"txPX",
            Subtract(Divide(square(g.E), Multiply(Multiply(4, g.C), g.D)), Divide(g.F, g.D)));
        put(u"txPY", negHalfRatio(g.E, g.C));
        return {ParabolaTab, 1};
    }
    // C = 0 here: with A = 0 the branch above is taken.
    const QString p = ConicNumber(Finite(negHalfRatio(g.E, g.A)));
    // The x^2 form mirrors the branch above, with A and E in place of C and D, and selects
    // direction 2.
    write(u"txPXP", p);
    write(u"txPYP", p);
    put(u"txPX", negHalfRatio(g.D, g.A));
    put(u"txPY", Subtract(Divide(square(g.D), Multiply(Multiply(4, g.A), g.E)), Divide(g.F, g.E)));
    return {ParabolaTab, 2};
}

}  // namespace conic
