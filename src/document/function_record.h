#pragma once

#include "core/constants.h"

#include <QChar>
#include <QString>

// One curve of the function table. Code starts with the kind letter:
//   "y," / "x," / "P," / "B," + compiled tokens      explicit and polar kinds
//   "C;" parameter ";" X tokens ";" Y tokens          parametric
//   "Line," x1 "," y1 "," ... "," yn ","               polygon (TokenCount = sides)
//   "Quad," / "QC," / "QE," / "QH," / "QP," numbers     conic
// Definition holds the right-hand side with the display letters ("X;Y" for parametric,
// the Code text for polygons and conics).
struct FunctionRecord {
    QString Definition;
    QString Code;
    int TokenCount = 0;
    int TokenCount2 = 0;
    int Colour = 0;  // RGB, red in the low byte
    int Width = 1;   // pixels
    int Visible = 1;
    double RangeBegin = -NoBound;
    double RangeEnd = NoBound;
    int DrawLines = 1;
    double ConstA = 0;
    int D1Colour = 0, D1Width = 1, D1Show = 0;
    int D2Colour = 0, D2Width = 1, D2Show = 0;
    int IntColour = 0, IntWidth = 1, IntShow = 0;
    double IntStartX = 0, IntStartY = 0;
    int ShowAsymptotes = 0;
    int ShowDirectrix = 0;

    // The kind letter ("y", "x", "L", "Q", "C", "P", "B"), or a null character.
    QChar kind() const { return Code.isEmpty() ? QChar() : Code.front(); }

    bool operator==(const FunctionRecord&) const = default;
};
