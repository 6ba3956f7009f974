/*
 * Runs the polygon dialog. Vertex coordinates live as text in m_items, and the side shown in the
 * four boxes is copied in and out of that list as the user moves between sides with the scroll bar
 * or the side box: leaveSide stores the side being left and showSide fills the boxes for the new
 * one. Every programmatic change to a box or the scroll bar runs with m_updating set, so
 * hsb1_Change, txLine_Entered and Confirm ignore it. Confirm adds a position when the last one
 * gets an end point, and removes a vertex when a middle side's end is emptied. cmdAdd_Click builds
 * the code from vertices 1 to sides + 1.
 */
#include "dialogs/frm_func_add_poly.h"

#include "core/messages.h"
#include "core/number_text.h"
#include "dialogs/colour_label.h"
#include "dialogs/controls.h"
#include "document/curve_description.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Shows the shared 输入有误! message; each caller then restores its own controls.
void refuse() {
    ShowMessage(QCoreApplication::translate("frmFuncAddPoly", "输入有误!"), MessageFlags::Ok);
}

// A vertex coordinate kept as the number text of the box's leading number.
QString coordinateText(const QString& text) {
    // An infinite or NaN leading value is stored as the number text of 0.
    const double value = LeadingNumber(text);
    return NumberText(std::isfinite(value) ? value : 0.0);
}

bool isCoordinate(const QString& text) {
    // True when NumericTextValue yields a value; leaveSide and cmdAdd_Click store a side only
    // after all four boxes pass.
    return NumericTextValue(text).has_value();
}

}  // namespace

