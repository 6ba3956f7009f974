/*
 * Checks that DescribeCurve splits a record's code into a curve::Expression, Parametric, Polygon,
 * Conic or Unknown variant, and that CurveCode formats any of them back to the exact original
 * text. The round trip covers well-formed codes and damaged ones: trailing commas, empty fields,
 * missing parts and unknown kinds. The field tests then check how each variant exposes its parts,
 * including numeric reads that tolerate bad or missing fields.
 */
#include "document/curve_description.h"

#include <gtest/gtest.h>

namespace {

// Codes as the builders write them and damaged ones: the formatter gives each back.
class CurveCodeRoundTripTest : public ::testing::TestWithParam<const char*> {};

// Exact equality means separators, empty fields and trailing commas all have to survive the parse.
TEST_P(CurveCodeRoundTripTest, FormatterGivesTheCodeBack) {
    const QString code = QString::fromUtf8(GetParam());
    EXPECT_EQ(CurveCode(DescribeCurve(code)), code);
}

// Codes such as "", "y" and "Z,1,2" describe as curve::Unknown, so that variant has to keep enough
// to give its text back unchanged.
INSTANTIATE_TEST_SUITE_P(Codes, CurveCodeRoundTripTest,
                         ::testing::Values("y,x,2,^", "x,", "P,1", "B,x", "C;t;x,cos;x,sin",
                                           "C;tau;x;x;;extra", "C;;;", "Line,0,0,1,1,",
                                           "Line,0,0,1,1", "Line", "Line,", "Line,,",
                                           "Line,1E+30,-2.5,3,", "QC,1,2,3", "QE,3,2,0,0,1",
                                           "QH,3,4,0,0,1,1,0", "QP,1,2,0,0,1",
                                           "Quad,1,0,1,0,0,-1,1,1", "QC", "", "y", "yy,1", "C",
                                           "C,1", "C;t;x", "y,1;2", "Line,1;2", "Z,1,2", "Q,1"));

TEST(CurveDescription, EachKindDecodesItsFields) {
    // For an expression, kind is the first character and tokens is everything after the first
    // comma.
    const auto y = std::get<curve::Expression>(DescribeCurve(QStringLiteral("P,x,sin")));
    EXPECT_EQ(y.kind, u'P');
    EXPECT_EQ(y.tokens, u"x,sin");

    // A parametric code splits on ';' into parameter, x tokens and y tokens; with exactly three
    // parts after C, rest is empty.
    const auto c = std::get<curve::Parametric>(DescribeCurve(QStringLiteral("C;tt;x,cos;x")));
    EXPECT_EQ(c.parameter, u"tt");
    EXPECT_EQ(c.xTokens, u"x,cos");
    EXPECT_EQ(c.yTokens, u"x");
    EXPECT_TRUE(c.rest.isEmpty());

    // "Line,0.1,2,3e2,4," gives four coordinates plus an empty field after the closing comma, so
    // fieldCount is 5 and closingComma is true.
    const auto line = std::get<curve::Polygon>(DescribeCurve(QStringLiteral("Line,0.1,2,3e2,4,")));
    EXPECT_EQ(line.coordinates, (QStringList{u"0.1"_qs, u"2"_qs, u"3e2"_qs, u"4"_qs}));
    EXPECT_TRUE(line.closingComma);
    EXPECT_EQ(line.fieldCount(), 5);
    // Coordinates are parsed as float and widened, so 0.1 compares equal to double(0.1f), not to
    // the double 0.1.
    EXPECT_EQ(line.coordinate(0), double(0.1f)) << "read in single precision";
    EXPECT_EQ(line.coordinate(2), 300);

    // The eight fields after "Quad" are 1, -2.5, x, empty, 0, 7, 1, 0.
    const auto quad =
        std::get<curve::Conic>(DescribeCurve(QStringLiteral("Quad,1,-2.5,x,,0,7,1,0")));
    EXPECT_EQ(quad.shape, curve::ConicShape::General);
    // number takes a zero-based field index: field 1 is -2.5, field 2 is "x" and reads as 0, and
    // index 9 lies past the 8 fields and also reads as 0.
    EXPECT_EQ(quad.number(1), -2.5);
    EXPECT_EQ(quad.number(2), 0) << "not a number";
    EXPECT_EQ(quad.number(9), 0) << "missing";
    EXPECT_EQ(quad.fields.size(), 8);
}

TEST(CurveDescription, KindsThatAreNotCurvesAreUnknown) {
    // Each is rejected for a different reason: no kind, a bare kind with no fields, an unknown
    // letter, a ';' inside an expression, C with a comma instead of ';', a parametric code with
    // too few parts, and Q, which is not a conic kind.
    for (const char* code : {"", "y", "Z,1,2", "y,1;2", "C,1", "C;t;x", "Q,1"})
        EXPECT_TRUE(std::holds_alternative<curve::Unknown>(DescribeCurve(QString::fromUtf8(code))))
            << code;
}

}  // namespace
