/*
 * Builds the "综合设置" dialog's five tabs and moves settings between a SettingsRecord and the
 * controls by object name. Form_Load and cmdDefault_Click fill the controls from EntriesShowing,
 * an OptionsEntries keyed by object name. entries() gathers every line edit, check box, colour
 * label and choice back into that shape for ReadOptionsEntries in cmdOK_Click. The four range
 * boxes are handled apart: they read and write m_view through rangeFields, and m_updating hides
 * the dialog's own writes from their textChanged handler. Editing a range recentres that axis, and
 * while the lock is ticked the other axis is refitted once editing finishes. Accepting renames
 * letters in the function table, stores and saves the settings, and calls the redraw callback.
 */
#include "dialogs/frm_options.h"

#include "core/messages.h"
#include "core/number_text.h"
#include "dialogs/colour_label.h"
#include "dialogs/controls.h"
#include "dialogs/frm_ella.h"
#include "dialogs/greek_target.h"
#include "dialogs/up_down_arrows.h"
#include "document/function_table.h"
#include "document/letter_change.h"
#include "render/options_entries.h"
#include "render/settings_letters.h"
#include "render/view.h"
#include "settings/setting_rules.h"
#include "settings/settings_io.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// A dependent box is enabled only while its parent is ticked.
struct Dependency {
    // Object names looked up with findChild. Every name here must exist as a QCheckBox in the
    // dialog by the time the constructor connects them.
    const char* parent;
    const char* child;
};
// One parent may govern several children, as chkShowAxesX does. applyDependencies walks the whole
// table each time.
constexpr Dependency dependencies[] = {
    {"chkShowAxesX", "chkShowScaleX"},         {"chkShowAxesX", "chkScalePiX"},
    {"chkShowAxesY", "chkShowScaleY"},         {"chkShowAxesY", "chkScalePiY"},
    {"chkShowPolarAxes", "chkShowPolarScale"}, {"chkShowFml", "chkFmlTrans"},
};

// The view fields the four range boxes show, in the order of RangeEnd.
constexpr double SettingsRecord::*rangeFields[] = {&SettingsRecord::XMin, &SettingsRecord::XMax,
                                                   &SettingsRecord::YMin, &SettingsRecord::YMax};

// The boxes that "恢复默认坐标" resets to the texts of a default SettingsRecord.
constexpr const char* tickBoxes[] = {"txAxesInitX", "txAxesInitY", "txAxesStepX", "txAxesStepY"};

constexpr double DefaultScale = 600;  // twips per unit of "恢复默认坐标"

// The longest text a range box is filled with: a sign, 15 digits and a 3-digit exponent.
const QString LongestRangeText = QStringLiteral("-8.88888888888888E+888");

// The width at which a line edit shows the whole text, frame and margins included.
int widthShowing(const QLineEdit* box, const QString& text) {
    // The option is taken from the box itself, so the style measures the frame with the box's own
    // font, state and frame width.
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    const QMargins margins = box->textMargins();
    // A line edit keeps 2 pixels of its own either side of the text, and 1 for the cursor.
    const int content =
        box->fontMetrics().horizontalAdvance(text) + margins.left() + margins.right() + 2 * 2 + 1;
    // sizeFromContents adds the style's frame to the content width. The height comes from the
    // box's size hint, since only the width is used.
    return box->style()
        ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(content, box->sizeHint().height()),
                           box)
        .width();
}

QLabel* captionFor(QWidget* parent, QWidget* buddy, const QString& text) {
    // The caption's name is "lbl" plus the buddy's name without its first two characters, so
    // "txGridWidth" gives "lblGridWidth" and "lbAxesClrX" gives "lblAxesClrX".
    const QByteArray name = "lbl" + buddy->objectName().mid(2).toLatin1();
    auto* label = MakeControl<QLabel>(parent, name.constData(), text);
    label->setBuddy(buddy);
    return label;
}

// Puts the box and an UpDownArrows control bounded by minimum and maximum into a row widget. That
// row takes the box's place in a form, and its stretch keeps both at the left.
QWidget* withArrows(QWidget* parent, QLineEdit* box, const char* name, int minimum, int maximum) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    box->setParent(row);
    layout->addWidget(box);
    layout->addWidget(new UpDownArrows(name, box, minimum, maximum, row));
    layout->addStretch();
    return row;
}

}  // namespace

