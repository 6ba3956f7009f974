/*
 * Drives the options dialog through its controls as a user would and checks what ends up in the
 * settings record, the per-user store and the function table. Harness holds the shared record,
 * function table, surface size, scripted message and colour services, and the dialog. open builds
 * frmOptions over them with a callback that counts redraws, and perform turns short action strings
 * into clicks, typing, colour picks and combo choices. Tests then confirm or cancel and compare
 * record snapshots, range boxes and messages.
 */
#include "dialogs/colour_label.h"
#include "dialogs/frm_options.h"
#include "dialogs/up_down_arrows.h"
#include "document/function_table.h"
#include "settings/registry_access.h"
#include "settings/registry_store.h"
#include "settings/settings_io.h"
#include "settings/settings_schema.h"
#include "settings/startup_view.h"
#include "support/scripted_dialog_service.h"
#include "support/scripted_message_service.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// 9000 over the startup x span of 15 and 6000 over the y span of 10 both give 600 twips per unit,
// the figure the default-restoring tests expect.
const QSizeF Surface(9000, 6000);  // twips
// Rejected is the single message any refused entry shows; StepQuestion is asked when the plotting
// step falls below one tenth.
const QString Rejected = QStringLiteral("输入有误");
const QString StepQuestion =
    QStringLiteral("您选择的画图精度过高,这可能使程序响应时间变长,仍要继续请按确定");

// Every stored setting and the view, in schema order.
QVariantList snapshot(const SettingsRecord& s) {
    // Two snapshots compare equal only when every schema setting and the centre and range fields
    // match, so one comparison shows that nothing in the record moved.
    QVariantList values;
    for (const SettingDefinition& setting : SettingsSchema())
        values << SettingValue(setting, s);
    values << s.CentreX << s.CentreY << s.XMin << s.XMax << s.YMin << s.YMax;
    return values;
}

SettingsRecord defaultSettings() {
    SettingsRecord s;
    SetStartupView(s, Surface);  // x -7.5 .. 7.5, y -5 .. 5
    return s;
}

// A record in which (nearly) every setting differs from its default; the view is x -3 .. 3,
// y -2 .. 2 at 1500 twips per unit.
SettingsRecord unusualSettings() {
    SettingsRecord s;
    // Colours are small, distinct values so that a setting stored into the wrong field shows up as
    // a mismatch.
    s.ShowGrid = 0, s.GridColour = 0x010203, s.GridWidth = 3;
    s.ShowPolarGrid = 1, s.PolarGridColour = 0x040506;
    s.ShowAxesX = 0, s.ShowAxesY = 0, s.AxesColourX = 0x070809, s.AxesColourY = 0x0A0B0C;
    s.AxesWidthX = 2, s.AxesWidthY = 4;
    s.ShowPolarAxes = 1, s.PolarAxesColour = 0x0D0E0F, s.PolarAxesInterval = 45;
    s.AxesInitX = 2, s.AxesStepX = 5, s.AxesInitY = 0.5, s.AxesStepY = 2;
    s.ShowScaleX = 0, s.ShowScaleY = 0, s.ScaleClrX = 0x101112, s.ScaleClrY = 0x131415;
    s.ScalePiX = 1, s.ScalePiY = 1, s.ShowPolarScale = 1, s.PolarScaleClr = 0x161718;
    s.BackgroundColour = 0x191A1B, s.FormulaeTransparent = 0, s.LockSize = 0, s.DemoDraw = 1;
    s.LetterX = u'u', s.LetterY = u'v', s.LetterA = u'k', s.LetterRho = u'r';
    s.LetterTheta = u't', s.UnitX = QStringLiteral("cm"), s.UnitY = QStringLiteral("秒");
    s.FunctionPrecision = 0.5, s.ParamPrecisionType = 2, s.ParamPrecision = 7;
    s.PolarPrecisionType = 1, s.PolarPrecision = 8, s.Wei = 4;
    s.MouseShowType = 1, s.MouseShowPolarType = 1, s.MouseDrag = 0;
    s.ShowTipsAtStartup = 1, s.DontCheckFileAssoc = 1;
    // 1500 twips per unit on both axes matches 9000 over the x span of 6 and 6000 over the y span
    // of 4.
    s.GridSize = s.GridSizeY = 1500;
    s.XMin = -3, s.XMax = 3, s.YMin = -2, s.YMax = 2;
    return s;
}

// The shared state a dialog works on, the scripted services and the dialog itself.
struct Harness {
    SettingsRecord settings = defaultSettings();
    FunctionTable functions;
    QSizeF surface = Surface;
    int redraws = 0;
    ScriptedMessageService messages;
    ScriptedDialogService dialogs;
    std::unique_ptr<frmOptions> dialog;

    void open() {
        // The callback counts redraws, so a test can tell whether confirming drew once or not at
        // all.
        dialog = std::make_unique<frmOptions>(settings, functions, surface, [this] { ++redraws; });
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // Active, so that boxes take the focus and lose it as they do for a user.
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    }

    template <typename T>
    T* control(const QString& name) {
        // qFatal stops the whole run on a missing object name, so a renamed control fails at once
        // instead of through a null pointer.
        T* found = dialog->findChild<T*>(name);
        if (!found) qFatal("no control %s", qPrintable(name));
        return found;
    }
    QLineEdit* box(const QString& name) { return control<QLineEdit>(name); }

