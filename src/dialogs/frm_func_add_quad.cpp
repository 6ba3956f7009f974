/*
 * Runs the conic dialog, whose five tabs are each described by a ConicForm in m_forms. A ConicForm
 * lists its boxes with the Code field each fills, its direction group and check boxes, and the
 * functions that build the code or convert it. read evaluates a form's boxes into FormValues.
 * cmdAdd_Click applies the form's refusal rule, builds the code and writes a claimed table slot.
 * The per-tab buttons fill the general form's boxes, and cmdConv fills a special form's, both
 * through writeBox by object name. m_forms is indexed by tab position and is filled by
 * writeLetters, which must therefore run before the connections and load.
 */
#include "dialogs/frm_func_add_quad.h"

#include "core/messages.h"
#include "core/program_error.h"
#include "dialogs/colour_label.h"
#include "dialogs/controls.h"
#include "document/curve_description.h"
#include "expr/text_box.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Shared caption for boxes refused in cmdAdd_Click.
QString InputError() {
    return QCoreApplication::translate("frmFuncAddQuad", "输入有误!");
}

QHBoxLayout* row(std::initializer_list<QWidget*> widgets) {
    // Widgets are placed left to right; the trailing stretch packs them left at their own width.
    auto* layout = new QHBoxLayout;
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    layout->addStretch();
    return layout;
}

QLabel* text(QWidget* parent, const QString& caption) {
    return new QLabel(caption, parent);
}

// "将图像平移至(" h "," k ")".
QHBoxLayout* translationRow(QWidget* page, QLineEdit* h, QLineEdit* k) {
    return row({text(page, QCoreApplication::translate("frmFuncAddQuad", "将图像平移至(")), h,
                text(page, QStringLiteral(",")), k, text(page, QStringLiteral(")"))});
}

// The "选择方向" group of the hyperbola ('H') and parabola ('P') tabs: choice 1 along x
// (opt<kind>_1), 2 along y (opt<kind>_2). Create the equation boxes in it, then lay it out
// with layOutDirections.
QGroupBox* directionGroup(QWidget* page, char kind, const QString& curve, QButtonGroup*& choice) {
    // The kind letter goes into the object names, so 'H' gives fraHDirection, optH_1 and optH_2.
    // Radio ids 1 and 2 are the values direction() returns and load reads back.
    const QByteArray prefix = QByteArray(1, kind);
    auto* direction =
        MakeControl<QGroupBox>(page, QByteArray("fra" + prefix + "Direction").constData(),
                               QCoreApplication::translate("frmFuncAddQuad", "选择方向"));
    // Assigned through the reference so that optH or optP exists before the caller lays out the
    // group.
    choice = new QButtonGroup(page);
    for (int id : {1, 2}) {
        const QByteArray name = "opt" + prefix + '_' + QByteArray::number(id);
        choice->addButton(MakeControl<QRadioButton>(direction, name.constData(),
                                                    QString(curve + (id == 1 ? u'X' : u'Y'))),
                          id);
    }
    return direction;
}

// Each choice of a direction group before its equation.
void layOutDirections(QGroupBox* direction, const QButtonGroup* choice, QLayout* alongX,
                      QLayout* alongY) {
    // Row 0 is direction 1 and row 1 is direction 2, each with its radio button before its
    // equation.
    auto* grid = new QGridLayout(direction);
    grid->addWidget(choice->button(1), 0, 0);
    grid->addLayout(alongX, 0, 1);
    grid->addWidget(choice->button(2), 1, 0);
    grid->addLayout(alongY, 1, 1);
}

QLineEdit* numberBox(QWidget* parent, const char* name) {
    // Every number box starts with the text 0.
    auto* box = MakeControl<QLineEdit>(parent, name, QStringLiteral("0"));
    box->setMaximumWidth(90);
    return box;
}

QLabel* equationLabel(QWidget* parent, const char* name) {
    return MakeControl<QLabel>(parent, name);
}

QCheckBox* directrixBox(QWidget* page, const char* name) {
    return MakeControl<QCheckBox>(page, name,
                                  QCoreApplication::translate("frmFuncAddQuad", "显示准线"));
}