// m_view starts from the settings and holds every range edit until OK. m_settings is assigned only
// in cmdOK_Click. m_width and m_height are the drawing surface's size in twips, used to fit the
// ranges.
frmOptions::frmOptions(SettingsRecord& settings, FunctionTable& functions, QSizeF surfaceTwips,
                       std::function<void()> redraw, QWidget* parent)
    : QDialog(parent),
      m_settings(settings),
      m_functions(functions),
      m_redraw(std::move(redraw)),
      m_width(surfaceTwips.width()),
      m_height(surfaceTwips.height()),
      m_view(settings) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QCoreApplication::translate("frmOptions", "综合设置"));
    m_greekTarget = new GreekLetterTarget(this);

    m_tabs = MakeControl<QTabWidget>(this, "tabOptions");
    m_tabs->addTab(buildCartesianTab(), QCoreApplication::translate("frmOptions", "直角坐标系"));
    m_tabs->addTab(buildPolarTab(), QCoreApplication::translate("frmOptions", "极坐标系"));
    m_tabs->addTab(buildScalesTab(), QCoreApplication::translate("frmOptions", "坐标标度及取值"));
    m_tabs->addTab(buildPrecisionTab(), QCoreApplication::translate("frmOptions", "画图精度"));
    m_tabs->addTab(buildMiscTab(), QCoreApplication::translate("frmOptions", "杂项"));

    auto* ella = MakeControl<QPushButton>(
        this, "cmdElla", QCoreApplication::translate("frmOptions", "加入希腊字母(&E)"));
    auto* ok =
        MakeControl<QPushButton>(this, "cmdOK", QCoreApplication::translate("frmOptions", "确定"));
    auto* cancel = MakeControl<QPushButton>(this, "cmdCancel",
                                            QCoreApplication::translate("frmOptions", "取消"));
    auto* defaults = MakeControl<QPushButton>(
        this, "cmdDefault", QCoreApplication::translate("frmOptions", "恢复默认设置"));
    // Only OK may become the default button, so Enter confirms the dialog even while one of these
    // buttons has focus.
    ella->setAutoDefault(false);
    defaults->setAutoDefault(false);
    cancel->setAutoDefault(false);
    ok->setDefault(true);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    buttons->addButton(defaults, QDialogButtonBox::ResetRole);
    connect(ok, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(defaults, &QPushButton::clicked, this, &frmOptions::cmdDefault_Click);
    // The letter picked in frmElla goes into whichever box the Greek letter target currently
    // names.
    connect(ella, &QPushButton::clicked, this,
            [this] { frmElla::Pick(m_greekTarget->target(), this); });

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ella);
    bottom->addStretch();
    bottom->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(bottom);

    // The letter y box is the picker's target until another letter or unit box has the focus.
    for (const char* name : {"txY", "txX", "txA", "txRho", "txTheta", "txUnitX", "txUnitY"})
        m_greekTarget->watch(findChild<QLineEdit*>(QLatin1StringView(name)));

    // Toggling any parent reruns the whole pass, so a child's enabled state always follows its
    // parent.
    for (const Dependency& d : dependencies)
        connect(findChild<QCheckBox*>(QLatin1StringView(d.parent)), &QCheckBox::toggled, this,
                &frmOptions::applyDependencies);
    // The mouse display choice drives the visibility of the angle frame in applyDependencies.
    connect(m_mouseShow, &QButtonGroup::idToggled, this, &frmOptions::applyDependencies);

    // Loading comes last because Form_Load finds controls by name. It also relies on the lock
    // box's toggled connection made in buildScalesTab.
    Form_Load();
}

QLineEdit* frmOptions::makeBox(QWidget* parent, const char* name, int maxLength) {
    auto* box = MakeControl<QLineEdit>(parent, name);
    // A positive maxLength both caps the text and narrows the box: 36 px for the one-character
    // letter boxes, 90 px otherwise. Zero means no cap and 120 px.
    if (maxLength > 0) {
        box->setMaxLength(maxLength);
        box->setMaximumWidth(maxLength == 1 ? 36 : 90);
    } else {
        box->setMaximumWidth(120);
    }
    return box;
}

QCheckBox* frmOptions::makeCheck(QWidget* parent, const char* name, const QString& caption) {
    return MakeControl<QCheckBox>(parent, name, caption);
}

ColourLabel* frmOptions::makeColour(QWidget* parent, const char* name) {
    auto* label = MakeControl<ColourLabel>(parent, name);
    label->setMaximumWidth(90);
    return label;
}

QButtonGroup* frmOptions::makeOptions(QWidget* parent, const char* name,
                                      const QStringList& captions) {
    // The group is owned by the dialog, as it is not a widget. Button i is named name_i, for
    // example "optMouseShow_1", and gets id i. checkedId and button(id) treat that id as the
    // stored choice.
    auto* group = new QButtonGroup(this);
    group->setObjectName(QString::fromLatin1(name));
    for (int i = 0; i < captions.size(); ++i) {
        const QByteArray buttonName = QByteArray(name) + '_' + QByteArray::number(i);
        group->addButton(MakeControl<QRadioButton>(parent, buttonName.constData(), captions[i]), i);
    }
    return group;
}

