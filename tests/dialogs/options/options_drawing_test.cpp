// Each setting edited in the options dialog, confirmed and then drawn: the recorded frame
// must change exactly as the setting says.

#include "core/number_text.h"
#include "dialogs/frm_options.h"
#include "document/function_table.h"
#include "render/recording_surface.h"
#include "render/renderer.h"
#include "render/status_sink.h"
#include "settings/settings_record.h"
#include "support/scripted_dialog_service.h"
#include "support/scripted_message_service.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

using Kind = RecordingSurface::Kind;

// A 640 x 480 pixel surface, shared by the dialog (in twips) and the drawing.
const QSize SurfacePixels(640, 480);
const QSizeF SurfaceTwips(640 * 15, 480 * 15);

// The view x -8 .. 8, y -6 .. 6 at 600 twips per unit (one grid line per unit), every
// frame colour distinct, and one polygon whose legend reads "Line:(0,0)-(1,1)".
SettingsRecord startSettings() {
    SettingsRecord s;
    s.CentreX = 0, s.CentreY = 0;
    s.GridSize = s.GridSizeY = 600;
    s.XMin = -8, s.XMax = 8, s.YMin = -6, s.YMax = 6;
    s.GridColour = 0x101010;
    s.AxesColourX = 0x202020, s.AxesColourY = 0x303030;
    s.ScaleClrX = 0x404040, s.ScaleClrY = 0x505050;
    s.PolarGridColour = 0x606060, s.PolarAxesColour = 0x707070, s.PolarScaleClr = 0x808080;
    s.BackgroundColour = 0xFFFFFF;
    return s;
}

constexpr int LegendColour = 0x909090;

void addPolygon(FunctionTable& table) {
    FunctionRecord& record = table[++table.FunctionCount];
    record.Code = record.Definition = QStringLiteral("Line,0,0,1,1,");
    record.TokenCount = 1;
    record.Colour = LegendColour;
}

int colourArgument(const QString& probe) {
    return probe.section(u'#', 1).toInt(nullptr, 16);
}

QString joined(const QStringList& parts) {
    return parts.join(u'|');
}

// What the recorded picture shows, in one of these terms ("#RRGGBB" is the stored colour
// value in hex):
//   lines #C      the number of segments in colour C
//   ellipses #C   the number of ellipses in colour C
//   widths #C     the distinct pen widths of C's segments and ellipses, ascending
//   texts #C      the texts in colour C, in drawing order
//   count #C      the number of texts in colour C
//   opaque #C     the number of texts in colour C drawn with a background box
//   at TEXT       the top-left corner of the first text TEXT, "-" when there is none
//   clear         the colour the picture was cleared to
//   view          XMin,XMax,YMin,YMax after the drawing
QString probe(const QString& what, const RecordingSurface& surface, const SettingsRecord& s) {
    const QString term = what.section(u' ', 0, 0);
    const QString argument = what.section(u' ', 1);
    if (term == u"clear") {
        const auto clears = surface.ofKind(Kind::Clear);
        if (clears.empty()) return QStringLiteral("-");
        return u'#' + QStringLiteral("%1").arg(clears.front().colour, 6, 16, QChar(u'0')).toUpper();
    }
    if (term == u"view") {
        return joined(
            {NumberText(s.XMin), NumberText(s.XMax), NumberText(s.YMin), NumberText(s.YMax)});
    }
    if (term == u"at") {
        for (const auto& p : surface.ofKind(Kind::Text))
            if (p.text == argument) return NumberText(p.x1) + u',' + NumberText(p.y1);
        return QStringLiteral("-");
    }
    const int colour = colourArgument(argument);
    if (term == u"lines") return QString::number(surface.ofKind(Kind::Line, colour).size());
    if (term == u"ellipses") return QString::number(surface.ofKind(Kind::Ellipse, colour).size());
    if (term == u"widths") {
        QList<int> widths;
        for (Kind kind : {Kind::Line, Kind::Ellipse})
            for (const auto& p : surface.ofKind(kind, colour))
                if (!widths.contains(p.width)) widths.append(p.width);
        std::sort(widths.begin(), widths.end());
        QStringList parts;
        for (int w : widths)
            parts << QString::number(w);
        return parts.join(u',');
    }
    QStringList texts;
    int opaque = 0;
    for (const auto& p : surface.ofKind(Kind::Text, colour)) {
        texts << p.text;
        opaque += p.transparent ? 0 : 1;
    }
    if (term == u"texts") return joined(texts);
    if (term == u"count") return QString::number(texts.size());
    if (term == u"opaque") return QString::number(opaque);
    qFatal("unknown probe %s", qPrintable(what));
}

