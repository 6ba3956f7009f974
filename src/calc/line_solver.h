#pragma once

#include <QString>
#include <QStringList>

// The four problems of the line geometry solver on points and lines A X + B Y + C = 0,
// from the texts of the boxes to the texts of the answer labels. Boxes are read strictly
// (a number with "." as decimal point, blanks around it allowed). Nothing throws: a box
// that is not a number ("“点1 X”类型不匹配") or has no value as a double ("“点1 X”的值无
// 定义!", 1E400) names the box; all-zero coefficients and arithmetic faults give their
// description. That text becomes the first answer and the other answers are empty.
namespace calc {

// Answers in label order: the first answer label of the tab, then (two lines) the angle
// labels lb2LAnsAngle and lb2LAnsAngleArctg.
struct LineAnswers {
    QString first;
    QString angle;
    QString arcTangent;
    int failedBox = -1;  // the box (in the order given) that the first answer names
};

// tab 0: x1, y1, x2, y2.
LineAnswers SolvePointDistance(const QStringList& boxes);
// tab 1: x0, y0, A, B, C.
LineAnswers SolvePointLineDistance(const QStringList& boxes);
// tab 2: A1, B1, C1, A2, B2, C2.
LineAnswers SolveTwoLines(const QStringList& boxes);
// tab 3: x0, y0, A, B, C.
LineAnswers SolveReflection(const QStringList& boxes);

}  // namespace calc