QPushButton* toGeneralButton(QWidget* page, const char* name) {
    return MakeControl<QPushButton>(page, name,
                                    QCoreApplication::translate("frmFuncAddQuad", "转换成一般式"));
}

// The foot of every tab: its check boxes in a row, and its conversion button at the bottom.
void closeTab(QVBoxLayout* layout, std::initializer_list<QWidget*> checks, QPushButton* convert) {
    // The circle tab passes no checks, so it gets no empty row.
    if (checks.size() != 0) layout->addLayout(row(checks));
    layout->addStretch();
    layout->addLayout(row({convert}));
}

int flag(const QCheckBox* box) {
    // A form without the check box (null) reads as 0, so cmdAdd_Click stores 0 for it.
    return box && box->isChecked() ? 1 : 0;
}

}  // namespace

frmFuncAddQuad::frmFuncAddQuad(const entry::EntryContext& context, QWidget* parent)
    : QDialog(parent), m_context(context) {
    setObjectName(QStringLiteral("frmFuncAddQuad"));
    // The addTab order must match the conic::*Tab indices, because m_forms is looked up by
    // SSTab->currentIndex().
    SSTab = MakeControl<QTabWidget>(this, "SSTab");
    SSTab->addTab(buildCircleTab(), QCoreApplication::translate("frmFuncAddQuad", "圆"));
    SSTab->addTab(buildEllipseTab(), QCoreApplication::translate("frmFuncAddQuad", "椭圆"));
    SSTab->addTab(buildHyperbolaTab(), QCoreApplication::translate("frmFuncAddQuad", "双曲线"));
    SSTab->addTab(buildParabolaTab(), QCoreApplication::translate("frmFuncAddQuad", "抛物线"));
    SSTab->addTab(buildGeneralTab(), QCoreApplication::translate("frmFuncAddQuad", "一般式"));

    auto* related = MakeControl<QGroupBox>(this, "fraRelated",
                                           QCoreApplication::translate("frmFuncAddQuad", "相关"));
    chkHide = MakeControl<QCheckBox>(related, "chkHide",
                                     QCoreApplication::translate("frmFuncAddQuad", "暂时隐藏"));
    txWidth = new entry::WidthBox(related, "txWidth", "udWidth");
    lbColour = MakeControl<ColourLabel>(related, "lbColour");
    auto* relatedRow = new QHBoxLayout(related);
    relatedRow->addWidget(chkHide);
    relatedRow->addSpacing(12);
    relatedRow->addWidget(text(related, QCoreApplication::translate("frmFuncAddQuad", "线条宽度")));
    relatedRow->addWidget(txWidth);
    relatedRow->addWidget(text(related, QCoreApplication::translate("frmFuncAddQuad", "线条颜色")));
    relatedRow->addWidget(lbColour);
    relatedRow->addStretch();

    cmdAdd = MakeControl<QPushButton>(this, "cmdAdd",
                                      QCoreApplication::translate("frmFuncAddQuad", "添加"));
    cmdCancel = MakeControl<QPushButton>(this, "cmdCancel",
                                         QCoreApplication::translate("frmFuncAddQuad", "取消"));
    cmdAdd->setDefault(true);

    auto* lower = new QHBoxLayout;
    lower->addWidget(related, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdCancel);
    lower->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab);
    layout->addLayout(lower);

    // Also fills m_forms, including each form's convert button, which the loop below reads; this
    // call must come first.
    writeLetters();
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Each lambda keeps a reference to its m_forms entry, so that entry must stay in place for the
    // dialog's life. The general form has no convert button and is skipped.
    for (const ConicForm& form : m_forms)
        if (form.convert)
            connect(form.convert, &QPushButton::clicked, this,
                    [this, &form] { convertToGeneral(form); });
    // cmdConv converts from the general form to a special form and has its own handler.
    connect(cmdConv, &QPushButton::clicked, this, [this] { cmdConv_Click(); });
    // load may switch the current tab, so the focus target is chosen after it.
    load();
    // Each form's first box, where the user starts typing.
    const ConicForm& shown = m_forms.at(SSTab->currentIndex());
    boxAt(shown, 0)->setFocus();
}