    // Brings the control's tab to the front, as a user must before clicking it.
    void reveal(QWidget* widget) {
        auto* tabs = control<QTabWidget>(QStringLiteral("tabOptions"));
        // Selects the tab whose page contains the widget. A widget outside every page leaves the
        // current tab as it was.
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(widget)) tabs->setCurrentIndex(i);
    }

    void click(const QString& name) {
        auto* widget = control<QWidget>(name);
        reveal(widget);
        // Check boxes and option buttons react only to their indicator and caption, which
        // start at the left of a widget that may be stretched across its frame.
        const bool indicator =
            qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget);
        // x = 8 at mid height lands on the indicator; other widgets are clicked at their centre.
        const QPoint at = indicator ? QPoint(8, widget->height() / 2) : widget->rect().center();
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    }

    // Types into the box as a user does, and stays there.
    void typeInto(const QString& name, const QString& text) {
        QLineEdit* target = box(name);
        reveal(target);
        target->setFocus();
        // Selecting everything first makes the typed text replace the old one. For an empty text,
        // Delete removes the selection so the box ends up empty.
        target->selectAll();
        if (text.isEmpty()) QTest::keyClick(target, Qt::Key_Delete);
        // ASCII characters go through keyClicks. Others are sent as a key event that carries only
        // the character's text, e.g. θ or 秒.
        for (QChar c : text) {
            if (c.unicode() < 128)
                QTest::keyClicks(target, QString(c));
            else
                QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
        }
    }

    // Types into the box and leaves it for the next control.
    void type(const QString& name, const QString& text) {
        typeInto(name, text);
        // Tab moves the focus on, which runs whatever the dialog does when a box is left, such as
        // fitting the other axis of a locked range.
        QTest::keyClick(box(name), Qt::Key_Tab);
    }

    // "txXMin=0" types into a box, "lbGridClr=#123456" picks that colour with the colour
    // label, "cboLanguage=English" picks the item typed, a bare name clicks the control.
    void perform(const QStringList& actions) {
        for (const QString& action : actions) {
            // Splits at the first '=' only, so the value part may itself contain '='.
            const qsizetype equals = action.indexOf(u'=');
            if (equals < 0) {
                click(action);
                continue;
            }
            const QString name = action.left(equals), value = action.mid(equals + 1);
            if (name.startsWith(QStringLiteral("lb"))) {
                // value.mid(1) drops the '#', so "#123456" queues 0x123456 as the colour the
                // scripted chooser returns when the label is clicked.
                dialogs.queueColour(value.mid(1).toInt(nullptr, 16));
                click(name);
            } else if (name.startsWith(QStringLiteral("cbo"))) {
                auto* box = control<QComboBox>(name);
                reveal(box);
                box->setFocus();
                // Typing the item's text into the focused combo box selects it by keyboard search.
                QTest::keyClicks(box, value);
            } else {
                type(name, value);
            }
        }
    }

    void confirm() { click(QStringLiteral("cmdOK")); }

    // The order is x min, x max, y min, y max, the same order the data rows list them in.
    QStringList rangeTexts() {
        return {box(QStringLiteral("txXMin"))->text(), box(QStringLiteral("txXMax"))->text(),
                box(QStringLiteral("txYMin"))->text(), box(QStringLiteral("txYMax"))->text()};
    }
};

void addFunction(FunctionTable& table, const QString& definition, const QString& code) {
    // The pre-increment puts the first added function in slot 1; FunctionCount is the last slot in
    // use.
    FunctionRecord& record = table[++table.FunctionCount];
    record.Definition = definition;
    record.Code = code;
}

}  // namespace

class OptionsDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_home;

    // Tests that refuse or cancel expect no file at this path, and tests that confirm expect one.
    static bool storeExists() { return QFile::exists(RegistryStore::userFilePath()); }

