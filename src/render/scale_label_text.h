#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The number texts of the scale labels along one axis.
//
// values are the labelled grid positions in increasing order. Each text is the general
// number text (15 significant digits) of its value; when that makes two neighbours read the
// same (a view a few billionths wide, far from the origin), every text of the axis gets the
// fewest further digits that tell all neighbours apart. Under pi scaling the number is the
// value divided by π, followed by "π": "0", "π", "-π", "2π", "0.5π". The texts carry no
// leading space.
QStringList ScaleLabelTexts(const std::vector<double>& values, bool pi);
