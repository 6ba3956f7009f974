#pragma once

#include "dialogs/entry_fields.h"

#include <QDialog>
#include <QStringList>

class ColourLabel;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QScrollBar;

// "多边形": adds or modifies a polygon one side at a time. Side 1 has a start and an end
// point; every later side starts where the previous one ended. The scroll bar hsb1 runs over
// the side positions, the sides entered so far plus one empty position at the end (at most
// 1000 positions, so 999 sides and 1000 vertices). Emptying both end boxes of a side that is
// not the last offers to delete its end vertex. Bad text is refused with "输入有误!" and the
// dialog stays on its side; nothing is written to the table before every check passes.
class frmFuncAddPoly : public QDialog {
public:
    explicit frmFuncAddPoly(const entry::EntryContext& context, QWidget* parent = nullptr);

    static constexpr int MaxPositions = 1000;
    static constexpr int MaxItems = 2048;

protected:
    // Return in the side box goes to that side; anywhere else it stores the polygon.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    int positions() const;
    void setPositions(int count);
    void showSide(int side);
    bool leaveSide(int to);
    void storeSide(int side, bool leadingNumbers);
    bool boxesNumeric() const;
    void Confirm();
    void hsb1_Change();
    void txLine_Entered();
    void cmdAdd_Click();

    entry::EntryContext m_context;
    QStringList m_items;  // x and y of vertex v at 2v - 1 and 2v (item 0 unused)
    int m_current = 1;
    bool m_updating = false;

    QLineEdit* txLine;
    QScrollBar* hsb1;
    QLineEdit* txXB;
    QLineEdit* txYB;
    QLineEdit* txXE;
    QLineEdit* txYE;
    QCheckBox* chkHide;
    entry::WidthBox* txWidth;
    ColourLabel* lbColour;
    QPushButton* cmdAdd;
    QPushButton* cmdCancel;
};
