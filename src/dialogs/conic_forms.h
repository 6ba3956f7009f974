#pragma once

#include <QString>
#include <QStringView>

#include <functional>

// The arithmetic of the conic entry: the Code text of each form and the conversions between
// the special forms and the general form A x^2 + B xy + C y^2 + D x + E y + F = 0. The
// conversions write their results box by box through a writer (box object name, text) in a
// fixed order, so that a fault part-way leaves the earlier boxes written; a fault throws
// ProgramError (11 division by zero, 5 square root of a negative number, 6 overflow, 62001
// for a general form with an xy term, before anything is written).
namespace conic {

enum Tab { CircleTab = 0, EllipseTab = 1, HyperbolaTab = 2, ParabolaTab = 3, GeneralTab = 4 };

using BoxWriter = std::function<void(QStringView box, const QString& text)>;

struct GeneralCoefficients {
    double A = 0, B = 0, C = 0, D = 0, E = 0, F = 0;
};

// The number text of a conic value; a negative zero reads "0".
QString ConicNumber(double value);

QString CircleCode(double a, double b, double r);
QString EllipseCode(double a, double b, double h, double k, int directrix);
QString HyperbolaCode(double a, double b, double h, double k, int direction, int asymptotes,
                      int directrix);
QString ParabolaCode(double p, int direction, double h, double k, int directrix);
QString GeneralCode(const GeneralCoefficients& c, int asymptotes, int directrix);

// Special form to general form: writes txA .. txF in that order.
void CircleToGeneral(double a, double b, double r, const BoxWriter& write);
void EllipseToGeneral(double a, double b, double h, double k, const BoxWriter& write);
void HyperbolaToGeneral(int direction, double a, double b, double h, double k,
                        const BoxWriter& write);
void ParabolaToGeneral(int direction, double p, double h, double k, const BoxWriter& write);

// Where "转换成标准式" ended: the tab to show and the direction to select in that tab's option
// group (0: leave the selection as it is).
struct SpecialForm {
    Tab tab = GeneralTab;
    int direction = 0;
};

// General form to the special form of its kind, comparing with 0 exactly.
SpecialForm GeneralToSpecial(const GeneralCoefficients& c, const BoxWriter& write);

}  // namespace conic
