/*
 * Shared helpers for the entry dialog tests: a fixture method that seeds a table slot for
 * modifying, typing helpers that send real key events, and Tokens, which compiles an expression so
 * stored codes compare with the compiler's output.
 */
#include "entry_test_support.h"

#include "expr/compiler.h"

#include <QtTest>

void EntryFixture::selectForModify(const FunctionRecord& record, int slot) {
    table[slot] = record;
    table.FunctionCount = std::max(table.FunctionCount, slot);
    // Slots count from 1, while SelectedIndex counts from 0.
    table.SelectedIndex = slot - 1;
    table.EditMode = 2;
}

void TypeText(QLineEdit* box, const QString& text) {
    for (QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClicks(box, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void Retype(QLineEdit* box, const QString& text) {
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        TypeText(box, text);
}

QString Tokens(const QString& text, const QString& variable) {
    expr::CompilerState state;
    state.VariableNames = QStringList{variable};
    QString code;
    if (expr::CheckAndCompile(text, code, state) != 0) return QString();
    return code;
}
