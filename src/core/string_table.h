#pragma once

#include <QString>

// The program's numbered messages (resources/strings.txt, one "number<TAB>text" per line;
// "\n" in a text stands for a line feed). An unknown number gives an empty text.
QString StringTableText(int number);
