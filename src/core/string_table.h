#pragma once

#include <QList>
#include <QString>

// The program's numbered messages (resources/strings.txt, one "number<TAB>text" per line;
// "\n" in a text stands for a line feed), in the interface's language: the installed
// translator's text for the table's text in context "StringTable", else the table's text.
// An unknown number gives an empty text.
QString StringTableText(int number);
// Every number the table holds, in ascending order.
QList<int> StringTableNumbers();
