/*
 * Checks how curves are traced on a fixed plot. TracedCurve::of turns a FunctionRecord, a kind
 * letter plus compiled expression code, into a curve, and the tests use it in four ways.
 * FollowPointer maps a pointer pixel to a point on that curve, PickCurve picks a table slot near
 * the pointer, and StepAlong moves about one pixel along the curve. slopeAt is checked against the
 * calculator's own derivative. The helpers compile expressions in the variable x and convert world
 * points to pixels in a 400×400 view that spans -10..10 on both axes.
 */
#include "calc/curve_trace.h"

#include "calc/function_calculator.h"
#include "core/constants.h"
#include "expr/compiler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using calc::TracedCurve;
using calc::TraceView;

constexpr double Pi = std::numbers::pi;

// A nonzero result from CheckAndCompile fails the test and names the text. The code is still
// returned, so the test goes on.
QString Compiled(const char* text) {
    expr::CompilerState state;
    state.VariableNames = QStringList{QStringLiteral("x")};
    QString code;
    EXPECT_EQ(expr::CheckAndCompile(QString::fromUtf8(text), code, state), 0) << text;
    return code;
}

// A record of kind y, x, P or B with one expression, or C with "X;Y".
FunctionRecord Record(char kind, const char* text, double begin = -NoBound, double end = NoBound) {
    FunctionRecord r;
    if (kind == 'C') {
        const QStringList parts = QString::fromUtf8(text).split(u';');
        // Gives "C;t;" followed by the X code and the Y code, joined by ';'. Both halves are
        // compiled in x, so "3*cos[x];3*sin[x]" yields two programs in the same parameter. The
        // text must contain a ';' because parts[1] is read.
        r.Code = QStringLiteral("C;t;") + Compiled(parts[0].toUtf8().constData()) + u';' +
                 Compiled(parts[1].toUtf8().constData());
    } else {
        // Gives the kind letter, a comma, then the code; 'y' with sin[x] gives "y,<code>". Slope
        // later strips these two characters with mid(2).
        r.Code = QChar::fromLatin1(kind) + QStringLiteral(",") + Compiled(text);
    }
    // By default the range is -NoBound..NoBound. OutsideTheRecordsRange narrows it to 0..1, so a
    // pointer at x = 5 finds nothing.
    r.RangeBegin = begin;
    r.RangeEnd = end;
    return r;
}

// Reports the record's code when TracedCurve::of declines it.
TracedCurve Curve(const FunctionRecord& record) {
    const std::optional<TracedCurve> curve = TracedCurve::of(record);
    EXPECT_TRUE(curve) << record.Code.toStdString();
    return *curve;
}

// -10..10 on both axes, 20 pixels to the unit.
const TraceView View{-10, 10, -10, 10, QSize(400, 400)};

QPointF Pixel(double x, double y) {
    return View.toPixel(QPointF(x, y));
}

struct FollowCase {
    const char* name;
    FunctionRecord record;
    QPointF pointer;  // world
    // nullopt means the pointer should find no point on the curve.
    std::optional<QPointF> expected;
};

class Follow : public testing::TestWithParam<FollowCase> {};

TEST_P(Follow, FindsThePointTheCurveHasForThePointer) {
    const FollowCase& c = GetParam();
    const calc::TracePoint p =
        calc::FollowPointer(Curve(c.record), View, Pixel(c.pointer.x(), c.pointer.y()));
    // The presence of a point is compared first, so a case expecting none passes only when
    // FollowPointer returns no point. Coordinates must match to 1e-6.
    ASSERT_EQ(p.point.has_value(), c.expected.has_value());
    if (!c.expected) return;
    EXPECT_NEAR(p.point->x(), c.expected->x(), 1e-6);
    EXPECT_NEAR(p.point->y(), c.expected->y(), 1e-6);
}

// Worked cases. For x=x², a pointer at y = 2 gives x = 4. The polar circle r=2 seen from (0,3)
// gives (0,2). The ray at angle π/4 projects (3,1) to ((3+1)/2, (3+1)/2) = (2,2). ln at -1 has no
// value.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Follow,
    testing::Values(
        FollowCase{"SineAtThePointersX", Record('y', "sin[x]"), {1, 7}, QPointF(1, std::sin(1))},
        FollowCase{"XOfYAtThePointersY", Record('x', "x^2"), {-3, 2}, QPointF(4, 2)},
        FollowCase{"PolarCircleNearestPoint", Record('P', "2"), {0, 3}, QPointF(0, 2)},
        FollowCase{"ParametricCircleNearestPoint",
                   Record('C', "3*cos[x];3*sin[x]"),
                   {0, -5},
                   QPointF(0, -3)},
        FollowCase{"AngleOfRadiusRay", Record('B', "pi/4"), {3, 1}, QPointF(2, 2)},
        FollowCase{"UndefinedHasNoPoint", Record('y', "ln[x]"), {-1, 0}, std::nullopt},
        FollowCase{"OutsideTheRecordsRange", Record('y', "x", 0, 1), {5, 5}, std::nullopt}),
    [](const testing::TestParamInfo<FollowCase>& info) { return info.param.name; });

struct PickCase {
    const char* name;
    QPointF pointer;  // world
    // The shift is added after the pointer's world position has been converted to pixels.
    QPointF shift;    // pixels, from the pointer's world position
    // 0 means no curve is picked.
    int slot;
};