QStringList probeAll(const QStringList& probes, const SettingsRecord& settings,
                     const FunctionTable& table) {
    SettingsRecord drawn = settings;
    RecordingSurface surface(SurfacePixels);
    StatusSink status;
    Renderer renderer(drawn, table, surface, status);
    renderer.Init();
    QStringList results;
    for (const QString& p : probes)
        results << probe(p, surface, drawn);
    return results;
}

class Dialog {
public:
    Dialog(SettingsRecord& settings, FunctionTable& table)
        : m_dialog(settings, table, SurfaceTwips, [] {}) {
        m_dialog.show();
    }

    // "txUnitX=cm" types into a box, "lbGridClr=#123456" picks that colour with the colour
    // label, a bare name clicks the control (on its tab, as a user must).
    void perform(const QStringList& actions) {
        for (const QString& action : actions) {
            const QString name = action.section(u'=', 0, 0);
            const QString value = action.section(u'=', 1);
            if (!action.contains(u'='))
                click(name);
            else if (name.startsWith(u"lb"))
                pickColour(name, colourArgument(value));
            else
                type(name, value);
        }
    }

    void confirm() { click(QStringLiteral("cmdOK")); }
    int result() const { return m_dialog.result(); }

private:
    QWidget* control(const QString& name) {
        auto* widget = m_dialog.findChild<QWidget*>(name);
        if (!widget) qFatal("no control %s", qPrintable(name));
        auto* tabs = m_dialog.findChild<QTabWidget*>(QStringLiteral("tabOptions"));
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(widget)) tabs->setCurrentIndex(i);
        return widget;
    }

    void click(const QString& name) {
        QWidget* widget = control(name);
        // Check boxes react only to their indicator and caption, at the left of the widget.
        const bool indicator =
            qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget);
        const QPoint at = indicator ? QPoint(8, widget->height() / 2) : widget->rect().center();
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    }

    void pickColour(const QString& name, int colour) {
        m_dialogs.queueColour(colour);
        click(name);
    }

    void type(const QString& name, const QString& text) {
        auto* box = qobject_cast<QLineEdit*>(control(name));
        QVERIFY(box);
        box->selectAll();
        for (QChar c : text) {
            if (c.unicode() < 128)
                QTest::keyClicks(box, QString(c));
            else
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    ScriptedDialogService m_dialogs;
    frmOptions m_dialog;
};

QString labels(int from, int to) {
    QStringList parts;
    for (int v = from; v <= to; ++v)
        parts << (v >= 0 ? u' ' + QString::number(v) : QString::number(v));
    return joined(parts);
}

// The scale labels of the start-up view (x in -8 .. 8, y in -6 .. 6): " 8" would start at
// the right edge and "-6" hang below the bottom edge, both wholly cut; the origin is
// labelled once, on the x axis.
const QString StartXLabels = labels(-8, 7);
const QString StartYLabels = QStringLiteral("-5|-4|-3|-2|-1| 1| 2| 3| 4| 5| 6");

}  // namespace

class OptionsDrawingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_home;

