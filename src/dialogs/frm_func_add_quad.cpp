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

#include <array>

namespace {

QString InputError() {
    return QCoreApplication::translate("frmFuncAddQuad", "输入有误!");
}

QHBoxLayout* row(std::initializer_list<QWidget*> widgets) {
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
    const QByteArray prefix = QByteArray(1, kind);
    auto* direction =
        MakeControl<QGroupBox>(page, QByteArray("fra" + prefix + "Direction").constData(),
                               QCoreApplication::translate("frmFuncAddQuad", "选择方向"));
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
    auto* grid = new QGridLayout(direction);
    grid->addWidget(choice->button(1), 0, 0);
    grid->addLayout(alongX, 0, 1);
    grid->addWidget(choice->button(2), 1, 0);
    grid->addLayout(alongY, 1, 1);
}

int flag(const QCheckBox* box) {
    return box->isChecked() ? 1 : 0;
}

}  // namespace

frmFuncAddQuad::frmFuncAddQuad(const entry::EntryContext& context, QWidget* parent)
    : QDialog(parent), m_context(context) {
    setObjectName(QStringLiteral("frmFuncAddQuad"));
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
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdConvC, &QPushButton::clicked, this, [this] { cmdConvC_Click(); });
    connect(cmdConvE, &QPushButton::clicked, this, [this] { cmdConvE_Click(); });
    connect(cmdConvH, &QPushButton::clicked, this, [this] { cmdConvH_Click(); });
    connect(cmdConvP, &QPushButton::clicked, this, [this] { cmdConvP_Click(); });
    connect(cmdConv, &QPushButton::clicked, this, [this] { cmdConv_Click(); });

    auto* lower = new QHBoxLayout;
    lower->addWidget(related, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdCancel);
    lower->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab);
    layout->addLayout(lower);

    writeLetters();
    load();
    // Each form's first box, where the user starts typing.
    const std::array firstBoxes{txCA, txEA, hyperbolaDirection() == 2 ? txHYA : txHXA,
                                parabolaDirection() == 2 ? txPYP : txPXP, txA};
    firstBoxes.at(SSTab->currentIndex())->setFocus();
}

QLineEdit* frmFuncAddQuad::numberBox(QWidget* parent, const char* name) {
    auto* box = MakeControl<QLineEdit>(parent, name, QStringLiteral("0"));
    box->setMaximumWidth(90);
    return box;
}

QLabel* frmFuncAddQuad::equationLabel(QWidget* parent, const char* name) {
    return MakeControl<QLabel>(parent, name);
}

QWidget* frmFuncAddQuad::buildCircleTab() {
    auto* page = new QWidget;
    txCA = numberBox(page, "txCA");
    txCB = numberBox(page, "txCB");
    txCR = numberBox(page, "txCR");
    lbCX = equationLabel(page, "lbCX");
    lbCY = equationLabel(page, "lbCY");
    cmdConvC = MakeControl<QPushButton>(
        page, "cmdConvC", QCoreApplication::translate("frmFuncAddQuad", "转换成一般式"));
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(row({lbCX, txCA, lbCY, txCB, text(page, QStringLiteral(")^2=")), txCR,
                           text(page, QStringLiteral("^2"))}));
    layout->addStretch();
    layout->addLayout(row({cmdConvC}));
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
    chkEDirec = MakeControl<QCheckBox>(page, "chkEDirec",
                                       QCoreApplication::translate("frmFuncAddQuad", "显示准线"));
    cmdConvE = MakeControl<QPushButton>(
        page, "cmdConvE", QCoreApplication::translate("frmFuncAddQuad", "转换成一般式"));
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(row({lbEX, txEA, lbEY, txEB, text(page, QStringLiteral("^2=1"))}));
    layout->addLayout(translationRow(page, txEX, txEY));
    layout->addWidget(chkEDirec);
    layout->addStretch();
    layout->addLayout(row({cmdConvE}));
    return page;
}