QWidget* frmOptions::buildCartesianTab() {
    auto* page = new QWidget;
    // One builder serves the X and Y frames, with every control named by the caller.
    auto axisFrame = [&](const char* frameName, const QString& title, const char* show,
                         const char* colour, const char* width, const char* arrows,
                         const char* showScale, const char* scaleColour, const char* pi) {
        auto* frame = MakeControl<QGroupBox>(page, frameName, title);
        auto* form = new QFormLayout(frame);
        form->addRow(
            makeCheck(frame, show, QCoreApplication::translate("frmOptions", "显示坐标轴")));
        ColourLabel* axes = makeColour(frame, colour);
        form->addRow(
            captionFor(frame, axes, QCoreApplication::translate("frmOptions", "坐标轴颜色")), axes);
        QLineEdit* widthBox = makeBox(frame, width);
        // makeBox left the width box at 90 px; 48 px is enough for the 1 to 5 range its arrows
        // allow.
        widthBox->setMaximumWidth(48);
        form->addRow(
            captionFor(frame, widthBox, QCoreApplication::translate("frmOptions", "坐标轴宽度")),
            withArrows(frame, widthBox, arrows, 1, 5));
        form->addRow(
            makeCheck(frame, showScale, QCoreApplication::translate("frmOptions", "显示数字刻度")));
        ColourLabel* scale = makeColour(frame, scaleColour);
        form->addRow(
            captionFor(frame, scale, QCoreApplication::translate("frmOptions", "数字刻度颜色")),
            scale);
        form->addRow(
            makeCheck(frame, pi, QCoreApplication::translate("frmOptions", "刻度以π为单位")));
        return frame;
    };

    auto* grid =
        MakeControl<QGroupBox>(page, "fraGrid", QCoreApplication::translate("frmOptions", "网格"));
    auto* gridForm = new QFormLayout(grid);
    gridForm->addRow(
        makeCheck(grid, "chkShowGrid", QCoreApplication::translate("frmOptions", "显示网格")));
    ColourLabel* gridColour = makeColour(grid, "lbGridClr");
    gridForm->addRow(
        captionFor(grid, gridColour, QCoreApplication::translate("frmOptions", "网格线颜色")),
        gridColour);
    QLineEdit* gridWidth = makeBox(grid, "txGridWidth");
    gridWidth->setMaximumWidth(48);
    gridForm->addRow(
        captionFor(grid, gridWidth, QCoreApplication::translate("frmOptions", "网格线宽度")),
        withArrows(grid, gridWidth, "udGridWidth", 1, 5));

    auto* letters = MakeControl<QGroupBox>(page, "fraLetters",
                                           QCoreApplication::translate("frmOptions", "字母"));
    auto* letterGrid = new QGridLayout(letters);
    // Letter boxes take one character. The A row passes no unit name, which leaves columns 2 and 3
    // of that row empty.
    auto letterRow = [&](int row, const char* letter, const QString& caption, const char* unit) {
        QLineEdit* box = makeBox(letters, letter, 1);
        letterGrid->addWidget(captionFor(letters, box, caption), row, 0);
        letterGrid->addWidget(box, row, 1);
        if (!unit) return;
        QLineEdit* unitBox = makeBox(letters, unit, int(UnitMaxLength));
        letterGrid->addWidget(
            captionFor(letters, unitBox, QCoreApplication::translate("frmOptions", "单位")), row,
            2);
        letterGrid->addWidget(unitBox, row, 3);
    };
    letterRow(0, "txX", QCoreApplication::translate("frmOptions", "坐标轴X"), "txUnitX");
    letterRow(1, "txY", QCoreApplication::translate("frmOptions", "坐标轴Y"), "txUnitY");
    letterRow(2, "txA", QCoreApplication::translate("frmOptions", "自定常量A"), nullptr);
    letterGrid->setColumnStretch(4, 1);

    auto* layout = new QGridLayout(page);
    layout->addWidget(axisFrame("fraAxesX", QCoreApplication::translate("frmOptions", "X坐标"),
                                "chkShowAxesX", "lbAxesClrX", "txAxesWidthX", "udAxesWidthX",
                                "chkShowScaleX", "lbScaleClrX", "chkScalePiX"),
                      0, 0);
    layout->addWidget(axisFrame("fraAxesY", QCoreApplication::translate("frmOptions", "Y坐标"),
                                "chkShowAxesY", "lbAxesClrY", "txAxesWidthY", "udAxesWidthY",
                                "chkShowScaleY", "lbScaleClrY", "chkScalePiY"),
                      0, 1);
    layout->addWidget(grid, 1, 0);
    layout->addWidget(letters, 1, 1);
    layout->setRowStretch(2, 1);
    return page;
}

