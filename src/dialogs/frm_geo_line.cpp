/*
 * Builds the four-tab line geometry dialog and sends each tab's numbers to its solver. Each tab is
 * laid out with the small grid helpers below. It also fills one Problem, holding its number boxes
 * in reading order and its "求解" button, and appends it to m_problems. Tabs and problems are added
 * in the same order, so a problem's index is always its tab's index. tabGeo_Change uses that index
 * to pick the default button, and solve uses it to choose the calc function and the answer labels.
 */
#include "dialogs/frm_geo_line.h"

#include "calc/line_solver.h"
#include "dialogs/controls.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QLineEdit* numberBox(QWidget* parent, const char* name) {
    return MakeControl<QLineEdit>(parent, name, QStringLiteral("0"));
}

// Answers can be selected with the mouse so they can be copied. A minimum width of 2400 twips,
// converted to pixels, leaves room for a long answer before the grid has to grow.
QLabel* answerLabel(QWidget* parent, const char* name) {
    auto* label = MakeControl<QLabel>(parent, name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setMinimumWidth(TwipsToPixels(2400));
    return label;
}

QLabel* caption(QWidget* parent, const QString& text) {
    return new QLabel(text, parent);
}

// A point row: caption, X box, "Y", Y box.
void addPointRow(QGridLayout* grid, int row, const QString& text, QLineEdit* x, QLineEdit* y) {
    // Each grid was created on its page, so parentWidget is that page and every caption made here
    // becomes one of its children.
    QWidget* page = grid->parentWidget();
    auto* label = caption(page, text);
    // The buddy ties the caption to the X box, so focus from the caption lands on the first box of
    // the row.
    label->setBuddy(x);
    grid->addWidget(label, row, 0);
    grid->addWidget(x, row, 1);
    grid->addWidget(caption(page, QStringLiteral("Y")), row, 2);
    grid->addWidget(y, row, 3);
}

// A line row: caption, A box "X+", B box "Y+", C box "=0".
void addLineRow(QGridLayout* grid, int row, const QString& text, QLineEdit* a, QLineEdit* b,
                QLineEdit* c) {
    // The columns run A, "X+", B, "Y+", C, "=0", from 1 to 6. A point row uses only columns 1 to
    // 3.
    QWidget* page = grid->parentWidget();
    auto* label = caption(page, text);
    label->setBuddy(a);
    grid->addWidget(label, row, 0);
    grid->addWidget(a, row, 1);
    grid->addWidget(caption(page, QStringLiteral("X+")), row, 2);
    grid->addWidget(b, row, 3);
    grid->addWidget(caption(page, QStringLiteral("Y+")), row, 4);
    grid->addWidget(c, row, 5);
    grid->addWidget(caption(page, QStringLiteral("=0")), row, 6);
}

// The answer rows under the boxes: the "求解" button, then caption and label pairs.
void addAnswers(QGridLayout* grid, int row, QPushButton* solve,
                std::initializer_list<std::pair<QString, QList<QLabel*>>> answers) {
    QWidget* page = grid->parentWidget();
    // The button spans columns 0 and 1 on its own row, and the post-increment starts the answers
    // on the row below it.
    grid->addWidget(solve, row++, 0, 1, 2);
    for (const auto& [text, labels] : answers) {
        grid->addWidget(caption(page, text), row, 0);
        int column = 1;
        for (QLabel* label : labels) {
            // Each label spans three columns, so a second label on the same row starts at column
            // 4. On the two-lines tab, the angle label sits in columns 1–3 and the arctangent
            // label in 4–6, under the line rows' boxes.
            grid->addWidget(label, row, column, 1, 3);
            column += 3;
        }
        ++row;
    }
    // Stretching the row after the last answer and column 7, past the "=0" column, keeps the rows
    // packed at the top left.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(7, 1);
}

}  // namespace

