#pragma once

#include <QString>

struct FunctionRecord;
struct SettingsRecord;

// The tooltip of a function list line: the record's formula as the drawing's legend writes
// it, with the display letters and the markers of its extra curves and lines ("y=x^2 一阶导数",
// "(x-0)^2/2^2+(y-0)^2/1^2=1 准线"). Empty for a record that the legend does not name (a
// hyperbola or parabola without a direction).
QString FormulaTip(const FunctionRecord& record, const SettingsRecord& settings);