QWidget* frmOptions::buildPolarTab() {
    auto* page = new QWidget;
    auto* axes = MakeControl<QGroupBox>(page, "fraPolarAxes",
                                        QCoreApplication::translate("frmOptions", "极坐标轴"));
    auto* axesForm = new QFormLayout(axes);
    axesForm->addRow(makeCheck(axes, "chkShowPolarAxes",
                               QCoreApplication::translate("frmOptions", "显示极坐标轴")));
    ColourLabel* axesColour = makeColour(axes, "lbPolarAxesClr");
    axesForm->addRow(
        captionFor(axes, axesColour, QCoreApplication::translate("frmOptions", "极坐标轴颜色")),
        axesColour);
    QLineEdit* interval = makeBox(axes, "txPolarAxesInterval");
    axesForm->addRow(
        captionFor(axes, interval,
                   QCoreApplication::translate("frmOptions", "极坐标轴间隔,以角度为单位:")),
        interval);
    axesForm->addRow(makeCheck(axes, "chkShowPolarScale",
                               QCoreApplication::translate("frmOptions", "显示数字刻度")));
    ColourLabel* scaleColour = makeColour(axes, "lbPolarScaleClr");
    axesForm->addRow(
        captionFor(axes, scaleColour, QCoreApplication::translate("frmOptions", "数字刻度颜色")),
        scaleColour);

    auto* grid = MakeControl<QGroupBox>(page, "fraPolarGrid",
                                        QCoreApplication::translate("frmOptions", "极坐标网格"));
    auto* gridForm = new QFormLayout(grid);
    gridForm->addRow(makeCheck(grid, "chkShowPolarGrid",
                               QCoreApplication::translate("frmOptions", "显示极坐标网格")));
    ColourLabel* gridColour = makeColour(grid, "lbPolarGridClr");
    gridForm->addRow(
        captionFor(grid, gridColour, QCoreApplication::translate("frmOptions", "极坐标网格颜色")),
        gridColour);

    auto* letters = MakeControl<QGroupBox>(page, "fraPolarLetters",
                                           QCoreApplication::translate("frmOptions", "字母"));
    auto* letterForm = new QFormLayout(letters);
    QLineEdit* rho = makeBox(letters, "txRho", 1);
    letterForm->addRow(
        captionFor(letters, rho, QCoreApplication::translate("frmOptions", "坐标轴ρ")), rho);
    QLineEdit* theta = makeBox(letters, "txTheta", 1);
    letterForm->addRow(
        captionFor(letters, theta, QCoreApplication::translate("frmOptions", "自变量θ")), theta);

    auto* layout = new QGridLayout(page);
    // The axes frame spans both rows, beside the grid and letter frames stacked on its right.
    layout->addWidget(axes, 0, 0, 2, 1);
    layout->addWidget(grid, 0, 1);
    layout->addWidget(letters, 1, 1);
    layout->setRowStretch(2, 1);
    return page;
}

QWidget* frmOptions::buildScalesTab() {
    auto* page = new QWidget;
    auto* ranges = MakeControl<QGroupBox>(page, "fraRanges",
                                          QCoreApplication::translate("frmOptions", "直角坐标系"));
    auto* rangeGrid = new QGridLayout(ranges);
    auto* lock =
        makeCheck(ranges, "chkLockSize", QCoreApplication::translate("frmOptions", "锁定纵横比"));
    rangeGrid->addWidget(lock, 0, 0, 1, 4);
    const char* boxNames[] = {"txXMin", "txXMax", "txYMin", "txYMax"};
    const char* labelNames[] = {"lbXMin", "lbXMax", "lbYMin", "lbYMax"};
    // The loop uses the RangeEnd values directly as indices into the name arrays and m_rangeBoxes.
    for (int end = XMin; end <= YMax; ++end) {
        m_rangeBoxes[end] = makeBox(ranges, boxNames[end]);
        // The maximum width set by makeBox is lifted, and the minimum fits LongestRangeText so the
        // longest range text shows whole.
        m_rangeBoxes[end]->setMaximumWidth(QWIDGETSIZE_MAX);
        m_rangeBoxes[end]->setMinimumWidth(widthShowing(m_rangeBoxes[end], LongestRangeText));
        auto* label = MakeControl<QLabel>(ranges, labelNames[end]);
        label->setBuddy(m_rangeBoxes[end]);
        // XMin (0) goes to row 1, column 0; XMax (1) to row 1, column 2; YMin (2) to row 2, column
        // 0; YMax (3) to row 2, column 2. Each label sits just left of its box.
        const int row = 1 + end / 2, column = (end % 2) * 2;
        rangeGrid->addWidget(label, row, column);
        rangeGrid->addWidget(m_rangeBoxes[end], row, column + 1);
        // textChanged also fires on programmatic setText, so rangeChanged must check m_updating.
        // editingFinished fires on Enter or loss of focus and triggers the lock fit.
        connect(m_rangeBoxes[end], &QLineEdit::textChanged, this,
                [this, end] { rangeChanged(RangeEnd(end)); });
        connect(m_rangeBoxes[end], &QLineEdit::editingFinished, this,
                &frmOptions::followEditedRange);
    }
    rangeGrid->setColumnStretch(4, 1);
    connect(lock, &QCheckBox::toggled, this, &frmOptions::chkLockSize_Click);

    auto* ticks = MakeControl<QGroupBox>(page, "fraTicks",
                                         QCoreApplication::translate("frmOptions", "坐标标度"));
    auto* tickGrid = new QGridLayout(ticks);
    auto tickBox = [&](const char* name, const QString& caption, int row, int column) {
        QLineEdit* box = makeBox(ticks, name);
        tickGrid->addWidget(captionFor(ticks, box, caption), row, column);
        tickGrid->addWidget(box, row, column + 1);
    };
    tickBox("txAxesInitX", QCoreApplication::translate("frmOptions", "X基础标度"), 0, 0);
    tickBox("txAxesStepX", QCoreApplication::translate("frmOptions", "X标度倍率"), 0, 2);
    tickBox("txAxesInitY", QCoreApplication::translate("frmOptions", "Y基础标度"), 1, 0);
    tickBox("txAxesStepY", QCoreApplication::translate("frmOptions", "Y标度倍率"), 1, 2);
    auto* restore = MakeControl<QPushButton>(
        ticks, "cmRestoreAxes", QCoreApplication::translate("frmOptions", "恢复默认坐标"));
    restore->setAutoDefault(false);
    tickGrid->addWidget(restore, 2, 0, 1, 2, Qt::AlignLeft);
    tickGrid->setColumnStretch(4, 1);
    connect(restore, &QPushButton::clicked, this, &frmOptions::cmRestoreAxes_Click);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(ranges);
    layout->addWidget(ticks);
    layout->addStretch();
    return page;
}