private slots:
    // Confirming saves the settings: each test writes to a store of its own.
    void init() {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->path()));
    }
    void cleanup() { m_home.reset(); }

    void confirmedSettingChangesTheDrawing_data() {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("probes");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");

        // Grid: a line at every whole x in -8 .. 8 and every whole y in -6 .. 6.
        QTest::newRow("grid hidden") << QStringList{"chkShowGrid"} << QStringList{"lines #101010"}
                                     << QStringList{"30"} << QStringList{"0"};
        QTest::newRow("grid colour")
            << QStringList{"lbGridClr=#1A1A1A"} << QStringList{"lines #1A1A1A", "lines #101010"}
            << QStringList{"0", "30"} << QStringList{"30", "0"};
        QTest::newRow("grid width") << QStringList{"txGridWidth=3"} << QStringList{"widths #101010"}
                                    << QStringList{"1"} << QStringList{"3"};

        // Axes: the line and 14 arrowhead strokes; the scale labels and the letter go with
        // the axis.
        QTest::newRow("x axis hidden")
            << QStringList{"chkShowAxesX"}
            << QStringList{"lines #202020", "count #404040", "texts #000000", "lines #303030"}
            << QStringList{"15", "16", "x|y", "15"} << QStringList{"0", "0", "y", "15"};
        QTest::newRow("y axis hidden")
            << QStringList{"chkShowAxesY"}
            << QStringList{"lines #303030", "count #505050", "texts #000000", "lines #202020"}
            << QStringList{"15", "11", "x|y", "15"} << QStringList{"0", "0", "x", "15"};
        QTest::newRow("x axis colour and width")
            << QStringList{"lbAxesClrX=#2A2A2A", "txAxesWidthX=3"}
            << QStringList{"lines #2A2A2A", "widths #2A2A2A", "widths #303030"}
            << QStringList{"0", "", "1"} << QStringList{"15", "3", "1"};
        QTest::newRow("y axis colour and width")
            << QStringList{"lbAxesClrY=#3A3A3A", "txAxesWidthY=5"}
            << QStringList{"lines #3A3A3A", "widths #3A3A3A", "widths #202020"}
            << QStringList{"0", "", "1"} << QStringList{"15", "5", "1"};

        // Scale labels. Without the x labels the origin gets its y label.
        QTest::newRow("x scale hidden")
            << QStringList{"chkShowScaleX"}
            << QStringList{"count #404040", "count #505050", "lines #202020"}
            << QStringList{"16", "11", "15"} << QStringList{"0", "12", "15"};
        QTest::newRow("y scale hidden")
            << QStringList{"chkShowScaleY"} << QStringList{"count #505050", "count #404040"}
            << QStringList{"11", "16"} << QStringList{"0", "16"};
        QTest::newRow("scale colours")
            << QStringList{"lbScaleClrX=#4A4A4A", "lbScaleClrY=#5A5A5A"}
            << QStringList{"texts #4A4A4A", "texts #5A5A5A"} << QStringList{"", ""}
            << QStringList{StartXLabels, StartYLabels};
        QTest::newRow("x tick unit")
            << QStringList{"txAxesInitX=2"} << QStringList{"texts #404040", "lines #101010"}
            << QStringList{StartXLabels, "30"} << QStringList{"-8|-6|-4|-2| 0| 2| 4| 6", "22"};
        QTest::newRow("x tick multiplier")  // 1 * 2^2: the largest step at most ~2742 twips
            << QStringList{"txAxesStepX=2"} << QStringList{"texts #404040"}
            << QStringList{StartXLabels} << QStringList{"-8|-4| 0| 4"};
        QTest::newRow("y tick unit") << QStringList{"txAxesInitY=3"} << QStringList{"texts #505050"}
                                     << QStringList{StartYLabels} << QStringList{"-3| 3| 6"};

        // π scaling: grid and labels at the multiples of π/2 in the view, read as "0", "π",
        // "-π"; " 2.5π" would touch the axis letter x.
        QTest::newRow("x in π") << QStringList{"chkScalePiX"}
                                << QStringList{"texts #404040", "lines #101010"}
                                << QStringList{StartXLabels, "30"}
                                << QStringList{"-2.5π|-2π|-1.5π|-π|-0.5π| 0| 0.5π| π| 1.5π| 2π",
                                               "24"};
        QTest::newRow("y in π") << QStringList{"chkScalePiY"}
                                << QStringList{"texts #505050", "texts #404040", "lines #101010"}
                                << QStringList{StartYLabels, StartXLabels, "30"}
                                << QStringList{"-1.5π|-π|-0.5π| 0.5π| π| 1.5π", StartXLabels, "24"};

        // Polar frame. The farthest corner is 10 from the origin: circles of radius 0 .. 10,
        // rays every 30 degrees up to 330, the polar axis with its arrowhead.
        QTest::newRow("polar grid") << QStringList{"chkShowPolarGrid", "txGridWidth=2"}
                                    << QStringList{"ellipses #606060", "widths #606060"}
                                    << QStringList{"0", ""} << QStringList{"11", "2"};
        QTest::newRow("polar grid colour")
            << QStringList{"chkShowPolarGrid", "lbPolarGridClr=#6A6A6A"}
            << QStringList{"ellipses #6A6A6A", "ellipses #606060"} << QStringList{"0", "0"}
            << QStringList{"11", "0"};
        QTest::newRow("polar axes")
            << QStringList{"chkShowPolarAxes"} << QStringList{"lines #707070", "texts #000000"}
            << QStringList{"0", "x|y"} << QStringList{"26", "x|y|ρ"};
        QTest::newRow("polar axes colour, width and interval")
            << QStringList{"chkShowPolarAxes", "lbPolarAxesClr=#7A7A7A", "txPolarAxesInterval=90",
                           "txAxesWidthX=2"}
            << QStringList{"lines #7A7A7A", "widths #7A7A7A"} << QStringList{"0", ""}
            << QStringList{"18", "2"};
        QTest::newRow("polar scale")
            << QStringList{"chkShowPolarAxes", "chkShowPolarScale", "lbPolarScaleClr=#8A8A8A"}
            << QStringList{"texts #8A8A8A"} << QStringList{""}
            << QStringList{" 0 | 1 | 2 | 3 | 4 | 5 | 6 | 7 "};
        QTest::newRow("polar scale needs the polar axes")
            << QStringList{"chkShowPolarAxes", "chkShowPolarScale", "chkShowPolarAxes"}
            << QStringList{"count #808080", "lines #707070"} << QStringList{"0", "0"}
            << QStringList{"0", "0"};

        // Letters and units: the unit follows "/" and moves the label left by 2 * 50 twips
        // per character beyond the letter's.
        QTest::newRow("axis letters")
            << QStringList{"txX=u", "txY=v"} << QStringList{"texts #000000"} << QStringList{"x|y"}
            << QStringList{"u|v"};
        QTest::newRow("units") << QStringList{"txUnitX=cm", "txUnitY=秒"}
                               << QStringList{"texts #000000", "at x/cm", "at y/秒", "at x"}
                               << QStringList{"x|y", "-", "-",
                                              "7.66666666666667,-0.0833333333333333"}
                               << QStringList{"x/cm|y/秒", "7,-0.0833333333333333",
                                              "-0.833333333333333,5.75", "-"};
        QTest::newRow("polar letter")
            << QStringList{"chkShowPolarAxes", "txRho=r"} << QStringList{"texts #000000"}
            << QStringList{"x|y"} << QStringList{"x|y|r"};

        // Legend and background.
        QTest::newRow("legend hidden")
            << QStringList{"chkShowFml"} << QStringList{"texts #909090", "lines #909090"}
            << QStringList{"Line:(0,0)-(1,1)", "1"} << QStringList{"", "1"};
        QTest::newRow("legend boxed")
            << QStringList{"chkFmlTrans"} << QStringList{"opaque #909090", "texts #909090"}
            << QStringList{"0", "Line:(0,0)-(1,1)"} << QStringList{"1", "Line:(0,0)-(1,1)"};
        QTest::newRow("background") << QStringList{"lbBackClr=#203040"} << QStringList{"clear"}
                                    << QStringList{"#FFFFFF"} << QStringList{"#203040"};

        // The ranges become the drawn view. Along its edges only " 1" keeps clear on y: " 2"
        // would touch the letter y, "-1" hang below the bottom edge, and 0 is labelled on x.
        QTest::newRow("ranges") << QStringList{"chkLockSize", "txXMin=0", "txXMax=4", "txYMin=-1",
                                               "txYMax=2"}
                                << QStringList{"view", "texts #404040", "texts #505050"}
                                << QStringList{"-8|8|-6|6", StartXLabels, StartYLabels}
                                << QStringList{"0|4|-1|2", labels(0, 3), " 1"};
    }

    void confirmedSettingChangesTheDrawing() {
        QFETCH(QStringList, actions);
        QFETCH(QStringList, probes);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        ScriptedMessageService messages;
        SettingsRecord settings = startSettings();
        FunctionTable table;
        addPolygon(table);
        QCOMPARE(probeAll(probes, settings, table), before);

        Dialog dialog(settings, table);
        dialog.perform(actions);
        dialog.confirm();
        QCOMPARE(messages.texts(), QStringList());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(probeAll(probes, settings, table), after);
    }
};

QTEST_MAIN(OptionsDrawingTest)
#include "options_drawing_test.moc"
