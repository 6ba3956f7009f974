/*
 * Builds and writes one entry's formula legend. LegendMode reduces a decoded curve to a mode
 * string. LegendPieces turns the record and that mode into coloured text pieces with the settings'
 * display letters. PrintFml turns the legend's pixel position into world coordinates and draws the
 * pieces left to right. Conic legends are built from the conic's numbered fields, and what each
 * field holds depends on the mode.
 */
#include "render/legend.h"

#include "core/number_text.h"
#include "document/function_record.h"
#include "render/surface.h"
#include "settings/settings_record.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

QString num(double v) {
    return NumberText(v);
}

// A coefficient after the first: "+" for 0 and positive values, its own "-" otherwise.
QString signedNum(double v) {
    // E.g. 2 gives "+" followed by num(2), and 0 also gets the plus; -3 gives num(-3) alone, whose
    // own minus sign serves.
    return v >= 0 ? u'+' + num(v) : num(v);
}

// The sign and value of a shift: "-v" for v >= 0, "+(-v)" otherwise (a centre at 0 gives
// "-0").
QString shift(double v) {
    // A centre at -2 gives "+" and num(2), so the part reads as X+2 rather than X--2.
    return v >= 0 ? u'-' + num(v) : u'+' + num(-v);
}

// A marker is added only when the caller allows that line for the conic and the record shows it;
// ellipses and parabolas pass false for asymptotes, circles add no markers.
QString markers(const FunctionRecord& record, bool asymptotes, bool directrix) {
    QString text;
    if (asymptotes && record.ShowAsymptotes)
        text += QCoreApplication::translate("Legend", " 渐近线");
    if (directrix && record.ShowDirectrix) text += QCoreApplication::translate("Legend", " 准线");
    return text;
}

// The vertices as their texts stand, up to the TokenCount + 1 that are drawn.
QString polygonText(const FunctionRecord& record, const curve::Polygon& polygon) {
    QString text = QStringLiteral("Line:");
    // Vertex j is the field pair 2j, 2j+1; the loop ends after TokenCount + 1 vertices or at an
    // incomplete pair. E.g. TokenCount 2 with 7 fields gives three vertices, from fields 0 to 5.
    for (qsizetype j = 0; j <= record.TokenCount && 2 * j + 1 < polygon.fieldCount(); ++j) {
        if (j > 0) text += u'-';
        text += u'(' + polygon.field(2 * j) + u',' + polygon.field(2 * j + 1) + u')';
    }
    return text;
}

QString conicText(const FunctionRecord& record, const curve::Conic& conic, const QString& mode,
                  const SettingsRecord& s) {
    // v(i) is the conic's numbered field i; which quantity it holds depends on the mode.
    auto v = [&conic](int i) { return conic.number(i); };
    const QString X(s.LetterX), Y(s.LetterY);
    // General conic: six coefficients in the order X^2, XY, Y^2, X, Y, constant; only the first is
    // written without a forced sign.
    if (mode == u"Quad") {
        return num(v(0)) + X + u"^2" + signedNum(v(1)) + X + Y + signedNum(v(2)) + Y + u"^2" +
               signedNum(v(3)) + X + signedNum(v(4)) + Y + signedNum(v(5)) + u"=0" +
               markers(record, true, true);
    }
    if (mode == u"QC") {
        // Circle: fields 0 and 1 are the centre and field 2 the radius, shown both as radius^2 and
        // as its squared value.
        return u'(' + X + shift(v(0)) + u")^2+(" + Y + shift(v(1)) + u")^2=" + num(v(2)) + u"^2=" +
               num(v(2) * v(2));
    }
    // QE, QH: a, b, h, k; QP: p, t, h, k.
    const QString xPart = u'(' + X + shift(v(2)) + u')';
    const QString yPart = u'(' + Y + shift(v(3)) + u')';
    if (mode == u"QE") {
        return xPart + u"^2/" + num(v(0)) + u"^2+" + yPart + u"^2/" + num(v(1)) + u"^2=1" +
               markers(record, false, true);
    }
    if (mode == u"QHX") {
        return xPart + u"^2/" + num(v(0)) + u"^2-" + yPart + u"^2/" + num(v(1)) + u"^2=1" +
               markers(record, true, true);
    }
    if (mode == u"QHY") {
        return yPart + u"^2/" + num(v(0)) + u"^2-" + xPart + u"^2/" + num(v(1)) + u"^2=1" +
               markers(record, true, true);
    }
    if (mode == u"QPX") return yPart + u"^2=2*" + num(v(0)) + xPart + markers(record, false, true);
    if (mode == u"QPY") return xPart + u"^2=2*" + num(v(0)) + yPart + markers(record, false, true);
    // An unknown conic mode gives empty text, which LegendPieces turns into no pieces.
    return QString();
}

}  // namespace