QWidget* frmFuncAddQuad::buildCircleTab() {
    auto* page = new QWidget;
    txCA = numberBox(page, "txCA");
    txCB = numberBox(page, "txCB");
    txCR = numberBox(page, "txCR");
    lbCX = equationLabel(page, "lbCX");
    lbCY = equationLabel(page, "lbCY");
    cmdConvC = toGeneralButton(page, "cmdConvC");
    auto* layout = new QVBoxLayout(page);
    // With letters x and y the row reads (x-a)^2+(y-b)^2=r^2, where writeLetters fills the letter
    // labels.
    layout->addLayout(row({lbCX, txCA, lbCY, txCB, text(page, QStringLiteral(")^2=")), txCR,
                           text(page, QStringLiteral("^2"))}));
    closeTab(layout, {}, cmdConvC);
    return page;
}

QWidget* frmFuncAddQuad::buildEllipseTab() {
    auto* page = new QWidget;
    txEA = numberBox(page, "txEA");
    txEB = numberBox(page, "txEB");
    txEX = numberBox(page, "txEX");
    txEY = numberBox(page, "txEY");
    lbEX = equationLabel(page, "lbEX");
    lbEY = equationLabel(page, "lbEY");
    chkEDirec = directrixBox(page, "chkEDirec");
    cmdConvE = toGeneralButton(page, "cmdConvE");
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(row({lbEX, txEA, lbEY, txEB, text(page, QStringLiteral("^2=1"))}));
    layout->addLayout(translationRow(page, txEX, txEY));
    closeTab(layout, {chkEDirec}, cmdConvE);
    return page;
}

QWidget* frmFuncAddQuad::buildHyperbolaTab() {
    auto* page = new QWidget;
    QGroupBox* direction =
        directionGroup(page, 'H', QCoreApplication::translate("frmFuncAddQuad", "双曲线"), optH);
    // The equation boxes are children of the direction group, so each sits in the group's grid
    // beside its radio button.
    txHXA = numberBox(direction, "txHXA");
    txHXB = numberBox(direction, "txHXB");
    txHYA = numberBox(direction, "txHYA");
    txHYB = numberBox(direction, "txHYB");
    lbHXX = equationLabel(direction, "lbHXX");
    lbHXY = equationLabel(direction, "lbHXY");
    lbHYY = equationLabel(direction, "lbHYY");
    lbHYX = equationLabel(direction, "lbHYX");
    // Direction 1 reads x^2/a^2-y^2/b^2=1 with txHXA and txHXB; direction 2 reads
    // y^2/a^2-x^2/b^2=1 with txHYA and txHYB.
    layOutDirections(direction, optH,
                     row({lbHXX, txHXA, lbHXY, txHXB, text(direction, QStringLiteral("^2=1"))}),
                     row({lbHYY, txHYA, lbHYX, txHYB, text(direction, QStringLiteral("^2=1"))}));
    txHX = numberBox(page, "txHX");
    txHY = numberBox(page, "txHY");
    chkHAsymp = MakeControl<QCheckBox>(page, "chkHAsymp",
                                       QCoreApplication::translate("frmFuncAddQuad", "显示渐近线"));
    chkHDirec = directrixBox(page, "chkHDirec");
    cmdConvH = toGeneralButton(page, "cmdConvH");
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(direction);
    layout->addLayout(translationRow(page, txHX, txHY));
    closeTab(layout, {chkHAsymp, chkHDirec}, cmdConvH);
    return page;
}

QWidget* frmFuncAddQuad::buildParabolaTab() {
    auto* page = new QWidget;
    QGroupBox* direction =
        directionGroup(page, 'P', QCoreApplication::translate("frmFuncAddQuad", "抛物线"), optP);
    txPXP = numberBox(direction, "txPXP");
    txPYP = numberBox(direction, "txPYP");
    lbPXY = equationLabel(direction, "lbPXY");
    lbPXX = equationLabel(direction, "lbPXX");
    lbPYX = equationLabel(direction, "lbPYX");
    lbPYY = equationLabel(direction, "lbPYY");
    // Direction 1 reads y^2=2px with txPXP; direction 2 reads x^2=2py with txPYP.
    layOutDirections(direction, optP, row({lbPXY, txPXP, lbPXX}), row({lbPYX, txPYP, lbPYY}));
    txPX = numberBox(page, "txPX");
    txPY = numberBox(page, "txPY");
    chkPDirec = directrixBox(page, "chkPDirec");
    cmdConvP = toGeneralButton(page, "cmdConvP");
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(direction);
    layout->addLayout(translationRow(page, txPX, txPY));
    closeTab(layout, {chkPDirec}, cmdConvP);
    return page;
}

