#pragma once

#include <QList>
#include <QString>

// The program's numbered messages (resources/strings.txt, one "number<TAB>text" per line;
// "\n" in a text stands for a line feed). An unknown number gives an empty text.
QString StringTableText(int number);
// Every number the table holds, in ascending order.
QList<int> StringTableNumbers();