frmGeoLine::frmGeoLine(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmGeoLine"));
    setWindowTitle(QCoreApplication::translate("frmGeoLine", "线性解析几何工具集"));
    m_tabs = MakeControl<QTabWidget>(this, "tabGeo");
    const QString solveText = QCoreApplication::translate("frmGeoLine", "求解");

    {  // two points
        auto* page = MakeControl<QWidget>(m_tabs, "tab2P");
        auto* grid = new QGridLayout(page);
        Problem problem;
        // The order of this list is the order of the texts handed to the solver, and failedBox
        // indexes it.
        problem.boxes = {numberBox(page, "tx2P1X"), numberBox(page, "tx2P1Y"),
                         numberBox(page, "tx2P2X"), numberBox(page, "tx2P2Y")};
        problem.solve = MakeControl<QPushButton>(page, "cmd2PSolve", solveText);
        m_lb2PAnswer = answerLabel(page, "lb2PAnswer");
        addPointRow(grid, 0, QCoreApplication::translate("frmGeoLine", "点1  X"), problem.boxes[0],
                    problem.boxes[1]);
        addPointRow(grid, 1, QCoreApplication::translate("frmGeoLine", "点2  X"), problem.boxes[2],
                    problem.boxes[3]);
        addAnswers(grid, 2, problem.solve,
                   {{QCoreApplication::translate("frmGeoLine", "距离="), {m_lb2PAnswer}}});
        m_tabs->addTab(page, QCoreApplication::translate("frmGeoLine", "两点间距离"));
        m_problems.append(problem);
    }
    {  // point and line
        auto* page = MakeControl<QWidget>(m_tabs, "tabPL");
        auto* grid = new QGridLayout(page);
        Problem problem;
        // The point's X and Y come first, then the line's A, B and C.
        problem.boxes = {numberBox(page, "txPLPX"), numberBox(page, "txPLPY"),
                         numberBox(page, "txPLLX"), numberBox(page, "txPLLY"),
                         numberBox(page, "txPLLC")};
        problem.solve = MakeControl<QPushButton>(page, "cmdPLSolve", solveText);
        m_lbPLAnswer = answerLabel(page, "lbPLAnswer");
        addPointRow(grid, 0, QCoreApplication::translate("frmGeoLine", "点  X"), problem.boxes[0],
                    problem.boxes[1]);
        addLineRow(grid, 1, QCoreApplication::translate("frmGeoLine", "直线"), problem.boxes[2],
                   problem.boxes[3], problem.boxes[4]);
        addAnswers(grid, 2, problem.solve,
                   {{QCoreApplication::translate("frmGeoLine", "距离="), {m_lbPLAnswer}}});
        m_tabs->addTab(page, QCoreApplication::translate("frmGeoLine", "点到直线距离"));
        m_problems.append(problem);
    }
    {  // two lines
        auto* page = MakeControl<QWidget>(m_tabs, "tab2L");
        auto* grid = new QGridLayout(page);
        Problem problem;
        problem.boxes = {numberBox(page, "tx2LL1X"), numberBox(page, "tx2LL1Y"),
                         numberBox(page, "tx2LL1C"), numberBox(page, "tx2LL2X"),
                         numberBox(page, "tx2LL2Y"), numberBox(page, "tx2LL2C")};
        problem.solve = MakeControl<QPushButton>(page, "cmd2LSolve", solveText);
        m_lb2LAnsPoint = answerLabel(page, "lb2LAnsPoint");
        m_lb2LAnsAngle = answerLabel(page, "lb2LAnsAngle");
        m_lb2LAnsAngleArctg = answerLabel(page, "lb2LAnsAngleArctg");
        addLineRow(grid, 0, QCoreApplication::translate("frmGeoLine", "直线1"), problem.boxes[0],
                   problem.boxes[1], problem.boxes[2]);
        addLineRow(grid, 1, QCoreApplication::translate("frmGeoLine", "直线2"), problem.boxes[3],
                   problem.boxes[4], problem.boxes[5]);
        addAnswers(grid, 2, problem.solve,
                   {{QCoreApplication::translate("frmGeoLine", "交点="), {m_lb2LAnsPoint}},
                    {QCoreApplication::translate("frmGeoLine", "夹角="),
                     {m_lb2LAnsAngle, m_lb2LAnsAngleArctg}}});
        m_tabs->addTab(page, QCoreApplication::translate("frmGeoLine", "两直线相关"));
        m_problems.append(problem);
    }
    {  // reflection
        auto* page = MakeControl<QWidget>(m_tabs, "tabPS");
        auto* grid = new QGridLayout(page);
        Problem problem;
        problem.boxes = {numberBox(page, "txPSPX"), numberBox(page, "txPSPY"),
                         numberBox(page, "txPSLX"), numberBox(page, "txPSLY"),
                         numberBox(page, "txPSLC")};
        problem.solve = MakeControl<QPushButton>(page, "cmdPSSolve", solveText);
        m_lbPSAnsPoint = answerLabel(page, "lbPSAnsPoint");
        addPointRow(grid, 0, QCoreApplication::translate("frmGeoLine", "点  X"), problem.boxes[0],
                    problem.boxes[1]);
        addLineRow(grid, 1, QCoreApplication::translate("frmGeoLine", "直线"), problem.boxes[2],
                   problem.boxes[3], problem.boxes[4]);
        addAnswers(grid, 2, problem.solve,
                   {{QCoreApplication::translate("frmGeoLine", "对称点="), {m_lbPSAnsPoint}}});
        m_tabs->addTab(page, QCoreApplication::translate("frmGeoLine", "点关于直线的对称点"));
        m_problems.append(problem);
    }

    auto* cmdExit = MakeControl<QPushButton>(this, "cmdExit",
                                             QCoreApplication::translate("frmGeoLine", "退出"));
    // Without auto-default, the Exit button does not become the default while it has focus, so
    // Enter keeps going to the shown tab's "求解".
    cmdExit->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);

    // Capturing i by value gives each button its own index. Capturing by reference would leave
    // every lambda reading the loop variable after it has gone.
    for (int i = 0; i < m_problems.size(); ++i)
        connect(m_problems[i].solve, &QPushButton::clicked, this, [this, i] { solve(i); });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_tabs, &QTabWidget::currentChanged, this, &frmGeoLine::tabGeo_Change);
    // The first addTab emitted currentChanged before this connection existed, so the initial
    // default button is set here by hand.
    tabGeo_Change(m_tabs->currentIndex());
}