QWidget* frmFuncAddQuad::buildGeneralTab() {
    auto* page = new QWidget;
    txA = numberBox(page, "txA");
    txB = numberBox(page, "txB");
    txC = numberBox(page, "txC");
    txD = numberBox(page, "txD");
    txE = numberBox(page, "txE");
    txF = numberBox(page, "txF");
    for (QLineEdit* box : {txA, txB, txC, txD, txE, txF})
        box->setMaximumWidth(60);
    lbA = equationLabel(page, "lbA");
    lbB = equationLabel(page, "lbB");
    lbC = equationLabel(page, "lbC");
    lbD = equationLabel(page, "lbD");
    lbE = equationLabel(page, "lbE");
    chkShowAsymp = MakeControl<QCheckBox>(
        page, "chkShowAsymp", QCoreApplication::translate("frmFuncAddQuad", "显示双曲线的渐近线"));
    chkShowDirec = directrixBox(page, "chkShowDirec");
    // Unlike the other tabs' buttons, this one is not stored in its ConicForm; it is connected
    // separately.
    cmdConv = MakeControl<QPushButton>(
        page, "cmdConv", QCoreApplication::translate("frmFuncAddQuad", "转换成标准式"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(text(
        page, QCoreApplication::translate("frmFuncAddQuad", "圆锥曲线(二次项全填0可画直线):")));
    layout->addLayout(row(
        {txA, lbA, txB, lbB, txC, lbC, txD, lbD, txE, lbE, txF, text(page, QStringLiteral("=0"))}));
    closeTab(layout, {chkShowAsymp, chkShowDirec}, cmdConv);
    return page;
}

void frmFuncAddQuad::writeLetters() {
    // The label texts and the form captions both embed the letters from the settings, so both are
    // built here.
    const DisplayLetters letters = LettersOf(m_context.settings);
    const QString& x = letters.LetterX;
    const QString& y = letters.LetterY;
    lbCX->setText(u'(' + x + u'-');
    lbCY->setText(QStringLiteral(")^2+(") + y + u'-');
    lbEX->setText(x + QStringLiteral("^2/"));
    lbEY->setText(QStringLiteral("^2+") + y + QStringLiteral("^2/"));
    lbHXX->setText(x + QStringLiteral("^2/"));
    lbHXY->setText(QStringLiteral("^2-") + y + QStringLiteral("^2/"));
    lbHYY->setText(y + QStringLiteral("^2/"));
    lbHYX->setText(QStringLiteral("^2-") + x + QStringLiteral("^2/"));
    lbPXY->setText(y + QStringLiteral("^2=2"));
    lbPXX->setText(x);
    lbPYX->setText(x + QStringLiteral("^2=2"));
    lbPYY->setText(y);
    lbA->setText(x + QStringLiteral("^2+"));
    lbB->setText(x + y + u'+');
    lbC->setText(y + QStringLiteral("^2+"));
    lbD->setText(x + u'+');
    lbE->setText(y + u'+');
    // Rebuilds m_forms, whose captions contain the letters.
    describeForms(x, y);
}

// Each tab's boxes by the Code field they hold. The boxes have no labels of their own:
// messages name them by what they hold in the equation around them. On the tabs with a
// direction the translation is read before the axes.
void frmFuncAddQuad::describeForms(const QString& x, const QString& y) {
    const QString centre = QCoreApplication::translate("frmFuncAddQuad", "圆心 ");
    const QString moveTo = QCoreApplication::translate("frmFuncAddQuad", "平移至 ");
    const QString semiAxis = QCoreApplication::translate("frmFuncAddQuad", "半轴");
    const QString coefficient = QCoreApplication::translate("frmFuncAddQuad", "的系数");
    // The circle code takes the centre (fields 0 and 1) and the radius (field 2); a zero radius is
    // refused at box 2.
    m_forms[conic::CircleTab] = {
        .shape = curve::ConicShape::Circle,
        .boxes = {{txCA, 0, centre + x},
                  {txCB, 1, centre + y},
                  {txCR, 2, QCoreApplication::translate("frmFuncAddQuad", "半径")}},
        .code = [](const FormValues& v) { return conic::CircleCode(v[0], v[1], v[2]); },
        .refusedField = [](const FormValues& v) { return v[2] == 0 ? 2 : -1; },
        .convert = cmdConvC,
        .toGeneral =
            [](const FormValues& v, const conic::BoxWriter& write) {
                conic::CircleToGeneral(v[0], v[1], v[2], write);
            },
    };
    // The ellipse has no direction and no refusal rule; its directrix flag goes into the code.
    m_forms[conic::EllipseTab] = {
        .shape = curve::ConicShape::Ellipse,
        .boxes = {{txEA, 0, x + semiAxis},
                  {txEB, 1, y + semiAxis},
                  {txEX, 2, moveTo + x},
                  {txEY, 3, moveTo + y}},
        .directrix = chkEDirec,
        .code =
            [](const FormValues& v) {
                return conic::EllipseCode(v[0], v[1], v[2], v[3], v.directrix);
            },
        .convert = cmdConvE,
        .toGeneral =
            [](const FormValues& v, const conic::BoxWriter& write) {
                conic::EllipseToGeneral(v[0], v[1], v[2], v[3], write);
            },
    };
    // alongY names the box used when direction 2 is checked. Field 4 of a stored code holds the
    // direction, which load reads. Zero for both semi-axes is refused at field 0, in the real
    // semi-axis box of the chosen direction.
    m_forms[conic::HyperbolaTab] = {
        .shape = curve::ConicShape::Hyperbola,
        .boxes = {{txHX, 2, moveTo + x},
                  {txHY, 3, moveTo + y},
                  {txHXA, 0, QCoreApplication::translate("frmFuncAddQuad", "实半轴"), txHYA},
                  {txHXB, 1, QCoreApplication::translate("frmFuncAddQuad", "虚半轴"), txHYB}},
        .direction = optH,
        .directionField = 4,
        .asymptotes = chkHAsymp,
        .directrix = chkHDirec,
        .code =
            [](const FormValues& v) {
                return conic::HyperbolaCode(v[0], v[1], v[2], v[3], v.direction, v.asymptotes,
                                            v.directrix);
            },
        .refusedField = [](const FormValues& v) { return v[0] == 0 && v[1] == 0 ? 0 : -1; },
        .convert = cmdConvH,
        .toGeneral =
            [](const FormValues& v, const conic::BoxWriter& write) {
                conic::HyperbolaToGeneral(v.direction, v[0], v[1], v[2], v[3], write);
            },
    };
    // Field 0 is p, field 1 the direction, and fields 2 and 3 the translation. No box fills v[1],
    // so the code uses v.direction instead.
    m_forms[conic::ParabolaTab] = {
        .shape = curve::ConicShape::Parabola,
        .boxes = {{txPX, 2, moveTo + x},
                  {txPY, 3, moveTo + y},
                  {txPXP, 0, QCoreApplication::translate("frmFuncAddQuad", "参数 p"), txPYP}},
        .direction = optP,
        .directionField = 1,
        .directrix = chkPDirec,
        .code =
            [](const FormValues& v) {
                return conic::ParabolaCode(v[0], v.direction, v[2], v[3], v.directrix);
            },
        .convert = cmdConvP,
        .toGeneral =
            [](const FormValues& v, const conic::BoxWriter& write) {
                conic::ParabolaToGeneral(v.direction, v[0], v[2], v[3], write);
            },
    };
    // The general form has no direction, no refusal rule and no conversion function; its six
    // coefficients are fields 0 to 5.
    m_forms[conic::GeneralTab] = {
        .shape = curve::ConicShape::General,
        .boxes = {{txA, 0, x + QStringLiteral("^2") + coefficient},
                  {txB, 1, x + y + coefficient},
                  {txC, 2, y + QStringLiteral("^2") + coefficient},
                  {txD, 3, x + coefficient},
                  {txE, 4, y + coefficient},
                  {txF, 5, QCoreApplication::translate("frmFuncAddQuad", "常数项")}},
        .asymptotes = chkShowAsymp,
        .directrix = chkShowDirec,
        .code =
            [](const FormValues& v) {
                return conic::GeneralCode({v[0], v[1], v[2], v[3], v[4], v[5]}, v.asymptotes,
                                          v.directrix);
            },
    };
}

void frmFuncAddQuad::load() {
    // Direction 1 is the default on both tabs; an edited record may override it below.
    optH->button(1)->setChecked(true);
    optP->button(1)->setChecked(true);
    const FunctionTable& table = m_context.table;
    // Any EditMode other than 2 means a new curve, which takes the next new-curve colour.
    if (table.EditMode != 2) {
        setWindowTitle(QCoreApplication::translate("frmFuncAddQuad", "圆锥曲线-添加"));
        cmdAdd->setText(QCoreApplication::translate("frmFuncAddQuad", "添加"));
        lbColour->setColour(entry::NewCurveColours(m_context, 1).front());
        return;
    }
    setWindowTitle(QCoreApplication::translate("frmFuncAddQuad", "圆锥曲线-修改"));
    cmdAdd->setText(QCoreApplication::translate("frmFuncAddQuad", "修改"));
    const FunctionRecord& record = table[table.SelectedIndex + 1];
    lbColour->setColour(record.Colour);
    txWidth->setWidthValue(record.Width);
    chkHide->setChecked(record.Visible == 0);
    const CurveDescription curve = DescribeCurve(record.Code);
    const auto* conic = std::get_if<curve::Conic>(&curve);
    // A code that is not a conic leaves every tab at its defaults.
    if (!conic) return;
    // The tab whose shape matches gets the stored fields, direction and check boxes, and becomes
    // the current tab.
    for (int tab = 0; tab < int(m_forms.size()); ++tab) {
        const ConicForm& form = m_forms[tab];
        if (form.shape != conic->shape) continue;
        // Both directions' boxes show the numbers, so switching direction keeps them.
        for (const FormBox& box : form.boxes) {
            // A field absent from the code comes from value() as a default value before BoxText
            // formats it.
            const QString number = expr::BoxText(conic->fields.value(box.field));
            for (QLineEdit* shown : {box.box, box.alongY})
                if (shown) shown->setText(number);
        }
        if (form.direction)
            if (QAbstractButton* button =
                    form.direction->button(conic->fields.value(form.directionField).toInt()))
                button->setChecked(true);
        if (form.asymptotes) form.asymptotes->setChecked(record.ShowAsymptotes != 0);
        if (form.directrix) form.directrix->setChecked(record.ShowDirectrix != 0);
        SSTab->setCurrentIndex(tab);
    }
}

int frmFuncAddQuad::direction(const ConicForm& form) const {
    // A form without a group, or with any state other than id 2 checked, counts as direction 1.
    return form.direction && form.direction->checkedId() == 2 ? 2 : 1;
}

QLineEdit* frmFuncAddQuad::boxAt(const ConicForm& form, int field) const {
    // box.in gives the box used for the form's direction; a field the form does not list gives
    // null.
    for (const FormBox& box : form.boxes)
        if (box.field == field) return box.in(direction(form));
    return nullptr;
}

std::optional<frmFuncAddQuad::FormValues> frmFuncAddQuad::read(const ConicForm& form) {
    FormValues values;
    values.direction = direction(form);
    for (const FormBox& box : form.boxes) {
        // Boxes are evaluated in list order, and the first failure returns nullopt, leaving later
        // boxes unread. Values are placed by field, not by list position, so the hyperbola's order
        // leaves v[0] to v[3] unchanged.
        const std::optional<double> value =
            entry::EvaluateTextBox(box.in(values.direction), box.caption, m_context);
        if (!value) return std::nullopt;
        values.numbers.at(box.field) = *value;
    }
    values.asymptotes = flag(form.asymptotes);
    values.directrix = flag(form.directrix);
    return values;
}

void frmFuncAddQuad::writeBox(QStringView name, const QString& text) {
    // Conversions name boxes by object name, such as txA; a name with no matching QLineEdit is
    // ignored.
    if (auto* box = findChild<QLineEdit*>(name.toString())) box->setText(expr::BoxText(text));
}

bool frmFuncAddQuad::convert(const std::function<void(const conic::BoxWriter&)>& conversion) {
    try {
        // Each box is written as soon as the conversion names it, so boxes written before a
        // ProgramError keep their new text.
        conversion([this](QStringView name, const QString& text) { writeBox(name, text); });
        return true;
    } catch (const ProgramError& error) {
        // The error is shown and false returned, so callers leave the tab and check boxes
        // unchanged.
        ShowMessage(error.description(), MessageFlags::IconExclamation);
        return false;
    }
}

void frmFuncAddQuad::convertToGeneral(const ConicForm& form) {
    const auto values = read(form);
    if (!values) return;
    if (!convert([&](const conic::BoxWriter& write) { form.toGeneral(*values, write); })) return;
    const ConicForm& general = m_forms[conic::GeneralTab];
    // Only the check boxes that the source form has are copied; the general tab's other boxes keep
    // their state.
    if (form.asymptotes) general.asymptotes->setChecked(form.asymptotes->isChecked());
    if (form.directrix) general.directrix->setChecked(form.directrix->isChecked());
    SSTab->setCurrentIndex(conic::GeneralTab);
}

void frmFuncAddQuad::cmdConv_Click() {
    const auto v = read(m_forms[conic::GeneralTab]);
    if (!v) return;
    // Fields 0 to 5 are A to F of A x^2 + B xy + C y^2 + D x + E y + F = 0.
    const conic::GeneralCoefficients g{(*v)[0], (*v)[1], (*v)[2], (*v)[3], (*v)[4], (*v)[5]};
    conic::SpecialForm special;
    // GeneralToSpecial writes the target tab's boxes itself and reports which tab and direction it
    // chose.
    if (!convert([&](const conic::BoxWriter& w) { special = conic::GeneralToSpecial(g, w); }))
        return;
    // The forms with a direction take the general form's check boxes too; the ellipse keeps
    // its own.
    const ConicForm& form = m_forms.at(special.tab);
    const ConicForm& general = m_forms[conic::GeneralTab];
    if (form.direction) {
        // A direction of 0 leaves the group's current choice.
        if (special.direction != 0) form.direction->button(special.direction)->setChecked(true);
        if (form.asymptotes) form.asymptotes->setChecked(general.asymptotes->isChecked());
        if (form.directrix) form.directrix->setChecked(general.directrix->isChecked());
    }
    SSTab->setCurrentIndex(special.tab);
}

void frmFuncAddQuad::cmdAdd_Click() {
    const ConicForm& form = m_forms.at(SSTab->currentIndex());
    const std::optional<FormValues> values = read(form);
    if (!values) return;
    // A form without a rule refuses nothing; a rule names the field whose box gets the message.
    const int refused = form.refusedField ? form.refusedField(*values) : -1;
    if (refused >= 0) {
        // boxAt picks the box for the checked direction, such as txHYA for a hyperbola along y.
        entry::RefuseBox(boxAt(form, refused), InputError());
        return;
    }
    const QString code = form.code(*values);
    // Claiming a slot is the last check; after it, the record is written in full and committed.
    const std::optional<int> slot = entry::ClaimSlot(m_context.table);
    if (!slot) return;
    FunctionRecord& record = m_context.table[*slot];
    record.Code = code;
    record.Definition = code;
    // Conics store no token count, unlike polygons, which store their side count here.
    record.TokenCount = 0;
    record.Colour = lbColour->colour();
    record.Width = txWidth->widthValue();
    record.Visible = chkHide->isChecked() ? 0 : 1;
    // Forms without these check boxes store 0 through flag.
    record.ShowAsymptotes = values->asymptotes;
    record.ShowDirectrix = values->directrix;
    entry::CommitEntry(m_context, code);
    accept();
}