frmFuncAddPoly::frmFuncAddPoly(const entry::EntryContext& context, QWidget* parent)
    : QDialog(parent), m_context(context) {
    setObjectName(QStringLiteral("frmFuncAddPoly"));
    // Index 0 stays unused so vertex v sits at 2v - 1 and 2v. The 2049 entries cover 1000 vertices
    // (items 1 to 2000), with room for Confirm's reads up to item 2m + 2.
    m_items.fill(QString(), MaxItems + 1);

    const DisplayLetters letters = LettersOf(context.settings);
    txLine = MakeControl<QLineEdit>(this, "txLine", QStringLiteral("1"));
    txLine->setToolTip(
        QCoreApplication::translate("frmFuncAddPoly", "输入边数或拖动滚动条画另一条边"));
    txLine->setMaximumWidth(60);
    hsb1 = MakeControl<QScrollBar>(this, "hsb1", Qt::Horizontal);
    // Starts as side 1 plus the empty position; load sets the real count.
    hsb1->setRange(1, 2);
    hsb1->setSingleStep(1);
    hsb1->setPageStep(10);
    hsb1->setMinimumWidth(200);
    txXB = MakeControl<QLineEdit>(this, "txXB", QStringLiteral("0"));
    txYB = MakeControl<QLineEdit>(this, "txYB", QStringLiteral("0"));
    txXE = MakeControl<QLineEdit>(this, "txXE", QStringLiteral("0"));
    txYE = MakeControl<QLineEdit>(this, "txYE", QStringLiteral("0"));
    auto* lbXB = MakeControl<QLabel>(
        this, "lbXB", QCoreApplication::translate("frmFuncAddPoly", "起点 ") + letters.LetterX);
    auto* lbYB = MakeControl<QLabel>(this, "lbYB", letters.LetterY);
    auto* lbXE = MakeControl<QLabel>(
        this, "lbXE", QCoreApplication::translate("frmFuncAddPoly", "终点 ") + letters.LetterX);
    auto* lbYE = MakeControl<QLabel>(this, "lbYE", letters.LetterY);
    lbXB->setBuddy(txXB);
    lbYB->setBuddy(txYB);
    lbXE->setBuddy(txXE);
    lbYE->setBuddy(txYE);

    auto* related = MakeControl<QGroupBox>(
        this, "fraRelated", QCoreApplication::translate("frmFuncAddPoly", "多边形相关"));
    chkHide = MakeControl<QCheckBox>(related, "chkHide",
                                     QCoreApplication::translate("frmFuncAddPoly", "暂时隐藏"));
    txWidth = new entry::WidthBox(related, "txWidth", "udWidth");
    lbColour = MakeControl<ColourLabel>(related, "lbColour");
    auto* relatedForm = new QFormLayout(related);
    relatedForm->addRow(QCoreApplication::translate("frmFuncAddPoly", "线条宽度"), txWidth);
    relatedForm->addRow(QCoreApplication::translate("frmFuncAddPoly", "线条颜色"), lbColour);
    relatedForm->addRow(chkHide);

    cmdAdd = MakeControl<QPushButton>(this, "cmdAdd",
                                      QCoreApplication::translate("frmFuncAddPoly", "添加"));
    cmdCancel = MakeControl<QPushButton>(this, "cmdCancel",
                                         QCoreApplication::translate("frmFuncAddPoly", "取消"));
    cmdAdd->setDefault(true);

    connect(hsb1, &QScrollBar::valueChanged, this, [this] { hsb1_Change(); });
    // editingFinished also fires when the box loses focus, so a side number applies without
    // Return; txLine_Entered skips the side already shown.
    connect(txLine, &QLineEdit::editingFinished, this, [this] { txLine_Entered(); });
    // Only the end boxes feed Confirm, so editing a start point never adds or removes a position.
    for (QLineEdit* end : {txXE, txYE})
        connect(end, &QLineEdit::textChanged, this, [this] { Confirm(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* sideRow = new QHBoxLayout;
    sideRow->addWidget(new QLabel(QCoreApplication::translate("frmFuncAddPoly", "第"), this));
    sideRow->addWidget(txLine);
    sideRow->addWidget(new QLabel(QCoreApplication::translate("frmFuncAddPoly", "条边"), this));
    sideRow->addWidget(hsb1, 1);
    auto* points = new QGridLayout;
    points->addWidget(lbXB, 0, 0);
    points->addWidget(txXB, 0, 1);
    points->addWidget(lbYB, 0, 2);
    points->addWidget(txYB, 0, 3);
    points->addWidget(lbXE, 1, 0);
    points->addWidget(txXE, 1, 1);
    points->addWidget(lbYE, 1, 2);
    points->addWidget(txYE, 1, 3);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdCancel);
    buttons->addStretch();
    auto* lower = new QHBoxLayout;
    lower->addWidget(related);
    lower->addStretch();
    lower->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sideRow);
    layout->addLayout(points);
    layout->addLayout(lower);

    // Lets eventFilter take Return in the side box before the line edit or the default button sees
    // it.
    txLine->installEventFilter(this);
    load();
    txXB->setFocus();
}

bool frmFuncAddPoly::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txLine && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Consuming the key keeps Return from also pressing cmdAdd, the default button.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            txLine_Entered();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmFuncAddPoly::load() {
    // Holds m_updating for the whole load, so the texts and scroll bar values set here trigger no
    // handler.
    QScopedValueRollback guard(m_updating, true);
    const FunctionTable& table = m_context.table;
    if (table.EditMode == 2) {
        const FunctionRecord& record = table[table.SelectedIndex + 1];
        setWindowTitle(QCoreApplication::translate("frmFuncAddPoly", "多边形-修改"));
        cmdAdd->setText(QCoreApplication::translate("frmFuncAddPoly", "修改"));
        lbColour->setColour(record.Colour);
        txWidth->setWidthValue(record.Width);
        chkHide->setChecked(record.Visible == 0);
        // TokenCount holds the side count. Clamping keeps sides + 1 positions between 2 and
        // MaxPositions, so a stored 0 loads as one side.
        const int sides = std::clamp(record.TokenCount, 1, MaxPositions - 1);
        const CurveDescription curve = DescribeCurve(record.Code);
        // A code that is not a polygon leaves every item empty. For s sides, fields 0 to 2s + 1
        // are read, which is s + 1 vertices; three sides fill items 1 to 8.
        if (const auto* polygon = std::get_if<curve::Polygon>(&curve))
            for (int i = 1; i <= 2 * sides + 2; ++i)
                m_items[i] = polygon->field(i - 1);
        // The one position past the sides is the empty one for a new vertex.
        setPositions(sides + 1);
        showSide(1);
    } else {
        setWindowTitle(QCoreApplication::translate("frmFuncAddPoly", "多边形-添加"));
        cmdAdd->setText(QCoreApplication::translate("frmFuncAddPoly", "添加"));
        lbColour->setColour(entry::NewCurveColours(m_context, 1).front());
        setPositions(2);
    }
}

int frmFuncAddPoly::positions() const {
    // The scroll bar maximum is the only record of the position count.
    return hsb1->maximum();
}

void frmFuncAddPoly::setPositions(int count) {
    QScopedValueRollback guard(m_updating, true);
    // Lowering the maximum below the current value makes QScrollBar lower its value and emit
    // valueChanged; the guard keeps that from reaching hsb1_Change.
    hsb1->setMaximum(count);
}

void frmFuncAddPoly::showSide(int side) {
    QScopedValueRollback guard(m_updating, true);
    // Side s starts at the end vertex of side s - 1, so only side 1 has editable start boxes. Side
    // 3 shows vertex 3 (items 5, 6) as its start and vertex 4 (items 7, 8) as its end.
    m_current = side;
    txLine->setText(QString::number(side));
    hsb1->setValue(side);
    const bool first = side == 1;
    txXB->setEnabled(first);
    txYB->setEnabled(first);
    txXB->setText(m_items[2 * side - 1]);
    txYB->setText(m_items[2 * side]);
    txXE->setText(m_items[2 * side + 1]);
    txYE->setText(m_items[2 * side + 2]);
}

bool frmFuncAddPoly::boxesNumeric() const {
    return isCoordinate(txXB->text()) && isCoordinate(txYB->text()) && isCoordinate(txXE->text()) &&
           isCoordinate(txYE->text());
}

void frmFuncAddPoly::storeSide(int side, bool leadingNumbers) {
    // With leadingNumbers each box is stored as normalised number text; without it, the box text
    // is stored trimmed as typed.
    const auto item = [leadingNumbers](QLineEdit* box) {
        return leadingNumbers ? coordinateText(box->text()) : box->text().trimmed();
    };
    // Only side 1 writes its start vertex; the start boxes of later sides are disabled copies of
    // the previous end.
    if (side == 1) {
        m_items[1] = item(txXB);
        m_items[2] = item(txYB);
    }
    m_items[2 * side + 1] = item(txXE);
    m_items[2 * side + 2] = item(txYE);
}

bool frmFuncAddPoly::leaveSide(int to) {
    const int from = m_current;
    // The last position is the empty one and may be left with any text; any other side needs four
    // numeric boxes.
    if (boxesNumeric() || from == positions()) {
        storeSide(from, true);
        showSide(to);
        return true;
    }
    refuse();
    // The side stays as typed; only the position controls go back to it.
    QScopedValueRollback guard(m_updating, true);
    // Restoring the value under the guard keeps hsb1_Change from running again.
    hsb1->setValue(from);
    txLine->setText(QString::number(from));
    return false;
}

void frmFuncAddPoly::hsb1_Change() {
    if (m_updating) return;
    leaveSide(hsb1->value());
}

void frmFuncAddPoly::txLine_Entered() {
    if (m_updating) return;
    const std::optional<double> typed = NumericTextValue(txLine->text());
    // Non-whole or out-of-range entries are refused. With positions() at 4, both "2.5" and "5"
    // restore the shown side number.
    const int side = typed ? int(*typed) : 0;
    if (!typed || *typed != side || side < hsb1->minimum() || side > positions()) {
        refuse();
        QScopedValueRollback guard(m_updating, true);
        txLine->setText(QString::number(m_current));
        return;
    }
    if (side != m_current) leaveSide(side);
}

void frmFuncAddPoly::Confirm() {
    // Runs on every keystroke in an end box, not only when editing ends.
    if (m_updating) return;
    const int k = m_current;
    const int m = positions();
    // Typing on the last (empty) position makes it a real side, so a new empty position is added,
    // up to MaxPositions. Any end box with text, or being on the last position, ends the check
    // here.
    if (!txXE->text().isEmpty() || !txYE->text().isEmpty() || k == m) {
        if (k == m && m < MaxPositions) setPositions(m + 1);
        return;
    }
    // Both end boxes of a middle side are empty, so the user is asked whether to remove its end
    // vertex.
    const int answer = ShowMessage(
        QCoreApplication::translate("frmFuncAddPoly", "是否删除本对顶点?"), MessageFlags::YesNo);
    QScopedValueRollback guard(m_updating, true);
    if (answer == MessageAnswer::No) {
        // Declining puts 0 back, which keeps the side numeric.
        txXE->setText(QStringLiteral("0"));
        txYE->setText(QStringLiteral("0"));
        return;
    }
    // Moves vertices k + 2 to m + 1 down by one. With m = 4 and k = 2, vertex 3 takes vertex 4 and
    // vertex 4 takes vertex 5; side 2 then ends at the old vertex 4.
    for (int i = k; i <= m - 1; ++i) {
        m_items[2 * i + 1] = m_items[2 * i + 3];
        m_items[2 * i + 2] = m_items[2 * i + 4];
    }
    // The count drops by one, and the end boxes show side k's new end vertex.
    setPositions(m - 1);
    txXE->setText(m_items[2 * k + 1]);
    txYE->setText(m_items[2 * k + 2]);
}

void frmFuncAddPoly::cmdAdd_Click() {
    // On the empty last position, blank end boxes are allowed; that position is never counted,
    // since sides is positions() - 1.
    const bool emptyLast =
        m_current == positions() && txXE->text().isEmpty() && txYE->text().isEmpty();
    if (!emptyLast && !boxesNumeric()) {
        refuse();
        return;
    }
    const int sides = positions() - 1;
    // A chain needs one side; after deleting the only end vertex there is none.
    if (sides < 1) {
        refuse();
        return;
    }
    // Stores the shown side as trimmed text, not normalised. The check above already made it
    // numeric unless it is the blank last position.
    storeSide(m_current, false);
    const std::optional<int> slot = entry::ClaimSlot(m_context.table);
    // If no slot is claimed, nothing is written and the dialog stays open.
    if (!slot) return;

    // Takes 2 * sides + 2 items from item 1, which is vertices 1 to sides + 1; two sides send six
    // numbers.
    const QString code = CurveCode(curve::Polygon{m_items.mid(1, 2 * sides + 2)});
    FunctionRecord& record = m_context.table[*slot];
    // TokenCount carries the side count that load reads back.
    record.TokenCount = sides;
    record.Code = code;
    record.Definition = code;
    record.Visible = chkHide->isChecked() ? 0 : 1;
    record.Colour = lbColour->colour();
    record.Width = txWidth->widthValue();
    entry::CommitEntry(m_context, code);
    accept();
}