QWidget* frmOptions::buildPrecisionTab() {
    auto* page = new QWidget;
    auto* step = MakeControl<QGroupBox>(page, "fraFuncPrec",
                                        QCoreApplication::translate("frmOptions", "画图精度"));
    auto* stepForm = new QFormLayout(step);
    QLineEdit* stepBox = makeBox(step, "txFuncPrec");
    stepForm->addRow(
        captionFor(step, stepBox, QCoreApplication::translate("frmOptions", "画图精度(px):")),
        stepBox);

    auto sampling = [&](const char* frameName, const QString& title, const char* groupName,
                        const QStringList& captions, QButtonGroup*& group, const char* box,
                        const QString& boxCaption, const char* arrows, int minimum) {
        auto* frame = MakeControl<QGroupBox>(page, frameName, title);
        auto* column = new QVBoxLayout(frame);
        group = makeOptions(frame, groupName, captions);
        for (QAbstractButton* button : group->buttons())
            column->addWidget(button);
        auto* row = new QHBoxLayout;
        QLineEdit* precision = makeBox(frame, box);
        precision->setMaximumWidth(48);
        row->addWidget(captionFor(frame, precision, boxCaption));
        row->addWidget(withArrows(frame, precision, arrows, minimum, 9));
        row->addStretch();
        column->addLayout(row);
        return frame;
    };
    QWidget* param =
        sampling("fraParamPrec", QCoreApplication::translate("frmOptions", "参数方程画图精度"),
                 "OptParamPrec",
                 {QCoreApplication::translate("frmOptions", "广泛地取参数"),
                  QCoreApplication::translate("frmOptions", "按照参数范围"),
                  QCoreApplication::translate("frmOptions", "按照自变量范围")},
                 m_paramPrec, "txParamPrec",
                 QCoreApplication::translate("frmOptions", "精度(0最大,9最小):"), "udParamPrec", 0);
    QWidget* polar =
        sampling("fraPolarPrec", QCoreApplication::translate("frmOptions", "极坐标函数画图精度"),
                 "OptPolarPrec",
                 {QCoreApplication::translate("frmOptions", "按照取值范围"),
                  QCoreApplication::translate("frmOptions", "按照角度"),
                  QCoreApplication::translate("frmOptions", "按照自变量范围")},
                 m_polarPrec, "txPolarPrec",
                 QCoreApplication::translate("frmOptions", "精度(1最小,9最大):"), "udPolarPrec", 1);

    auto* layout = new QGridLayout(page);
    layout->addWidget(step, 0, 0, 1, 2);
    layout->addWidget(param, 1, 0);
    layout->addWidget(polar, 1, 1);
    layout->setRowStretch(2, 1);
    return page;
}