QString LegendMode(const CurveDescription& curve) {
    if (const auto* e = std::get_if<curve::Expression>(&curve)) return QString(e->kind);
    if (std::holds_alternative<curve::Parametric>(curve)) return QStringLiteral("Cy");
    if (std::holds_alternative<curve::Polygon>(curve)) return QStringLiteral("Line");
    const auto* conic = std::get_if<curve::Conic>(&curve);
    if (!conic) return QString();
    const QString tag = ConicTag(conic->shape);
    // Only hyperbolas (field 4) and parabolas (field 1) carry a direction flag; 1 appends X, 2
    // appends Y, and any other value leaves the bare tag.
    const int directionField = conic->shape == curve::ConicShape::Hyperbola  ? 4
                               : conic->shape == curve::ConicShape::Parabola ? 1
                                                                             : -1;
    if (directionField < 0) return tag;
    const double direction = conic->number(directionField);
    if (direction == 1) return tag + u'X';
    if (direction == 2) return tag + u'Y';
    return tag;
}

QList<LegendPiece> LegendPieces(const FunctionRecord& record, const CurveDescription& curve,
                                const QString& mode, const SettingsRecord& s) {
    const QString& D = record.Definition;
    const int colour = record.Colour;
    // The equation comes first, then one marker per shown secondary curve, in its curve's colour
    // and in the order PlotExplicitY draws them.
    if (mode == u"y") {
        QList<LegendPiece> pieces{{QString(s.LetterY) + u'=' + D, colour}};
        if (record.D1Show)
            pieces.append({QCoreApplication::translate("Legend", " 一阶导数"), record.D1Colour});
        if (record.D2Show)
            pieces.append({QCoreApplication::translate("Legend", " 二阶导数"), record.D2Colour});
        if (record.IntShow)
            pieces.append({QCoreApplication::translate("Legend", " 积分"), record.IntColour});
        return pieces;
    }
    if (mode == u"x") return {{QString(s.LetterX) + u'=' + D, colour}};
    if (mode == u"C" || mode == u"Cx" || mode == u"Cy") {
        // The text before the first ';' is the x expression; section(';', 1) keeps everything
        // after it as the y expression, including any further ';'.
        return {{QString(s.LetterX) + u'=' + D.section(u';', 0, 0) + u"; " + s.LetterY + u'=' +
                     D.section(u';', 1),
                 colour}};
    }
    if (mode == u"P") return {{QString(s.LetterRho) + u'=' + D, colour}};
    if (mode == u"B") return {{QString(s.LetterTheta) + u'=' + D, colour}};
    // Mode "Line" without a polygon falls through to the conic branch and yields no pieces.
    if (const auto* polygon = std::get_if<curve::Polygon>(&curve); polygon && mode == u"Line")
        return {{polygonText(record, *polygon), colour}};
    const auto* conic = std::get_if<curve::Conic>(&curve);
    const QString text = conic ? conicText(record, *conic, mode, s) : QString();
    if (text.isEmpty()) return {};
    return {{text, colour}};
}

double LegendLineTop(int i, double lineHeight) {
    return std::max(15.0, std::ceil(lineHeight)) * (i - 1) + 5;
}

double LegendLineHeight(Surface& surface) {
    surface.setFontSize(LegendFontSize);
    return surface.textBox(0, 0, QStringLiteral("x")).height();
}

void PrintFml(int i, const FunctionRecord& record, const CurveDescription& curve,
              const QString& evalMode, const SettingsRecord& settings, Surface& surface) {
    if (!settings.ShowFormulae) return;
    // px and py scale pixel counts to world lengths through the grid sizes; y is measured down
    // from YMax because legend tops count from the picture's top.
    const double px = Surface::TwipsPerPixel / settings.GridSize;
    const double py = Surface::TwipsPerPixel / settings.GridSizeY;
    double x = settings.XMin + LegendLeft * px;
    // LegendLineHeight leaves LegendFontSize set, so the drawText calls below use that size.
    const double y = settings.YMax - LegendLineTop(i, LegendLineHeight(surface)) * py;
    for (const LegendPiece& piece : LegendPieces(record, curve, evalMode, settings)) {
        surface.setTextColour(piece.colour);
        surface.drawText(x, y, piece.text);
        // x advances by each piece's width, so the coloured pieces run on as one line.
        x += surface.textWidth(piece.text);
    }
}