private slots:
    // Each test starts with an empty per-user store of its own.
    void init() {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        // Points XDG_CONFIG_HOME at the fresh directory before any dialog opens; cleanup deletes
        // the directory after the test.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->path()));
    }
    void cleanup() { m_home.reset(); }

    void confirmedDialogStoresEverySettingAndReloads() {
        Harness h;
        h.settings = unusualSettings();
        const SettingsRecord before = h.settings;
        h.open();
        // The range captions follow the record's letters u and v rather than the defaults.
        QCOMPARE(h.control<QLabel>(QStringLiteral("lbXMin"))->text(), QStringLiteral("u最小值"));
        QCOMPARE(h.control<QLabel>(QStringLiteral("lbYMax"))->text(), QStringLiteral("v最大值"));
        h.confirm();

        QCOMPARE(h.messages.texts(), QStringList());
        QCOMPARE(h.dialog->result(), int(QDialog::Accepted));
        QCOMPARE(h.redraws, 1);
        // Confirming without changes must write back exactly the values the dialog was opened
        // with.
        QCOMPARE(snapshot(h.settings), snapshot(before));

        SettingsRecord reloaded;
        reloaded.ShowTipsAtStartup = 0;
        QVERIFY(LoadSettings(reloaded, SettingsHooks(), true));  // nothing missing
        for (const SettingDefinition& setting : SettingsSchema()) {
            // Only settings of group A are compared with the reloaded record. DontCheckFileAssoc
            // is then read from the stored hive itself.
            if (setting.group != SettingGroup::A) continue;
            QVERIFY2(SettingValue(setting, reloaded) == SettingValue(setting, before),
                     setting.name);
        }
        const RegistryHive stored = RegistryStore::user().load().value();
        QCOMPARE(RegRead(stored, SettingPath(*FindSetting(u"DontCheckFileAssoc"))).toInt(), 1);
    }

    void storesEachControl_data() {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QVariant>("expected");
        // Each row gives the actions, the schema setting to read back and its expected value.
        // Starting from the defaults, a single click on a check box flips its stored value.
        auto row = [](const char* name, const QStringList& actions, const char* setting,
                      const QVariant& expected) {
            QTest::newRow(name) << actions << QString::fromLatin1(setting) << expected;
        };
        row("grid off", {"chkShowGrid"}, "ShowGrid", 0);
        row("polar grid on", {"chkShowPolarGrid"}, "ShowPolarGrid", 1);
        row("x axis off", {"chkShowAxesX"}, "ShowAxesX", 0);
        row("y axis off", {"chkShowAxesY"}, "ShowAxesY", 0);
        row("x scale off", {"chkShowScaleX"}, "ShowScaleX", 0);
        row("y scale off", {"chkShowScaleY"}, "ShowScaleY", 0);
        row("x in π", {"chkScalePiX"}, "ScalePiX", 1);
        row("y in π", {"chkScalePiY"}, "ScalePiY", 1);
        row("polar axes on", {"chkShowPolarAxes"}, "ShowPolarAxes", 1);
        row("polar scale on", {"chkShowPolarAxes", "chkShowPolarScale"}, "ShowPolarScale", 1);
        // Polar axes on, polar scale on, then polar axes off again: the scale is stored as 0 once
        // its parent is off.
        row("polar scale off without polar axes",
            {"chkShowPolarAxes", "chkShowPolarScale", "chkShowPolarAxes"}, "ShowPolarScale", 0);
        row("formulae off", {"chkShowFml"}, "ShowFormulae", 0);
        row("opaque labels", {"chkFmlTrans"}, "FormulaeTransparent", 0);
        // Clearing chkFmlTrans and then turning formulae off stores 1, although the transparency
        // box was cleared.
        row("transparent labels without formulae", {"chkFmlTrans", "chkShowFml"},
            "FormulaeTransparent", 1);
        row("lock off", {"chkLockSize"}, "LockSize", 0);
        row("demonstration drawing", {"chkDemoDraw"}, "DemoDraw", 1);
        row("no mouse drag", {"chkMouseDrag"}, "MouseDrag", 0);
        row("no file check", {"chkDontCheckFileAssoc"}, "DontCheckFileAssoc", 1);

        row("x axis colour", {"lbAxesClrX=#000001"}, "AxesColourX", 0x000001);
        row("y axis colour", {"lbAxesClrY=#000002"}, "AxesColourY", 0x000002);
        row("x scale colour", {"lbScaleClrX=#000003"}, "ScaleClrX", 0x000003);
        row("y scale colour", {"lbScaleClrY=#000004"}, "ScaleClrY", 0x000004);
        row("grid colour", {"lbGridClr=#000005"}, "GridColour", 0x000005);
        row("polar axes colour", {"lbPolarAxesClr=#000006"}, "PolarAxesColour", 0x000006);
        row("polar scale colour", {"lbPolarScaleClr=#000007"}, "PolarScaleClr", 0x000007);
        row("polar grid colour", {"lbPolarGridClr=#000008"}, "PolarGridColour", 0x000008);
        row("background colour", {"lbBackClr=#123456"}, "BackgroundColour", 0x123456);

        // Boxes keep only what the dialog can read: "3abc" stores its leading 3, "2.5" rounds to
        // 2, and 7 for the y width is kept even though the arrows stop at 5.
        row("x axis width after its number", {"txAxesWidthX=3abc"}, "AxesWidthX", 3);
        row("y axis width beyond the arrows", {"txAxesWidthY=7"}, "AxesWidthY", 7);
        row("grid width rounded half to even", {"txGridWidth=2.5"}, "GridWidth", 2);
        row("polar axes interval", {"txPolarAxesInterval=45"}, "PolarAxesInterval", 45.0);
        row("x tick unit", {"txAxesInitX=2"}, "AxesInitX", 2.0);
        row("y tick unit", {"txAxesInitY=0.5"}, "AxesInitY", 0.5);
        row("x multiplier just above 1", {"txAxesStepX=1.01"}, "AxesStepX", 1.01);
        row("y multiplier", {"txAxesStepY=2"}, "AxesStepY", 2.0);

        row("letter x", {"txX=t"}, "LetterX", QStringLiteral("t"));
        row("letter a", {"txA=k"}, "LetterA", QStringLiteral("k"));
        row("letter ρ", {"txRho=r"}, "LetterRho", QStringLiteral("r"));
        row("letter θ Greek", {"txTheta=φ"}, "LetterTheta", QStringLiteral("φ"));
        row("x unit", {"txUnitX=cm"}, "UnitX", QStringLiteral("cm"));
        // Seven characters are typed and the first six are stored.
        row("y unit cut to six characters", {"txUnitY=每立方厘米千克"}, "UnitY",
            QStringLiteral("每立方厘米千"));

        row("plotting step", {"txFuncPrec=0.5"}, "FunctionPrecision", 0.5);
        // Option buttons named _N store their index N.
        row("parametric sampling 0", {"OptParamPrec_0"}, "ParamPrecisionType", 0);
        row("parametric sampling 2", {"OptParamPrec_2"}, "ParamPrecisionType", 2);
        row("parametric precision", {"txParamPrec=7"}, "ParamPrecision", 7);
        row("polar sampling 1", {"OptPolarPrec_1"}, "PolarPrecisionType", 1);
        row("polar sampling 2", {"OptPolarPrec_2"}, "PolarPrecisionType", 2);
        row("polar precision beyond the arrows", {"txPolarPrec=12"}, "PolarPrecision", 12);
        row("decimal places", {"txWei=5"}, "Wei", 5);
        row("polar read-out", {"optMouseShow_1"}, "MouseShowType", 1);
        // The angle format frame shows only for the polar read-out, so optMouseShow_1 is clicked
        // before optMousePolar_1.
        row("angle as a number", {"optMouseShow_1", "optMousePolar_1"}, "MouseShowPolarType", 1);
        row("English interface", {"cboLanguage=English"}, "InterfaceLanguage", 1);
    }

    void storesEachControl() {
        QFETCH(QStringList, actions);
        QFETCH(QString, setting);
        QFETCH(QVariant, expected);
        Harness h;
        h.open();
        h.perform(actions);
        h.confirm();
        QCOMPARE(h.messages.texts(), QStringList());
        QCOMPARE(h.dialog->result(), int(QDialog::Accepted));
        QCOMPARE(h.redraws, 1);
        QCOMPARE(SettingValue(*FindSetting(setting), h.settings), expected);
        QVERIFY(storeExists());
    }

    void rejectsInvalidEntries_data() {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("refused");  // the box that is focused and selected
        auto row = [](const char* name, const QStringList& actions, const char* refused) {
            QTest::newRow(name) << actions << QString::fromLatin1(refused);
        };
        // The checks themselves are tested on the entries alone (options_entries_test); these
        // rows prove the wiring: a refused box on each tab, and a fault of an axis as a whole
        // shown in the box typed into last.
        row("x min equal to x max", {"txXMin=7.5"}, "txXMin");
        row("no number in either x end", {"txXMin=nan", "txXMax=NaN"}, "txXMax");
        // A y range from 0 to 1e-320 is too small to scale; the refusal lands in txYMax, the box
        // typed last.
        row("y span too small for a scale", {"txYMin=0", "txYMax=1e-320"}, "txYMax");
        row("letter a equals θ", {"txA=θ"}, "txA");
        row("letter y upper-case", {"txY=Y"}, "txY");
        row("polar axes interval 0", {"txPolarAxesInterval=0"}, "txPolarAxesInterval");
        row("polar precision 0", {"txPolarPrec=0"}, "txPolarPrec");
        row("axis width 2/0", {"txAxesWidthY=2/0"}, "txAxesWidthY");
    }

    void rejectsInvalidEntries() {
        QFETCH(QStringList, actions);
        QFETCH(QString, refused);
        Harness h;
        // LockSize 0 keeps a typed range end from fitting the other axis, so only the typed box
        // changes before confirming.
        h.settings.LockSize = 0;
        // A stored function lets the test prove that a refused confirm also leaves definitions
        // alone.
        addFunction(h.functions, QStringLiteral("sin(x)*a"), QStringLiteral("y,x,sin,a,*"));
        const QVariantList before = snapshot(h.settings);
        h.open();
        h.perform(actions);
        // Read before confirming, because the refused box must still hold exactly this text, all
        // of it selected.
        const QString typed = h.box(refused)->text();
        h.confirm();
        QCOMPARE(h.messages.texts(), QStringList{Rejected});
        QCOMPARE(h.messages.shown().first().flags, 0);
        QVERIFY(h.dialog->isVisible());
        QCOMPARE(h.redraws, 0);
        QCOMPARE(snapshot(h.settings), before);
        QCOMPARE(h.functions[1].Definition, QStringLiteral("sin(x)*a"));
        QVERIFY(!storeExists());

        QLineEdit* box = h.box(refused);
        QVERIFY(box->isVisible());
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(box->text(), typed);
        QCOMPARE(box->selectedText(), typed);
    }

    void plottingStepBelowOneTenthAsksFirst_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<double>("stored");  // NaN: the dialog stays open, nothing stored
        // An answer of 0 queues nothing, for the row that must not ask.
        QTest::newRow("0.1 passes") << "0.1" << 0 << false << 0.1;
        QTest::newRow("0.09 asks") << "0.09" << int(MessageAnswer::Ok) << true << 0.09;
        QTest::newRow("-2 asks and is stored as 2")
            << "-2" << int(MessageAnswer::Ok) << true << 2.0;
        QTest::newRow("cancel keeps the dialog open")
            << "-2" << int(MessageAnswer::Cancel) << true << qQNaN();
    }

    void plottingStepBelowOneTenthAsksFirst() {
        QFETCH(QString, step);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(double, stored);
        Harness h;
        const QVariantList before = snapshot(h.settings);
        h.open();
        h.type(QStringLiteral("txFuncPrec"), step);
        // The answer is queued before confirm because the question is shown during the confirm
        // itself.
        if (answer) h.messages.queueAnswer(answer);
        h.confirm();
        QCOMPARE(h.messages.texts(), asked ? QStringList{StepQuestion} : QStringList());
        if (asked)
            QCOMPARE(h.messages.shown().first().flags,
                     MessageFlags::OkCancel | MessageFlags::IconExclamation);
        // NaN in stored stands for Cancel: the dialog stays open, and the record and redraw count
        // are untouched.
        if (qIsNaN(stored)) {
            QVERIFY(h.dialog->isVisible());
            QCOMPARE(snapshot(h.settings), before);
            QCOMPARE(h.redraws, 0);
        } else {
            QCOMPARE(h.dialog->result(), int(QDialog::Accepted));
            QCOMPARE(h.settings.FunctionPrecision, stored);
        }
    }

    void aspectLock_data() {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<double>("recordYHalf");  // the record's y range is -half .. half
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("ranges");  // the four range boxes afterwards
        // Locked, x 0 .. 30 gives 9000 / 30 = 300 twips per unit, so y spans 6000 / 300 = 20
        // around its centre 0, i.e. -10 .. 10. Likewise, y 0 .. 20 gives 300 and fits x to -15 ..
        // 15.
        QTest::newRow("x range fits y") << true << 5.0 << QStringList{"txXMin=0", "txXMax=30"}
                                        << QStringList{"0", "30", "-10", "10"};
        QTest::newRow("y range fits x") << true << 5.0 << QStringList{"txYMin=0", "txYMax=20"}
                                        << QStringList{"-15", "15", "0", "20"};
        QTest::newRow("no fitting unlocked")
            << false << 5.0 << QStringList{"txXMax=30"} << QStringList{"-7.5", "30", "-5", "5"};
        // Ticking the lock after x -7.5 .. 30 gives 9000 / 37.5 = 240, so y spans 6000 / 240 = 25,
        // i.e. -12.5 .. 12.5.
        QTest::newRow("ticking the lock fits y to x")
            << false << 5.0 << QStringList{"txXMax=30", "chkLockSize"}
            << QStringList{"-7.5", "30", "-12.5", "12.5"};
        // Opening locked replaces the record's y -1 .. 1 with the -5 .. 5 that fits the x span of
        // 15; opening unlocked keeps -1 .. 1.
        QTest::newRow("opening locked fits y to x")
            << true << 1.0 << QStringList() << QStringList{"-7.5", "7.5", "-5", "5"};
        QTest::newRow("opening unlocked keeps y")
            << false << 1.0 << QStringList() << QStringList{"-7.5", "7.5", "-1", "1"};
        // A y min of 9 above the y max of 5 stops the fitting, so x max changes alone and
        // confirming is refused.
        QTest::newRow("an invalid y range stops the fitting")
            << true << 5.0 << QStringList{"txYMin=9", "txXMax=30"}
            << QStringList{"-7.5", "30", "9", "5"};
    }

    void aspectLock() {
        QFETCH(bool, locked);
        QFETCH(double, recordYHalf);
        QFETCH(QStringList, actions);
        QFETCH(QStringList, ranges);
        Harness h;
        h.settings.LockSize = locked;
        h.settings.YMin = -recordYHalf;
        h.settings.YMax = recordYHalf;
        h.open();
        h.perform(actions);
        QCOMPARE(h.rangeTexts(), ranges);

        h.confirm();
        // A y min not below y max marks the refused row. Other rows store the boxes' values, with
        // each centre at the midpoint and each scale equal to the surface side over the span, e.g.
        // 9000 / 30 = 300.
        if (ranges[2].toDouble() >= ranges[3].toDouble()) {
            QCOMPARE(h.messages.texts(), QStringList{Rejected});
            return;
        }
        QCOMPARE(h.messages.texts(), QStringList());
        const double xMin = ranges[0].toDouble(), xMax = ranges[1].toDouble();
        const double yMin = ranges[2].toDouble(), yMax = ranges[3].toDouble();
        QCOMPARE(h.settings.XMin, xMin);
        QCOMPARE(h.settings.YMax, yMax);
        QCOMPARE(h.settings.CentreX, (xMin + xMax) / 2);
        QCOMPARE(h.settings.CentreY, (yMin + yMax) / 2);
        QCOMPARE(h.settings.GridSize, 9000 / (xMax - xMin));
        QCOMPARE(h.settings.GridSizeY, 6000 / (yMax - yMin));
        // The stored lock matches the check box, including when the box was ticked during the
        // test.
        QCOMPARE(h.settings.LockSize,
                 int(h.control<QCheckBox>(QStringLiteral("chkLockSize"))->isChecked()));
    }

    void lockedXRangeGivesEqualScales() {
        Harness h;
        h.open();
        // With the defaults, x 0 .. 30 leads to y -10 .. 10 and 300 twips per unit on both axes,
        // i.e. 9000 / 30 and 6000 / 20.
        h.perform({"txXMin=0", "txXMax=30"});
        h.confirm();
        QCOMPARE(h.settings.YMin, -10.0);
        QCOMPARE(h.settings.YMax, 10.0);
        QCOMPARE(h.settings.GridSize, 300.0);
        QCOMPARE(h.settings.GridSizeY, 300.0);
    }

    // With the lock on, the box being typed into keeps every keystroke; the other axis
    // follows once the box is left.
    void rangeBoxKeepsItsTextWhileTyped_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("left");  // the four range boxes after leaving the box
        QTest::newRow("a minus sign in an emptied box")
            << "txXMin"
            << "-" << QStringList{"-", "7.5", "-2.5", "2.5"};
        QTest::newRow("a power") << "txXMax"
                                 << "10^300"
                                 << QStringList{"-7.5", "10^300", "-5.83333333333333",
                                                "5.83333333333333"};
        // Leaving y at -1 .. 5 gives 6000 / 6 = 1000 twips per unit, so x spans 9000 / 1000 = 9,
        // centred at 0: -4.5 .. 4.5.
        QTest::newRow("a y end") << "txYMin"
                                 << "-1" << QStringList{"-4.5", "4.5", "-1", "5"};
    }

    void rangeBoxKeepsItsTextWhileTyped() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QStringList, left);
        Harness h;
        h.open();
        const int index = int(QStringList{"txXMin", "txXMax", "txYMin", "txYMax"}.indexOf(box));
        QStringList expected = h.rangeTexts();
        // Empties the box first, then types one character at a time. After each key only this box
        // may differ from the starting texts, and it must keep the focus.
        h.typeInto(box, QString());
        for (qsizetype typed = 1; typed <= text.size(); ++typed) {
            QTest::keyClicks(h.box(box), text.mid(typed - 1, 1));
            expected[index] = text.left(typed);
            QCOMPARE(h.rangeTexts(), expected);
            QVERIFY(h.box(box)->hasFocus());
        }

        // Only leaving the box fits the other axis.
        QTest::keyClick(h.box(box), Qt::Key_Tab);
        QCOMPARE(h.rangeTexts(), left);
    }

    // Enter in a range box confirms, with the other axis fitted to the typed one first.
    void enterInARangeBoxConfirmsTheFittedRange() {
        Harness h;
        h.open();
        h.typeInto(QStringLiteral("txXMax"), QStringLiteral("22.5"));
        // Return confirms from inside the box. x -7.5 .. 22.5 spans 30, so y is fitted to -10 ..
        // 10 before storing.
        QTest::keyClick(h.box(QStringLiteral("txXMax")), Qt::Key_Return);
        QCOMPARE(h.messages.texts(), QStringList());
        QCOMPARE(h.dialog->result(), int(QDialog::Accepted));
        QCOMPARE(h.settings.XMax, 22.5);
        QCOMPARE(h.settings.YMin, -10.0);
        QCOMPARE(h.settings.YMax, 10.0);
        QCOMPARE(h.settings.GridSizeY, h.settings.GridSize);
    }

    // At the dialog's own size every range box shows a signed 15-digit number whole: with
    // the cursor at either end the box paints the same, so nothing had to scroll.
    void rangeBoxesShowAFullNumber() {
        Harness h;
        h.open();
        const QString number = QStringLiteral("-1.23456789012345E+300");
        // The focus moves to OK so that no caret is painted into the grabbed images.
        h.control<QPushButton>(QStringLiteral("cmdOK"))->setFocus();  // no blinking cursor
        for (const char* name : {"txXMin", "txXMax", "txYMin", "txYMax"}) {
            QLineEdit* box = h.box(QString::fromLatin1(name));
            h.reveal(box);
            box->setText(number);
            box->setCursorPosition(0);
            const QImage atStart = box->grab().toImage();
            box->setCursorPosition(int(number.size()));
            const QImage atEnd = box->grab().toImage();
            QVERIFY2(atStart == atEnd, name);
        }
    }

    void surfaceWithoutAreaKeepsTheScales() {
        Harness h;
        // A zero-size surface gives no area to divide, so nothing is fitted. GridSize keeps the
        // 500 set here, while GridSizeY is expected at 600.
        h.surface = QSizeF(0, 0);
        h.settings.GridSize = 500;
        h.open();
        h.perform({"txXMax=30"});
        QCOMPARE(h.box(QStringLiteral("txYMax"))->text(), QStringLiteral("5"));  // nothing to fit
        h.confirm();
        QCOMPARE(h.messages.texts(), QStringList());
        QCOMPARE(h.settings.XMax, 30.0);
        QCOMPARE(h.settings.GridSize, 500.0);
        QCOMPARE(h.settings.GridSizeY, 600.0);
    }

    void restoreDefaultAxes() {
        Harness h;
        h.settings = unusualSettings();
        h.open();
        // The range boxes are typed first so the restore has something to undo. The decimal places
        // box lies outside the axis defaults and keeps 4.
        h.perform({"txXMin=0", "txXMax=30", "cmRestoreAxes"});
        QCOMPARE(h.rangeTexts(), (QStringList{"-7.5", "7.5", "-5", "5"}));
        QCOMPARE(h.box(QStringLiteral("txAxesInitX"))->text(), QStringLiteral("1"));
        QCOMPARE(h.box(QStringLiteral("txAxesInitY"))->text(), QStringLiteral("1"));
        QCOMPARE(h.box(QStringLiteral("txAxesStepX"))->text(), QStringLiteral("10"));
        QCOMPARE(h.box(QStringLiteral("txAxesStepY"))->text(), QStringLiteral("10"));
        QCOMPARE(h.box(QStringLiteral("txWei"))->text(), QStringLiteral("4"));  // not an axis
        h.confirm();
        // The restored view, x -7.5 .. 7.5 and y -5 .. 5, gives 9000 / 15 and 6000 / 10, both 600,
        // centred at 0.
        QCOMPARE(h.settings.GridSize, 600.0);
        QCOMPARE(h.settings.GridSizeY, 600.0);
        QCOMPARE(h.settings.CentreX, 0.0);
    }

    void restoreDefaultSettings() {
        Harness h;
        h.settings = unusualSettings();
        h.open();
        h.click(QStringLiteral("cmdDefault"));
        QCOMPARE(h.rangeTexts(), (QStringList{"-7.5", "7.5", "-5", "5"}));
        auto* polarScale = h.control<QCheckBox>(QStringLiteral("chkShowPolarScale"));
        auto* transparent = h.control<QCheckBox>(QStringLiteral("chkFmlTrans"));
        // After restoring defaults, the polar scale box is cleared and disabled, the transparency
        // box is ticked and enabled, both scale boxes are enabled and the angle frame is hidden.
        QVERIFY(!polarScale->isChecked() && !polarScale->isEnabled());
        QVERIFY(transparent->isChecked() && transparent->isEnabled());
        QVERIFY(h.control<QCheckBox>(QStringLiteral("chkShowScaleX"))->isEnabled());
        QVERIFY(h.control<QCheckBox>(QStringLiteral("chkShowScaleY"))->isEnabled());
        QVERIFY(h.control<QGroupBox>(QStringLiteral("fraMousePolar"))->isHidden());
        h.confirm();

        QCOMPARE(h.messages.texts(), QStringList());
        // A default-constructed record supplies the expected value of every schema setting except
        // the two that are kept.
        const SettingsRecord defaults;
        for (const SettingDefinition& setting : SettingsSchema()) {
            const QString name = QString::fromLatin1(setting.name);
            // The angle format is not reset, and the tip setting is not in the dialog.
            const bool kept = name == u"MouseShowPolarType" || name == u"ShowTipsAtStartup";
            const SettingsRecord& expected = kept ? unusualSettings() : defaults;
            QVERIFY2(SettingValue(setting, h.settings) == SettingValue(setting, expected),
                     setting.name);
        }
        QCOMPARE(h.settings.XMax, 7.5);
        QCOMPARE(h.settings.YMax, 5.0);
    }

    void cancelChangesNothing() {
        Harness h;
        const QVariantList before = snapshot(h.settings);
        h.open();
        // One action of each kind: a range box, a check box, a letter box and a colour pick.
        // Cancelling must discard them all, store nothing and not redraw.
        h.perform({"txXMax=30", "chkShowGrid", "txX=t", "lbBackClr=#000000"});
        h.click(QStringLiteral("cmdCancel"));
        QCOMPARE(h.dialog->result(), int(QDialog::Rejected));
        QCOMPARE(snapshot(h.settings), before);
        QCOMPARE(h.redraws, 0);
        QVERIFY(!storeExists());
    }

    void dependentBoxesFollowTheirParent_data() {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("child");
        QTest::newRow("x scale") << "chkShowAxesX"
                                 << "chkShowScaleX";
        QTest::newRow("x in π") << "chkShowAxesX"
                                << "chkScalePiX";
        QTest::newRow("y scale") << "chkShowAxesY"
                                 << "chkShowScaleY";
        QTest::newRow("y in π") << "chkShowAxesY"
                                << "chkScalePiY";
        QTest::newRow("polar scale") << "chkShowPolarAxes"
                                     << "chkShowPolarScale";
        QTest::newRow("transparent labels") << "chkShowFml"
                                            << "chkFmlTrans";
    }

    void dependentBoxesFollowTheirParent() {
        QFETCH(QString, parent);
        QFETCH(QString, child);
        Harness h;
        h.open();
        auto* parentBox = h.control<QCheckBox>(parent);
        auto* childBox = h.control<QCheckBox>(child);
        // Clicking the parent twice checks the child's enabled state in both directions.
        QCOMPARE(childBox->isEnabled(), parentBox->isChecked());
        h.click(parent);
        QCOMPARE(childBox->isEnabled(), parentBox->isChecked());
        h.click(parent);
        QCOMPARE(childBox->isEnabled(), parentBox->isChecked());
    }

    void angleFormatShownOnlyForPolarReadout() {
        Harness h;
        h.open();
        auto* frame = h.control<QGroupBox>(QStringLiteral("fraMousePolar"));
        // The angle format frame shows only while optMouseShow_1 is chosen.
        QVERIFY(frame->isHidden());
        h.click(QStringLiteral("optMouseShow_1"));
        QVERIFY(frame->isVisible());
        h.click(QStringLiteral("optMouseShow_0"));
        QVERIFY(frame->isHidden());
    }

    void renamedLettersRewriteTheDefinitions_data() {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("definitions");  // slots 1 to 5 afterwards
        // Renaming θ changes only slot 2. Renaming x and a rewrites every a and the x of slot 1.
        // Renaming y and ρ changes only slots 4 and 5.
        QTest::newRow("θ becomes t")
            << QStringList{"txTheta=t"}
            << QStringList{"a*sin[x]+x^2", "t*a+sin[t]", "cos[s];sin[s]*a", "y*a", "ρ+a"};
        QTest::newRow("x and a renamed together")
            << QStringList{"txX=u", "txA=k"}
            << QStringList{"k*sin[u]+u^2", "θ*k+sin[θ]", "cos[s];sin[s]*k", "y*k", "ρ+k"};
        QTest::newRow("y and ρ rename their own kinds")
            << QStringList{"txY=v", "txRho=r"}
            << QStringList{"a*sin[x]+x^2", "θ*a+sin[θ]", "cos[s];sin[s]*a", "v*a", "r+a"};
    }

    void renamedLettersRewriteTheDefinitions() {
        QFETCH(QStringList, actions);
        QFETCH(QStringList, definitions);
        Harness h;
        // Slots 1 to 5 hold definitions in x, θ, a parametric pair in s, y and ρ, each using the
        // constant a. Only Definition is rewritten; the Code of slot 1 is checked unchanged.
        addFunction(h.functions, QStringLiteral("a*sin[x]+x^2"), QStringLiteral("y,a,x,sin,*"));
        addFunction(h.functions, QStringLiteral("θ*a+sin[θ]"), QStringLiteral("P,x,a,*"));
        addFunction(h.functions, QStringLiteral("cos[s];sin[s]*a"), QStringLiteral("C;s;x,cos"));
        addFunction(h.functions, QStringLiteral("y*a"), QStringLiteral("x,x,a,*"));
        addFunction(h.functions, QStringLiteral("ρ+a"), QStringLiteral("B,x,a,+"));
        h.functions[6].Definition = QStringLiteral("x+θ");  // beyond FunctionCount
        h.open();
        h.perform(actions);
        h.confirm();
        QCOMPARE(h.messages.texts(), QStringList());
        for (int slot = 1; slot <= 5; ++slot)
            QCOMPARE(h.functions[slot].Definition, definitions[slot - 1]);
        QCOMPARE(h.functions[1].Code, QStringLiteral("y,a,x,sin,*"));
        QCOMPARE(h.functions[6].Definition, QStringLiteral("x+θ"));
    }

    // x and y go to t and v and back: the parametric curve keeps its parameter t, and the
    // constant letter cannot become t while the curve uses it.
    void parametricCurveKeepsItsParameter() {
        Harness h;
        const QString definition = QStringLiteral("cos[3t];sin[2t]");
        addFunction(h.functions, definition, QStringLiteral("C;t;3,x,*,cos;2,x,*,sin"));
        // The same Harness opens the dialog twice, so the second round renames back from u and v
        // on the already rewritten record.
        for (const QStringList& actions :
             {QStringList{"txX=u", "txY=v"}, QStringList{"txX=x", "txY=y"}}) {
            h.open();
            h.perform(actions);
            h.confirm();
            QCOMPARE(h.messages.texts(), QStringList());
            QCOMPARE(h.dialog->result(), int(QDialog::Accepted));
            QCOMPARE(h.functions[1].Definition, definition);
        }
        QCOMPARE(h.settings.LetterX, u'x');

        // The parameter's letter means something else in the curve: no role may take it.
        for (const QString& box : {QStringLiteral("txX"), QStringLiteral("txA")}) {
            h.open();
            // Earlier messages are cleared so each refusal is counted on its own; reject closes
            // the refused dialog before the next open.
            h.messages.clear();
            h.perform({box + QStringLiteral("=t")});
            h.confirm();
            QCOMPARE(h.messages.texts(), QStringList{Rejected});
            QCOMPARE(QApplication::focusWidget(), h.box(box));
            QCOMPARE(h.box(box)->selectedText(), QStringLiteral("t"));
            QCOMPARE(h.settings.LetterX, u'x');
            QCOMPARE(h.settings.LetterA, u'a');
            QCOMPARE(h.functions[1].Definition, definition);
            h.dialog->reject();
        }
    }

    void colourChooserStartsFromTheCurrentColour() {
        Harness h;
        h.open();
        auto* label = h.control<ColourLabel>(QStringLiteral("lbGridClr"));
        const int grid = h.settings.GridColour;
        // nullopt plays a cancelled chooser: the label keeps the grid colour, and the second offer
        // starts from that colour again.
        h.dialogs.queueColour(std::nullopt);
        h.click(QStringLiteral("lbGridClr"));
        QCOMPARE(label->colour(), grid);
        h.dialogs.queueColour(0x00FF00);
        h.click(QStringLiteral("lbGridClr"));
        QCOMPARE(label->colour(), 0x00FF00);
        // The label's Window colour shows the chosen colour, 0x00FF00 being RGB 0, 255, 0.
        QCOMPARE(label->palette().color(QPalette::Window), QColor(0, 255, 0));
        QCOMPARE(h.dialogs.coloursOffered, (QList<int>{grid, grid}));
    }

    void arrowsStepWithinTheirRange_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("arrows");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("expected");
        QTest::newRow("width up") << "txAxesWidthX"
                                  << "udAxesWidthX"
                                  << "3" << 1 << "4";
        QTest::newRow("width stops at 5") << "txGridWidth"
                                          << "udGridWidth"
                                          << "5" << 1 << "5";
        QTest::newRow("width stops at 1") << "txAxesWidthY"
                                          << "udAxesWidthY"
                                          << "1" << -1 << "1";
        // "7abc" reads as 7, beyond 5, so one step up lands on 5.
        QTest::newRow("typed beyond the range") << "txAxesWidthX"
                                                << "udAxesWidthX"
                                                << "7abc" << 1 << "5";
        // Parametric precision goes down to 0, while polar precision stops at 1 and at 9.
        QTest::newRow("parametric down to 0") << "txParamPrec"
                                              << "udParamPrec"
                                              << "1" << -2 << "0";
        QTest::newRow("polar stops at 1") << "txPolarPrec"
                                          << "udPolarPrec"
                                          << "1" << -1 << "1";
        QTest::newRow("polar stops at 9") << "txPolarPrec"
                                          << "udPolarPrec"
                                          << "9" << 1 << "9";
    }

    void arrowsStepWithinTheirRange() {
        QFETCH(QString, box);
        QFETCH(QString, arrows);
        QFETCH(QString, start);
        QFETCH(int, steps);
        QFETCH(QString, expected);
        Harness h;
        h.open();
        h.type(box, start);
        auto* spin = h.control<UpDownArrows>(arrows);
        h.reveal(spin);
        // steps counts clicks, and its sign picks the up or down button.
        for (int i = 0; i < std::abs(steps); ++i)
            QTest::mouseClick(steps > 0 ? spin->upButton() : spin->downButton(), Qt::LeftButton);
        QCOMPARE(h.box(box)->text(), expected);
    }

    void greekLetterGoesIntoTheLastLetterBox_data() {
        QTest::addColumn<QString>("focused");  // empty: no box had the focus
        QTest::addColumn<QString>("target");
        // With no focused box, the picker's letter goes to txY.
        QTest::newRow("letter y box at first") << ""
                                               << "txY";
        QTest::newRow("θ box") << "txTheta"
                               << "txTheta";
        QTest::newRow("unit box") << "txUnitX"
                                  << "txUnitX";
    }

    void greekLetterGoesIntoTheLastLetterBox() {
        QFETCH(QString, focused);
        QFETCH(QString, target);
        Harness h;
        h.open();
        h.dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(h.dialog.get()));
        if (!focused.isEmpty()) {
            h.reveal(h.box(focused));
            h.box(focused)->setFocus();
            QTRY_VERIFY(h.box(focused)->hasFocus());
        }
        bool picked = false;
        // The picker opens modally and blocks the click below until it closes. A zero timer queued
        // first runs inside the picker's event loop, clicks φ there and sets picked.
        QTimer::singleShot(0, [&] {
            QWidget* picker = QApplication::activeModalWidget();
            if (!picker || picker->objectName() != u"frmElla") return;
            picker->findChild<QPushButton*>(QStringLiteral("cmdElla_71"))->click();  // φ
            picked = true;
        });
        h.click(QStringLiteral("cmdElla"));
        QVERIFY(picked);
        QVERIFY(h.box(target)->text().contains(u'φ'));
    }

    void resetStoresDefaultsThenOpensTheDialog() {
        SettingsRecord settings = unusualSettings();
        FunctionTable functions;
        ScriptedMessageService messages;
        SettingsHooks hooks;
        hooks.surfaceSize = [] { return Surface; };
        bool storedBeforeOpening = false;
        QString shownDecimals;
        // The hook queues a check to run inside the dialog's own event loop, then opens the dialog
        // modally. Inside, the check loads the store to see that the defaults were already
        // written, reads txWei and cancels.
        hooks.showOptionsDialog = [&] {
            QTimer::singleShot(0, [&] {
                QWidget* dialog = QApplication::activeModalWidget();
                if (!dialog || dialog->objectName() != u"frmOptions") return;
                SettingsRecord stored;
                storedBeforeOpening = LoadSettings(stored, SettingsHooks(), true);
                shownDecimals = dialog->findChild<QLineEdit*>(QStringLiteral("txWei"))->text();
                dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
            });
            ShowOptionsDialogModal(settings, functions, Surface, {});
        };
        // ResetSettings must store the defaults before calling showOptionsDialog, so the dialog
        // shows Wei 2 and the record ends with it.
        ResetSettings(settings, hooks);
        QVERIFY(storedBeforeOpening);
        QCOMPARE(shownDecimals, QStringLiteral("2"));
        QCOMPARE(settings.Wei, 2);
        QCOMPARE(settings.ShowTipsAtStartup, 1);  // the reset keeps it
    }
};

QTEST_MAIN(OptionsDialogTest)
#include "options_dialog_test.moc"