QWidget* frmOptions::buildMiscTab() {
    auto* page = new QWidget;
    auto* picture = MakeControl<QGroupBox>(page, "fraPicture",
                                           QCoreApplication::translate("frmOptions", "图像"));
    auto* pictureForm = new QFormLayout(picture);
    pictureForm->addRow(makeCheck(picture, "chkShowFml",
                                  QCoreApplication::translate("frmOptions", "在图像上标注表达式")));
    pictureForm->addRow(makeCheck(picture, "chkFmlTrans",
                                  QCoreApplication::translate("frmOptions", "表达式文字背景透明")));
    ColourLabel* background = makeColour(picture, "lbBackClr");
    pictureForm->addRow(captionFor(picture, background,
                                   QCoreApplication::translate("frmOptions", "图像主窗口背景颜色")),
                        background);
    pictureForm->addRow(
        makeCheck(picture, "chkDemoDraw",
                  QCoreApplication::translate("frmOptions", "演示性画图(很慢,不推荐)")));

    auto* other =
        MakeControl<QGroupBox>(page, "fraOther", QCoreApplication::translate("frmOptions", "其他"));
    auto* otherColumn = new QVBoxLayout(other);
    otherColumn->addWidget(makeCheck(other, "chkMouseDrag",
                                     QCoreApplication::translate("frmOptions", "鼠标拖动图像")));
    otherColumn->addWidget(
        makeCheck(other, "chkDontCheckFileAssoc",
                  QCoreApplication::translate("frmOptions", "启动时不检查文件关联")));
    // Id 0 means Cartesian and id 1 polar; only id 1 shows the angle frame below.
    m_mouseShow = makeOptions(other, "optMouseShow",
                              {QCoreApplication::translate("frmOptions", "显示的是直角坐标"),
                               QCoreApplication::translate("frmOptions", "显示的是极坐标")});
    for (QAbstractButton* button : m_mouseShow->buttons())
        otherColumn->addWidget(button);
    m_mousePolarFrame = MakeControl<QGroupBox>(other, "fraMousePolar",
                                               QCoreApplication::translate("frmOptions", "角度"));
    auto* angleColumn = new QVBoxLayout(m_mousePolarFrame);
    m_mousePolar = makeOptions(m_mousePolarFrame, "optMousePolar",
                               {QCoreApplication::translate("frmOptions", "以nπ的形式表示角度"),
                                QCoreApplication::translate("frmOptions", "直接用数字表示角度")});
    for (QAbstractButton* button : m_mousePolar->buttons())
        angleColumn->addWidget(button);
    otherColumn->addWidget(m_mousePolarFrame);
    auto* decimals = new QHBoxLayout;
    QLineEdit* wei = makeBox(other, "txWei", 1);
    decimals->addWidget(
        captionFor(other, wei, QCoreApplication::translate("frmOptions", "显示鼠标坐标小数位数:")));
    decimals->addWidget(wei);
    decimals->addStretch();
    otherColumn->addLayout(decimals);
    m_language = MakeControl<QComboBox>(other, "cboLanguage");
    // Index 0 is Chinese and 1 English; the index is stored under the combo's object name.
    m_language->addItems(
        {QCoreApplication::translate("frmOptions", "中文"), QStringLiteral("English")});
    auto* languageCaption = MakeControl<QLabel>(
        other, "lblLanguage", QCoreApplication::translate("frmOptions", "界面语言"));
    languageCaption->setBuddy(m_language);
    otherColumn->addWidget(languageCaption);
    otherColumn->addWidget(m_language);
    auto* languageNote = MakeControl<QLabel>(
        other, "lblLanguageNote", QCoreApplication::translate("frmOptions", "(下次启动时生效)"));
    languageNote->setWordWrap(true);
    otherColumn->addWidget(languageNote);
    otherColumn->addStretch();

    auto* layout = new QGridLayout(page);
    layout->addWidget(picture, 0, 0);
    layout->addWidget(other, 0, 1, 2, 1);
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    return page;
}

void frmOptions::Form_Load() {
    const SettingsRecord& s = m_settings;
    // The range captions use the current letters: with LetterX "x" the first reads "x最小值".
    findChild<QLabel*>(QStringLiteral("lbXMin"))
        ->setText(s.LetterX + QCoreApplication::translate("frmOptions", "最小值"));
    findChild<QLabel*>(QStringLiteral("lbXMax"))
        ->setText(s.LetterX + QCoreApplication::translate("frmOptions", "最大值"));
    findChild<QLabel*>(QStringLiteral("lbYMin"))
        ->setText(s.LetterY + QCoreApplication::translate("frmOptions", "最小值"));
    findChild<QLabel*>(QStringLiteral("lbYMax"))
        ->setText(s.LetterY + QCoreApplication::translate("frmOptions", "最大值"));
    // The range boxes are written from m_view rather than from the entries, which is why
    // fillControls skips them.
    writeRangeBoxes({XMin, XMax, YMin, YMax});
    fillControls(EntriesShowing(s), true);
    // The lock box starts clear, so a stored lock fits the y range to the x range once.
    findChild<QCheckBox*>(QStringLiteral("chkLockSize"))->setChecked(s.LockSize != 0);
    // The setChecked calls above emit toggled only when a state changes, so the pass is run here
    // as well. This also sets the angle frame's visibility at the start.
    applyDependencies();
}

