#pragma once

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// "线性解析几何工具集": four problems on points and lines A X + B Y + C = 0, one tab each
// with its boxes, its "求解" button (the default button while its tab is shown) and its
// answer labels (calc/line_solver.h does the numbers). Faults are written into the tab's
// first answer label, never shown as message boxes; a box that cannot be read is named
// there, and gets the focus with its text selected.
class frmGeoLine : public QDialog {
public:
    explicit frmGeoLine(QWidget* parent = nullptr);

private:
    struct Problem {
        QList<QLineEdit*> boxes;
        QPushButton* solve = nullptr;
    };

    void tabGeo_Change(int index);
    void solve(int index);

    QTabWidget* m_tabs;
    QList<Problem> m_problems;
    QLabel *m_lb2PAnswer, *m_lbPLAnswer, *m_lb2LAnsPoint, *m_lb2LAnsAngle, *m_lb2LAnsAngleArctg,
        *m_lbPSAnsPoint;
};