// Each button's default flag is set on every change, so the previous tab's button loses it and
// exactly one tab's button holds it.
void frmGeoLine::tabGeo_Change(int index) {
    for (int i = 0; i < m_problems.size(); ++i)
        m_problems[i].solve->setDefault(i == index);
}

void frmGeoLine::solve(int index) {
    // The texts go to the solver unparsed; reading the numbers and wording any fault are left to
    // calc.
    const QList<QLineEdit*>& boxes = m_problems[index].boxes;
    QStringList texts;
    for (const QLineEdit* box : boxes)
        texts.append(box->text());
    calc::LineAnswers answers;
    switch (index) {
        case 0:
            answers = calc::SolvePointDistance(texts);
            // The labels are overwritten on every run, so an earlier answer never stays beside new
            // input.
            m_lb2PAnswer->setText(answers.first);
            break;
        case 1:
            answers = calc::SolvePointLineDistance(texts);
            m_lbPLAnswer->setText(answers.first);
            break;
        case 2:
            answers = calc::SolveTwoLines(texts);
            m_lb2LAnsPoint->setText(answers.first);
            m_lb2LAnsAngle->setText(answers.angle);
            m_lb2LAnsAngleArctg->setText(answers.arcTangent);
            break;
        case 3:
            answers = calc::SolveReflection(texts);
            m_lbPSAnsPoint->setText(answers.first);
            break;
    }
    // failedBox indexes the same box list the texts came from; a negative value means every box
    // was read. Focusing the box and selecting its text lets the user retype it at once.
    if (answers.failedBox >= 0) {
        QLineEdit* box = boxes[answers.failedBox];
        box->setFocus();
        box->selectAll();
    }
}