class Pick : public testing::TestWithParam<PickCase> {
protected:
    // sin (1), a steep line through (5, 0) (2), the same sine hidden higher up (3), a
    // hyperbola (4) and a polar circle of radius 8 (5).
    FunctionTable table() const {
        FunctionTable t;
        for (const FunctionRecord& r :
             {Record('y', "sin[x]"), Record('y', "100*(x-5)"), Record('y', "sin[x]+5"),
              Record('y', "1/x"), Record('P', "8")})
            t[++t.FunctionCount] = r;
        // Hides sin+5, so a pointer exactly on it (OnAHiddenCurve) must pick nothing.
        t[3].Visible = 0;
        return t;
    }
};

TEST_P(Pick, TakesTheNearestVisibleCurveWithinFivePixels) {
    const PickCase& c = GetParam();
    EXPECT_EQ(calc::PickCurve(table(), View, Pixel(c.pointer.x(), c.pointer.y()) + c.shift),
              c.slot);
}

// sin(π/2) = 1 puts the pointer on the sine. A shift of -4 pixels in y stays within five pixels
// and picks it; -6 is too far. The circle of radius 8 is still picked 2 pixels off its point
// (0,-8).
INSTANTIATE_TEST_SUITE_P(
    Pointers, Pick,
    testing::Values(PickCase{"OnTheSine", {Pi / 2, 1}, {0, 0}, 1},
                    PickCase{"FourPixelsAboveTheSine", {Pi / 2, 1}, {0, -4}, 1},
                    PickCase{"SixPixelsAboveTheSine", {Pi / 2, 1}, {0, -6}, 0},
                    // The steep line is three pixels away sideways, hundreds of pixels away
                    // in its own column.
                    PickCase{"BesideASteepLine", {5.05, 5}, {3, 0}, 2},
                    PickCase{"OnAHiddenCurve", {Pi / 2, 6}, {0, 0}, 0},
                    // Near the pole nothing is drawn: the two branches are not joined.
                    PickCase{"AtAPole", {0, -0.5}, {0, 0}, 0},
                    PickCase{"OnThePolarCircle", {0, -8}, {0, 2}, 5}),
    [](const testing::TestParamInfo<PickCase>& info) { return info.param.name; });

// y=f(x) and x=f(y) step by one pixel of their own axis; the other kinds by a parameter
// step that moves the point by about one pixel, however fast the point moves with it.
TEST(StepAlong, MovesAboutOnePixelTowardsLargerParameters) {
    // One pixel is 20/400 = 0.05 units. So from 1 a y=f(x) curve steps to 1.05, and an x=f(y)
    // curve stepping backwards goes to 0.95.
    EXPECT_DOUBLE_EQ(calc::StepAlong(Curve(Record('y', "sin[x]")), View, 1, 1).parameter, 1.05);
    EXPECT_DOUBLE_EQ(calc::StepAlong(Curve(Record('x', "x^2")), View, 1, -1).parameter, 0.95);
    const struct {
        FunctionRecord record;
        double from;
    } cases[] = {
        {Record('C', "3*cos[x];3*sin[x]"), 0.5},
        {Record('C', "x^3;x"), 0.5},
        {Record('P', "x"), 4},
        {Record('B', "x"), 2},
    };
    // For the parametric, polar and ray kinds, each direction must move the parameter that way. It
    // must also move the point between 0.5 and 1.5 pixels. x^3;x checks this where x changes fast
    // with the parameter.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record.Code.toStdString());
        const TracedCurve curve = Curve(c.record);
        const calc::TracePoint start = curve.at(c.from);
        for (const int direction : {1, -1}) {
            const calc::TracePoint next = calc::StepAlong(curve, View, c.from, direction);
            ASSERT_TRUE(next.point);
            EXPECT_GT((next.parameter - c.from) * direction, 0);
            const QPointF moved = View.toPixel(*next.point) - View.toPixel(*start.point);
            EXPECT_GE(std::hypot(moved.x(), moved.y()), 0.5);
            EXPECT_LE(std::hypot(moved.x(), moved.y()), 1.5);
        }
    }
}

TEST(Slope, IsTheCalculatorsDerivative) {
    const FunctionRecord square = Record('y', "x^2");
    // mid(2) drops the "y," prefix so only the compiled program is loaded.
    const expr::Program program = expr::Program::fromCode(QStringView(square.Code).mid(2));
    const calc::Function f = [&program](double x) { return program.evaluate(x, 0); };
    for (const double x : {3.0, -0.5, 1e6}) {
        const std::optional<double> slope = Curve(square).slopeAt(x);
        ASSERT_TRUE(slope);
        // Both slopes are compared as ResultText output, so they must agree to the shown digits,
        // including at x = 1e6.
        EXPECT_EQ(calc::ResultText(*slope), *calc::DerivativeAt(f, x).y) << x;
    }
    // ln has no slope at 0, and this x=f(y) curve gives no slope at 3.
    EXPECT_FALSE(Curve(Record('y', "ln[x]")).slopeAt(0));
    EXPECT_FALSE(Curve(Record('x', "x^2")).slopeAt(3));
}

// Records with code "Line,…" or "QC,…", and a default record, give no curve.
TEST(TracedCurve, FollowsOnlyTheExpressionKinds) {
    FunctionRecord polygon;
    polygon.Code = QStringLiteral("Line,0,0,1,1,");
    EXPECT_FALSE(TracedCurve::of(polygon));
    FunctionRecord conic;
    conic.Code = QStringLiteral("QC,0,0,1");
    EXPECT_FALSE(TracedCurve::of(conic));
    EXPECT_FALSE(TracedCurve::of(FunctionRecord()));
}

}  // namespace
