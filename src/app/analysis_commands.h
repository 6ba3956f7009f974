#pragma once

class DrawingHost;
class PictureView;
class QListWidget;
class QWidget;
struct AppState;

// 求零点, 求极值, 求交点 (AnalysisKind) for the selected y=f[x] curve over the visible x range:
// the points are marked on the picture until the next drawing and listed in frmResults.
// Intersections ask for the second curve among the other y=f[x] curves; the list's lines
// name the curves.
void AnalyseSelectedCurve(int kind, const AppState& state, const QListWidget& list,
                          PictureView& picture, DrawingHost& host, QWidget* parent);