QWidget* frmFuncAddQuad::buildHyperbolaTab() {
    auto* page = new QWidget;
    QGroupBox* direction =
        directionGroup(page, 'H', QCoreApplication::translate("frmFuncAddQuad", "双曲线"), optH);
    txHXA = numberBox(direction, "txHXA");
    txHXB = numberBox(direction, "txHXB");
    txHYA = numberBox(direction, "txHYA");
    txHYB = numberBox(direction, "txHYB");
    lbHXX = equationLabel(direction, "lbHXX");
    lbHXY = equationLabel(direction, "lbHXY");
    lbHYY = equationLabel(direction, "lbHYY");
    lbHYX = equationLabel(direction, "lbHYX");
    layOutDirections(direction, optH,
                     row({lbHXX, txHXA, lbHXY, txHXB, text(direction, QStringLiteral("^2=1"))}),
                     row({lbHYY, txHYA, lbHYX, txHYB, text(direction, QStringLiteral("^2=1"))}));
    txHX = numberBox(page, "txHX");
    txHY = numberBox(page, "txHY");
    chkHAsymp = MakeControl<QCheckBox>(page, "chkHAsymp",
                                       QCoreApplication::translate("frmFuncAddQuad", "显示渐近线"));
    chkHDirec = MakeControl<QCheckBox>(page, "chkHDirec",
                                       QCoreApplication::translate("frmFuncAddQuad", "显示准线"));
    cmdConvH = MakeControl<QPushButton>(
        page, "cmdConvH", QCoreApplication::translate("frmFuncAddQuad", "转换成一般式"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(direction);
    layout->addLayout(translationRow(page, txHX, txHY));
    layout->addLayout(row({chkHAsymp, chkHDirec}));
    layout->addStretch();
    layout->addLayout(row({cmdConvH}));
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
    layOutDirections(direction, optP, row({lbPXY, txPXP, lbPXX}), row({lbPYX, txPYP, lbPYY}));
    txPX = numberBox(page, "txPX");
    txPY = numberBox(page, "txPY");
    chkPDirec = MakeControl<QCheckBox>(page, "chkPDirec",
                                       QCoreApplication::translate("frmFuncAddQuad", "显示准线"));
    cmdConvP = MakeControl<QPushButton>(
        page, "cmdConvP", QCoreApplication::translate("frmFuncAddQuad", "转换成一般式"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(direction);
    layout->addLayout(translationRow(page, txPX, txPY));
    layout->addWidget(chkPDirec);
    layout->addStretch();
    layout->addLayout(row({cmdConvP}));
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
    chkShowDirec = MakeControl<QCheckBox>(
        page, "chkShowDirec", QCoreApplication::translate("frmFuncAddQuad", "显示准线"));
    cmdConv = MakeControl<QPushButton>(
        page, "cmdConv", QCoreApplication::translate("frmFuncAddQuad", "转换成标准式"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(text(
        page, QCoreApplication::translate("frmFuncAddQuad", "圆锥曲线(二次项全填0可画直线):")));
    layout->addLayout(row(
        {txA, lbA, txB, lbB, txC, lbC, txD, lbD, txE, lbE, txF, text(page, QStringLiteral("=0"))}));
    layout->addLayout(row({chkShowAsymp, chkShowDirec}));
    layout->addStretch();
    layout->addLayout(row({cmdConv}));
    return page;
}

void frmFuncAddQuad::writeLetters() {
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
    nameBoxes(x, y);
}

// The boxes have no labels of their own: messages name them by what they hold in the
// equation around them.
void frmFuncAddQuad::nameBoxes(const QString& x, const QString& y) {
    const QString centre = QCoreApplication::translate("frmFuncAddQuad", "圆心 ");
    const QString moveTo = QCoreApplication::translate("frmFuncAddQuad", "平移至 ");
    const QString semiAxis = QCoreApplication::translate("frmFuncAddQuad", "半轴");
    const QString coefficient = QCoreApplication::translate("frmFuncAddQuad", "的系数");
    m_captions = {
        {txCA, centre + x},
        {txCB, centre + y},
        {txCR, QCoreApplication::translate("frmFuncAddQuad", "半径")},
        {txEA, x + semiAxis},
        {txEB, y + semiAxis},
        {txHXA, QCoreApplication::translate("frmFuncAddQuad", "实半轴")},
        {txHYA, QCoreApplication::translate("frmFuncAddQuad", "实半轴")},
        {txHXB, QCoreApplication::translate("frmFuncAddQuad", "虚半轴")},
        {txHYB, QCoreApplication::translate("frmFuncAddQuad", "虚半轴")},
        {txPXP, QCoreApplication::translate("frmFuncAddQuad", "参数 p")},
        {txPYP, QCoreApplication::translate("frmFuncAddQuad", "参数 p")},
        {txA, x + QStringLiteral("^2") + coefficient},
        {txB, x + y + coefficient},
        {txC, y + QStringLiteral("^2") + coefficient},
        {txD, x + coefficient},
        {txE, y + coefficient},
        {txF, QCoreApplication::translate("frmFuncAddQuad", "常数项")},
    };
    for (QLineEdit* box : {txEX, txHX, txPX})
        m_captions.insert(box, moveTo + x);
    for (QLineEdit* box : {txEY, txHY, txPY})
        m_captions.insert(box, moveTo + y);
}

void frmFuncAddQuad::load() {
    optH->button(1)->setChecked(true);
    optP->button(1)->setChecked(true);
    const FunctionTable& table = m_context.table;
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
    if (!conic) return;
    // Numbers from field first on (0 is the one after the tag).
    const auto put = [conic](std::initializer_list<QLineEdit*> boxes, int first) {
        int index = first;
        for (QLineEdit* box : boxes)
            box->setText(expr::BoxText(conic->fields.value(index++)));
    };
    const auto select = [conic](QButtonGroup* group, int field) {
        if (QAbstractButton* button = group->button(conic->fields.value(field).toInt()))
            button->setChecked(true);
    };
    switch (conic->shape) {
        case curve::ConicShape::Circle:
            put({txCA, txCB, txCR}, 0);
            SSTab->setCurrentIndex(conic::CircleTab);
            break;
        case curve::ConicShape::Ellipse:
            put({txEA, txEB, txEX, txEY}, 0);
            chkEDirec->setChecked(record.ShowDirectrix != 0);
            SSTab->setCurrentIndex(conic::EllipseTab);
            break;
        case curve::ConicShape::Hyperbola:
            put({txHXA, txHXB}, 0);
            put({txHYA, txHYB}, 0);
            put({txHX, txHY}, 2);
            select(optH, 4);
            chkHAsymp->setChecked(record.ShowAsymptotes != 0);
            chkHDirec->setChecked(record.ShowDirectrix != 0);
            SSTab->setCurrentIndex(conic::HyperbolaTab);
            break;
        case curve::ConicShape::Parabola:
            put({txPXP}, 0);
            put({txPYP}, 0);
            select(optP, 1);
            put({txPX, txPY}, 2);
            chkPDirec->setChecked(record.ShowDirectrix != 0);
            SSTab->setCurrentIndex(conic::ParabolaTab);
            break;
        case curve::ConicShape::General:
            put({txA, txB, txC, txD, txE, txF}, 0);
            chkShowAsymp->setChecked(record.ShowAsymptotes != 0);
            chkShowDirec->setChecked(record.ShowDirectrix != 0);
            SSTab->setCurrentIndex(conic::GeneralTab);
            break;
    }
}

std::optional<std::vector<double>> frmFuncAddQuad::read(std::initializer_list<QLineEdit*> boxes) {
    std::vector<double> values;
    for (QLineEdit* box : boxes) {
        const std::optional<double> value =
            entry::EvaluateTextBox(box, m_captions.value(box), m_context);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

int frmFuncAddQuad::hyperbolaDirection() const {
    return optH->checkedId() == 2 ? 2 : 1;
}
int frmFuncAddQuad::parabolaDirection() const {
    return optP->checkedId() == 2 ? 2 : 1;
}

void frmFuncAddQuad::writeBox(QStringView name, const QString& text) {
    if (auto* box = findChild<QLineEdit*>(name.toString())) box->setText(expr::BoxText(text));
}

bool frmFuncAddQuad::convert(const std::function<void(const conic::BoxWriter&)>& conversion) {
    try {
        conversion([this](QStringView name, const QString& text) { writeBox(name, text); });
        return true;
    } catch (const ProgramError& error) {
        ShowMessage(error.description(), MessageFlags::IconExclamation);
        return false;
    }
}

void frmFuncAddQuad::cmdConvC_Click() {
    const auto v = read({txCA, txCB, txCR});
    if (!v) return;
    if (!convert([&](const conic::BoxWriter& w) {
            conic::CircleToGeneral((*v)[0], (*v)[1], (*v)[2], w);
        }))
        return;
    SSTab->setCurrentIndex(conic::GeneralTab);
}

void frmFuncAddQuad::cmdConvE_Click() {
    const auto v = read({txEA, txEB, txEX, txEY});
    if (!v) return;
    if (!convert([&](const conic::BoxWriter& w) {
            conic::EllipseToGeneral((*v)[0], (*v)[1], (*v)[2], (*v)[3], w);
        }))
        return;
    chkShowDirec->setChecked(chkEDirec->isChecked());
    SSTab->setCurrentIndex(conic::GeneralTab);
}

void frmFuncAddQuad::cmdConvH_Click() {
    const int direction = hyperbolaDirection();
    const auto v =
        direction == 2 ? read({txHX, txHY, txHYA, txHYB}) : read({txHX, txHY, txHXA, txHXB});
    if (!v) return;
    if (!convert([&](const conic::BoxWriter& w) {
            conic::HyperbolaToGeneral(direction, (*v)[2], (*v)[3], (*v)[0], (*v)[1], w);
        }))
        return;
    chkShowAsymp->setChecked(chkHAsymp->isChecked());
    chkShowDirec->setChecked(chkHDirec->isChecked());
    SSTab->setCurrentIndex(conic::GeneralTab);
}

void frmFuncAddQuad::cmdConvP_Click() {
    const int direction = parabolaDirection();
    const auto v = read({txPX, txPY, direction == 2 ? txPYP : txPXP});
    if (!v) return;
    if (!convert([&](const conic::BoxWriter& w) {
            conic::ParabolaToGeneral(direction, (*v)[2], (*v)[0], (*v)[1], w);
        }))
        return;
    chkShowDirec->setChecked(chkPDirec->isChecked());
    SSTab->setCurrentIndex(conic::GeneralTab);
}

void frmFuncAddQuad::cmdConv_Click() {
    const auto v = read({txA, txB, txC, txD, txE, txF});
    if (!v) return;
    const conic::GeneralCoefficients g{(*v)[0], (*v)[1], (*v)[2], (*v)[3], (*v)[4], (*v)[5]};
    conic::SpecialForm form;
    if (!convert([&](const conic::BoxWriter& w) { form = conic::GeneralToSpecial(g, w); })) return;
    if (form.tab == conic::HyperbolaTab) {
        if (form.direction != 0) optH->button(form.direction)->setChecked(true);
        chkHAsymp->setChecked(chkShowAsymp->isChecked());
        chkHDirec->setChecked(chkShowDirec->isChecked());
    } else if (form.tab == conic::ParabolaTab) {
        optP->button(form.direction)->setChecked(true);
        chkPDirec->setChecked(chkShowDirec->isChecked());
    }
    SSTab->setCurrentIndex(form.tab);
}

void frmFuncAddQuad::cmdAdd_Click() {
    QString code;
    int asymptotes = 0;
    int directrix = 0;
    switch (SSTab->currentIndex()) {
        case conic::CircleTab: {
            const auto v = read({txCA, txCB, txCR});
            if (!v) return;
            if ((*v)[2] == 0) {
                entry::RefuseBox(txCR, InputError());
                return;
            }
            code = conic::CircleCode((*v)[0], (*v)[1], (*v)[2]);
            break;
        }
        case conic::EllipseTab: {
            const auto v = read({txEA, txEB, txEX, txEY});
            if (!v) return;
            directrix = flag(chkEDirec);
            code = conic::EllipseCode((*v)[0], (*v)[1], (*v)[2], (*v)[3], directrix);
            break;
        }
        case conic::HyperbolaTab: {
            const int direction = hyperbolaDirection();
            const auto v = direction == 2 ? read({txHX, txHY, txHYA, txHYB})
                                          : read({txHX, txHY, txHXA, txHXB});
            if (!v) return;
            if ((*v)[2] == 0 && (*v)[3] == 0) {
                entry::RefuseBox(direction == 2 ? txHYA : txHXA, InputError());
                return;
            }
            asymptotes = flag(chkHAsymp);
            directrix = flag(chkHDirec);
            code = conic::HyperbolaCode((*v)[2], (*v)[3], (*v)[0], (*v)[1], direction, asymptotes,
                                        directrix);
            break;
        }
        case conic::ParabolaTab: {
            const int direction = parabolaDirection();
            const auto v = read({txPX, txPY, direction == 2 ? txPYP : txPXP});
            if (!v) return;
            directrix = flag(chkPDirec);
            code = conic::ParabolaCode((*v)[2], direction, (*v)[0], (*v)[1], directrix);
            break;
        }
        default: {
            const auto v = read({txA, txB, txC, txD, txE, txF});
            if (!v) return;
            asymptotes = flag(chkShowAsymp);
            directrix = flag(chkShowDirec);
            code = conic::GeneralCode({(*v)[0], (*v)[1], (*v)[2], (*v)[3], (*v)[4], (*v)[5]},
                                      asymptotes, directrix);
            break;
        }
    }
    const std::optional<int> slot = entry::ClaimSlot(m_context.table);
    if (!slot) return;
    FunctionRecord& record = m_context.table[*slot];
    record.Code = code;
    record.Definition = code;
    record.TokenCount = 0;
    record.Colour = lbColour->colour();
    record.Width = txWidth->widthValue();
    record.Visible = chkHide->isChecked() ? 0 : 1;
    record.ShowAsymptotes = asymptotes;
    record.ShowDirectrix = directrix;
    entry::CommitEntry(m_context, code);
    accept();
}
