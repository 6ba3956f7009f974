#pragma once

#include "document/display_letters.h"

#include <QDialog>

class FunctionTable;
class GreekLetterTarget;
class ModuleSlots;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct SettingsRecord;

// "函数计算器": the value of an explicit function at a point, its derivative, its definite
// integral or its one-sided limits (calc/function_calculator.h does the numbers). The
// function is picked from the table's explicit kinds (the other kinds show a blank line, so
// line numbers stay slot numbers minus one) or typed into txFunc with the letters of the
// settings; custom functions come from the module slots.
//
// Bad number boxes and expressions are reported as message boxes with the faulty character
// (or a box without a value) selected, and clear the results, as a change of mode does;
// undefined results and overflow show "溢出" in the result box. "计算" is disabled
// while a calculation runs, which keeps handling window events.
class frmFunCal : public QDialog {
public:
    frmFunCal(const FunctionTable& table, const SettingsRecord& settings,
              const ModuleSlots& modules, QWidget* parent = nullptr);

    int mode() const { return m_mode; }
    // CurrentConstA: the value of a from the last calculation (0 before the first). The
    // plotter gives every function its own a, so drawings never depend on it.
    double currentConstA() const { return m_currentConstA; }

    void done(int result) override;

private:
    void lstFunc_Click(int row);
    void optF_Click(int index);
    void cmdCalc_Click();
    void clearResults();
    void cmdAddElla_Click();

    const FunctionTable& m_table;
    const ModuleSlots& m_modules;
    DisplayLetters m_letters;
    int m_mode = 0;
    double m_currentConstA = 0;
    bool m_closing = false;

    QListWidget* m_lstFunc;
    QLabel *m_lbIn, *m_lbX, *m_lbX2, *m_lbA, *m_lbY, *m_lbY2, *m_lbTip;
    QLineEdit *m_txFunc, *m_txX, *m_txX2, *m_txA, *m_txY, *m_txY2;
    QButtonGroup* m_optF;
    QPushButton* m_cmdCalc;
    GreekLetterTarget* m_greekTarget;
};
