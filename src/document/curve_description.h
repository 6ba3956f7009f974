#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <variant>

// The decoded form of a record's Code: one alternative per kind of curve, with one parser
// and one formatter, the only code that knows the text form. CurveCode(DescribeCurve(code))
// gives code back, character for character, for every code.
namespace curve {

// y = f(x), x = f(y), ρ = f(θ), θ = f(ρ): "y," / "x," / "P," / "B," + the compiled tokens.
struct Expression {
    QChar kind;
    QString tokens;
};

// "C;" parameter ";" X tokens ";" Y tokens. The parameter is kept as entered (its first
// character is the variable); rest keeps any fields after Y, each with its ";".
struct Parametric {
    QString parameter;
    QString xTokens;
    QString yTokens;
    QString rest;
};

// "Line," then the coordinates x1, y1, x2, y2, ... as decimal text, each followed by ","
// when the text closes with one (the writers always close it).
struct Polygon {
    QStringList coordinates;
    bool closingComma = true;

    // Coordinate i as drawn: read as a single-precision number.
    double coordinate(qsizetype i) const;
    // The fields after the kind as the text splits them at ",", the closing empty one
    // included.
    qsizetype fieldCount() const { return coordinates.size() + (closingComma ? 1 : 0); }
    QString field(qsizetype i) const { return coordinates.value(i); }
};

enum class ConicShape { Circle, Ellipse, Hyperbola, Parabola, General };

// "QC," / "QE," / "QH," / "QP," / "Quad," then the numbers and the display flags.
struct Conic {
    ConicShape shape = ConicShape::Circle;
    QStringList fields;  // the texts after the tag

    // Field i read as a double (0 when it is missing or not a number).
    double number(qsizetype i) const;
};

// Anything else: drawn as nothing.
struct Unknown {
    QString code;
};

}  // namespace curve

using CurveDescription = std::variant<curve::Unknown, curve::Expression, curve::Parametric,
                                      curve::Polygon, curve::Conic>;

CurveDescription DescribeCurve(const QString& code);
QString CurveCode(const CurveDescription& description);

// "QC", "QE", "QH", "QP", "Quad".
QString ConicTag(curve::ConicShape shape);