// Every name in entries must name a control of the matching type in this dialog, or findChild
// returns null.
void frmOptions::fillControls(const OptionsEntries& entries, bool withMouseAngle) {
    for (auto [name, text] : entries.texts.asKeyValueRange()) {
        auto* box = findChild<QLineEdit*>(name);
        // A nonzero count means the box is one of the four range boxes, which stay as m_view shows
        // them.
        if (!std::count(m_rangeBoxes.begin(), m_rangeBoxes.end(), box)) box->setText(text);
    }
    // The lock box is set on its own, after the ranges, since ticking it fits them.
    for (auto [name, checked] : entries.checks.asKeyValueRange())
        if (name != u"chkLockSize") findChild<QCheckBox*>(name)->setChecked(checked);
    for (auto [name, colour] : entries.colours.asKeyValueRange())
        findChild<ColourLabel*>(name)->setColour(colour);
    for (QButtonGroup* group : {m_paramPrec, m_polarPrec, m_mouseShow, m_mousePolar}) {
        // cmdDefault_Click passes false, which leaves the mouse angle choice as it is.
        if (group == m_mousePolar && !withMouseAngle) continue;
        // A missing choice gives -1, for which button returns null, so the group keeps its current
        // choice.
        if (QAbstractButton* button = group->button(entries.choices.value(group->objectName(), -1)))
            button->setChecked(true);
    }
    // A missing language gives index -1, which leaves the combo with no selection.
    m_language->setCurrentIndex(entries.choices.value(m_language->objectName(), -1));
}

OptionsEntries frmOptions::entries() const {
    OptionsEntries entries;
    // Every child of each type is gathered, including the range boxes and the lock box, so
    // ReadOptionsEntries sees the whole dialog.
    for (const QLineEdit* box : findChildren<QLineEdit*>())
        entries.texts.insert(box->objectName(), box->text());
    for (const QCheckBox* box : findChildren<QCheckBox*>())
        entries.checks.insert(box->objectName(), box->isChecked());
    for (const ColourLabel* label : findChildren<ColourLabel*>())
        entries.colours.insert(label->objectName(), label->colour());
    for (const QButtonGroup* group : {m_paramPrec, m_polarPrec, m_mouseShow, m_mousePolar})
        entries.choices.insert(group->objectName(), group->checkedId());
    entries.choices.insert(m_language->objectName(), m_language->currentIndex());
    // The object name of the range box last edited on each axis.
    entries.lastEditedX = m_rangeBoxes[m_lastEdited[AxisX]]->objectName();
    entries.lastEditedY = m_rangeBoxes[m_lastEdited[AxisY]]->objectName();
    return entries;
}

void frmOptions::applyDependencies() {
    for (const Dependency& d : dependencies) {
        findChild<QCheckBox*>(QLatin1StringView(d.child))
            ->setEnabled(findChild<QCheckBox*>(QLatin1StringView(d.parent))->isChecked());
    }
    m_mousePolarFrame->setVisible(m_mouseShow->checkedId() == 1);
}

void frmOptions::writeRangeBoxes(std::initializer_list<RangeEnd> ends) {
    const bool wasUpdating = m_updating;
    // The old flag is saved and restored rather than cleared, so a call made while it is already
    // set keeps it set. While it is set, rangeChanged ignores these writes and m_view is not
    // reread from the written text.
    m_updating = true;
    for (RangeEnd end : ends)
        m_rangeBoxes[end]->setText(NumberText(m_view.*rangeFields[end]));
    m_updating = wasUpdating;
}

void frmOptions::rangeChanged(RangeEnd end) {
    if (m_updating) return;
    // LeadingNumber reads the number at the start of the text; that value is stored even if the
    // range it gives is reversed.
    m_view.*rangeFields[end] = LeadingNumber(m_rangeBoxes[end]->text());
    // The working range follows the boxes whether or not the lock is on, so that ticking
    // the lock later fits the range the user sees, about its centre.
    const Axis axis = end == XMin || end == XMax ? AxisX : AxisY;
    const double low = axis == AxisX ? m_view.XMin : m_view.YMin;
    const double high = axis == AxisX ? m_view.XMax : m_view.YMax;
    // Halving before adding keeps two ends near the double's limit from overflowing; 1e308 + 1e308
    // is infinite, but the two halves sum to 1e308. With XMin -5 and XMax 10 the centre becomes
    // 2.5. A reversed or non-finite range keeps the previous centre.
    const double centre = low / 2 + high / 2;
    if (low < high && std::isfinite(centre))
        (axis == AxisX ? m_view.CentreX : m_view.CentreY) = centre;
    // Marks a fit as pending for followEditedRange.
    m_editedAxis = axis;
    m_lastEdited[axis] = end;
}

