/*
 * Parses a curve's code text into a CurveDescription variant and formats it back. DescribeCurve
 * tries, in order, the semicolon parametric form, a function-kind letter followed by a comma, a
 * "Line" polygon and a conic tag. Anything else becomes Unknown holding the whole text. CurveCode
 * visits each alternative to rebuild the text, and conicTags serves both directions so tags and
 * shapes stay matched.
 */
#include "document/curve_description.h"

#include "core/number_text.h"
#include "document/curve_kinds.h"

#include <array>
#include <utility>

namespace {

using curve::ConicShape;

constexpr std::array<std::pair<ConicShape, const char16_t*>, 5> conicTags{{
    {ConicShape::Circle, u"QC"},
    {ConicShape::Ellipse, u"QE"},
    {ConicShape::Hyperbola, u"QH"},
    {ConicShape::Parabola, u"QP"},
    {ConicShape::General, u"Quad"},
}};

// A letter counts only if CurveKindOf knows it and its kind is a function.
bool isExpressionLetter(QChar c) {
    const CurveKind* kind = CurveKindOf(c);
    return kind && kind->isFunction();
}

// "C;p;X;Y..." (the kind field is read up to the first ";" when the text holds one).
CurveDescription describeParametric(const QString& code) {
    // For example, "C;t;cos(t);sin(t);a;b" gives parameter t, X cos(t), Y sin(t) and rest ";a;b".
    // rest keeps its leading semicolons, so CurveCode can append it unchanged.
    const QStringList parts = code.split(u';');
    // With fewer than four parts, or a first part other than "C", the original text is kept as
    // Unknown.
    if (parts.size() < 4 || parts[0] != u"C") return curve::Unknown{code};
    QString rest;
    for (qsizetype i = 4; i < parts.size(); ++i)
        rest += u';' + parts[i];
    return curve::Parametric{parts[1], parts[2], parts[3], rest};
}

}  // namespace

double curve::Polygon::coordinate(qsizetype i) const {
    // The value passes through float, so coordinates carry single precision; for example, "0.1"
    // gives 0.10000000149011612.
    return double(float(LeadingNumber(coordinates.value(i))));
}

// value() returns an empty string for an index past the end instead of asserting.
double curve::Conic::number(qsizetype i) const {
    return LeadingNumber(fields.value(i));
}

QString ConicTag(ConicShape shape) {
    for (const auto& [s, tag] : conicTags)
        if (s == shape) return QString::fromUtf16(tag);
    // A shape missing from the table gives an empty tag.
    return QString();
}

CurveDescription DescribeCurve(const QString& code) {
    // Any semicolon sends the text to the parametric parser, even if the text would otherwise
    // match another form.
    if (code.contains(u';')) return describeParametric(code);
    if (code.size() >= 2 && isExpressionLetter(code[0]) && code[1] == u',')
        return curve::Expression{code[0], code.mid(2)};
    // split always returns at least one element, so takeFirst is valid even for an empty code.
    QStringList fields = code.split(u',');
    const QString kind = fields.takeFirst();
    if (kind == u"Line") {
        // A trailing comma leaves an empty last field, which marks a closed polygon. For example,
        // "Line,0,0,1,1," gives coordinates 0,0,1,1 and closingComma true, and CurveCode writes
        // the comma back.
        const bool closing = !fields.isEmpty() && fields.last().isEmpty();
        if (closing) fields.removeLast();
        return curve::Polygon{fields, closing};
    }
    for (const auto& [shape, tag] : conicTags)
        if (kind == QStringView(tag)) return curve::Conic{shape, fields};
    return curve::Unknown{code};
}

QString CurveCode(const CurveDescription& description) {
    struct Formatter {
        QString operator()(const curve::Unknown& u) const { return u.code; }
        QString operator()(const curve::Expression& e) const { return e.kind + u',' + e.tokens; }
        QString operator()(const curve::Parametric& p) const {
            return u"C;" + p.parameter + u';' + p.xTokens + u';' + p.yTokens + p.rest;
        }
        QString operator()(const curve::Polygon& p) const {
            QString code = QStringLiteral("Line");
            for (const QString& c : p.coordinates)
                code += u',' + c;
            return p.closingComma ? code + u',' : code;
        }
        QString operator()(const curve::Conic& c) const {
            QString code = ConicTag(c.shape);
            for (const QString& field : c.fields)
                code += u',' + field;
            return code;
        }
    };
    // Each alternative has its own overload in Formatter, so adding a new alternative to the
    // variant without an overload fails to compile here.
    return std::visit(Formatter{}, description);
}
