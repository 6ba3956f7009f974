/*
 * Table-driven check of FormulaTip. Each row builds a FunctionRecord from a code string, a
 * definition and a token count. One flag switches the derivative, integral, asymptote and
 * directrix displays together. The record is paired with settings whose first variable letter is
 * given, and the returned tip is compared with the expected text. The rows cover y=f(x), x=f(y),
 * the parametric pair, both polar forms, a polygon, a circle, a hyperbola, a parabola and a
 * general conic, plus one hyperbola record whose tip is empty.
 */
#include "app/formula_tip.h"
#include "document/function_record.h"
#include "settings/settings_record.h"

#include <QTest>

// A list line's tooltip is the legend's formula of its record, with the legend's reading of
// each kind: the direction of a hyperbola or parabola, the parametric pair, the markers.
class FormulaTipTest : public QObject {
    Q_OBJECT

private slots:
    void tipOfEachKind_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("definition");
        QTest::addColumn<int>("tokenCount");
        QTest::addColumn<bool>("extras");  // derivative, integral, asymptotes, directrix shown
        QTest::addColumn<QString>("letterX");
        QTest::addColumn<QString>("tip");
        // This is the only y=f(x) row with extras on. The tip is the formula followed by one
        // caption each for the first derivative, the second derivative and the integral, in that
        // order.
        QTest::newRow("y=f(x) with its extra curves") << "y,x,2,^"
                                                      << "x^2" << 3 << true << "x"
                                                      << "y=x^2 一阶导数 二阶导数 积分";
        QTest::newRow("x=f(y)") << "x,y,1,+"
                                << "y+1" << 3 << false << "x"
                                << "x=y+1";
        QTest::newRow("parametric") << "C;t;t,cos;t,sin"
                                    << "cos[t];sin[t]" << 2 << false << "x"
                                    << "x=cos[t]; y=sin[t]";
        QTest::newRow("ρ=f(θ)") << "P,2,θ,*"
                                << "2θ" << 3 << false << "x"
                                << "ρ=2θ";
        QTest::newRow("θ=f(ρ)") << "B,ρ,2,/"
                                << "ρ/2" << 3 << false << "x"
                                << "θ=ρ/2";
        QTest::newRow("polygon") << "Line,0,0,1,2,3,-4.5,"
                                 << "Line,0,0,1,2,3,-4.5," << 2 << false << "x"
                                 << "Line:(0,0)-(1,2)-(3,-4.5)";
        // The letter column reaches the tip: with LetterX set to s, the circle's x term is written
        // with s while y stays. The code's 1, -2 and 3 appear as (s-1), (y+2) and 3^2=9.
        QTest::newRow("circle under another letter") << "QC,1,-2,3"
                                                     << "QC,1,-2,3" << 0 << false << "s"
                                                     << "(s-1)^2+(y+2)^2=3^2=9";
        // With extras on, this conic gets the asymptote and directrix captions rather than the
        // derivative ones. Its code carries seven numbers after QH, where the undirected row has
        // five.
        QTest::newRow("hyperbola along y") << "QH,1,1,0,0,2,1,0"
                                           << "QH,1,1,0,0,2,1,0" << 0 << true << "x"
                                           << "(y-0)^2/1^2-(x-0)^2/1^2=1 渐近线 准线";
        QTest::newRow("parabola along x") << "QP,2,1,0,0,0"
                                          << "QP,2,1,0,0,0" << 0 << false << "x"
                                          << "(y-0)^2=2*2(x-0)";
        QTest::newRow("general conic") << "Quad,1,0,1,0,0,-4,0,0"
                                       << "Quad,1,0,1,0,0,-4,0,0" << 0 << false << "x"
                                       << "1x^2+0xy+1y^2+0x+0y-4=0";
        // This row has only five numbers after QH, and the expected tip is the empty string.
        QTest::newRow("hyperbola without a direction") << "QH,1,1,0,0,3"
                                                       << "QH,1,1,0,0,3" << 0 << false << "x"
                                                       << "";
    }

    void tipOfEachKind() {
        QFETCH(QString, code);
        QFETCH(QString, definition);
        QFETCH(int, tokenCount);
        QFETCH(bool, extras);
        QFETCH(QString, letterX);
        QFETCH(QString, tip);
        FunctionRecord record;
        record.Code = code;
        record.Definition = definition;
        record.TokenCount = tokenCount;
        // One flag drives all five display switches as 1 or 0, so each row tests them all on or
        // all off together.
        const int shown = extras ? 1 : 0;
        record.D1Show = record.D2Show = record.IntShow = shown;
        record.ShowAsymptotes = record.ShowDirectrix = shown;
        SettingsRecord settings;
        // Only the first character of the column is used as the letter. Every row gives exactly
        // one.
        settings.LetterX = letterX[0];
        QCOMPARE(FormulaTip(record, settings), tip);
    }
};

// Runs with a core application object only, since the test builds strings and shows no widget.
QTEST_GUILESS_MAIN(FormulaTipTest)
#include "formula_tip_test.moc"