void frmOptions::followEditedRange() {
    // The pending mark is cleared before fitting, so a second editingFinished with no new edit
    // does nothing. The other axis is fitted only while locked.
    if (!m_editedAxis) return;
    const Axis axis = *m_editedAxis;
    m_editedAxis.reset();
    if (m_lock) fitOtherAxis(axis);
}

void frmOptions::fitOtherAxis(Axis given) {
    // When FitOtherAxis reports false, the boxes are left untouched. Otherwise only the other
    // axis's boxes are rewritten from m_view.
    if (!FitOtherAxis(m_view, given == AxisX ? ViewAxis::X : ViewAxis::Y, m_width, m_height))
        return;
    if (given == AxisX)
        writeRangeBoxes({YMin, YMax});
    else
        writeRangeBoxes({XMin, XMax});
}

void frmOptions::chkLockSize_Click(bool checked) {
    m_lock = checked;
    // Ticking always fits the Y range to the X range; unticking changes no range.
    if (m_lock) fitOtherAxis(AxisX);
}

void frmOptions::cmRestoreAxes_Click() {
    m_view.CentreX = 0;
    m_view.CentreY = 0;
    // 600 twips per unit on both axes. SetViewRectangle recomputes the four ends from the centre,
    // scale and surface size.
    m_view.GridSize = DefaultScale;
    m_view.GridSizeY = DefaultScale;
    SetViewRectangle(m_view, m_width, m_height);
    // Dropping the pending edit stops a later editingFinished from refitting the restored ranges.
    m_editedAxis.reset();
    writeRangeBoxes({XMin, XMax, YMin, YMax});
    const OptionsEntries defaults = EntriesShowing(SettingsRecord());
    // Only the four tick boxes are reset; every other control keeps what it shows.
    for (const char* name : tickBoxes) {
        const QString box = QLatin1StringView(name);
        findChild<QLineEdit*>(box)->setText(defaults.texts.value(box));
    }
}

void frmOptions::cmdDefault_Click() {
    const SettingsRecord defaults;  // a new record holds every default
    // Controls take the default record's values except the mouse angle choice. The ranges and tick
    // boxes come from cmRestoreAxes_Click.
    fillControls(EntriesShowing(defaults), false);
    cmRestoreAxes_Click();
    // The lock is set after the ranges are restored, so ticking it fits the restored ranges.
    findChild<QCheckBox*>(QStringLiteral("chkLockSize"))->setChecked(defaults.LockSize != 0);
    applyDependencies();
}

void frmOptions::refuse(QWidget* control) {
    ShowMessage(QCoreApplication::translate("frmOptions", "输入有误"));
    // The tab holding the refused control is brought forward before the focus moves, since a
    // control on a hidden tab cannot take the focus.
    for (int i = 0; i < m_tabs->count(); ++i)
        if (m_tabs->widget(i)->isAncestorOf(control)) m_tabs->setCurrentIndex(i);
    control->setFocus();
    if (auto* box = qobject_cast<QLineEdit*>(control)) box->selectAll();
}

void frmOptions::cmdOK_Click() {
    // A range still being typed has had no editingFinished yet. This fits it now, so entries()
    // reads the fitted boxes.
    followEditedRange();
    const OptionsReading reading =
        ReadOptionsEntries(entries(), m_settings, m_functions, QSizeF(m_width, m_height), [] {
            // ReadOptionsEntries calls this to confirm a high precision; only an OK answer lets
            // reading go on.
            return ShowMessage(
                       QCoreApplication::translate(
                           "frmOptions",
                           "您选择的画图精度过高,这可能使程序响应时间变长,仍要继续请按确定"),
                       MessageFlags::OkCancel | MessageFlags::IconExclamation) == MessageAnswer::Ok;
        });
    if (const auto* refused = std::get_if<EntriesRefused>(&reading)) {
        refuse(findChild<QWidget*>(refused->control));
        return;
    }
    const auto* next = std::get_if<SettingsRecord>(&reading);
    // With neither a refusal nor a record, nothing is stored and the dialog stays open.
    if (!next) return;
    // Letters are renamed before m_settings is replaced, because LettersOf(m_settings) must still
    // give the old letters.
    RenameDisplayLetters(m_functions, LettersOf(m_settings), LettersOf(*next));
    m_settings = *next;
    SaveSettings(m_settings);
    if (m_redraw) m_redraw();
    accept();
}

void ShowOptionsDialogModal(SettingsRecord& settings, FunctionTable& functions, QSizeF surfaceTwips,
                            std::function<void()> redraw, QWidget* parent) {
    frmOptions dialog(settings, functions, surfaceTwips, std::move(redraw), parent);
    // The result of exec is not needed: cmdOK_Click has already stored, saved and redrawn
    // everything before it accepts.
    dialog.exec();
}
