/*
 * Runs the zero, extremum and intersection analyses on the selected explicit curve over the
 * settings' x range, marks the points found on the picture and lists them in a results dialog.
 * AnalyseSelectedCurve builds the curve from the selected slot. For intersections it asks
 * PickSecondCurve for another y-kind slot and narrows that curve's range to the overlap of the
 * two. It then calls the matching calc finder. The list widget's lines serve both as the picker's
 * entries and as the report's curve names, so the list must hold one line per slot, in slot order.
 */
#include "app/analysis_commands.h"

#include "app/app_state.h"
#include "app/drawing_host.h"
#include "app/main_actions.h"
#include "app/navigation.h"
#include "app/picture_view.h"
#include "calc/curve_analysis.h"
#include "core/messages.h"
#include "dialogs/frm_results.h"
#include "render/settings_letters.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QInputDialog>
#include <QListWidget>

#include <cmath>

namespace {

// The analysis markers: a red circle of this radius and the point's coordinates beside it.
constexpr int MarkerColour = 0x0000FF;
constexpr double MarkerRadiusPixels = 4;

QString tr(const char* text) {
    return QCoreApplication::translate("frmMain", text);
}

// The slot of the curve to intersect with, chosen from the other y=f[x] curves; 0 when
// there is none or the choice was cancelled.
int PickSecondCurve(int slot, const AppState& state, const QListWidget& list, QWidget* parent) {
    QStringList texts;
    std::vector<int> candidates;
    for (int s = 1; s <= state.table.FunctionCount; ++s) {
        if (s == slot || state.table[s].kind() != u'y') continue;
        texts.append(list.item(s - 1)->text());
        candidates.push_back(s);
    }
    if (candidates.empty()) {
        const DisplayLetters letters = LettersOf(state.settings);
        ShowMessage(tr("没有其他 ") + letters.LetterY + QStringLiteral("=f[") + letters.LetterX +
                        tr("] 函数可以求交点!"),
                    MessageFlags::IconExclamation);
        return 0;
    }
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("dlgSecondCurve"));
    dialog.setWindowTitle(tr("求交点"));
    dialog.setLabelText(tr("与哪一个函数求交点:"));
    dialog.setComboBoxItems(texts);
    dialog.setComboBoxEditable(false);
    // A cancelled dialog returns 0, and the caller then stops without another message.
    if (dialog.exec() != QDialog::Accepted) return 0;
    // Two curves may read alike: the line's position, not its text, tells them apart.
    const auto* box = dialog.findChild<QComboBox*>();
    const int index = box ? box->currentIndex() : -1;
    // If no combo box is found, the index is -1 and the result is 0, the same as a cancel.
    return index >= 0 && index < int(candidates.size()) ? candidates[index] : 0;
}

// A small circle and the rounded coordinates at each point, over the current picture.
void MarkPoints(const std::vector<calc::CurvePoint>& points, int digits, PictureView& picture,
                DrawingHost& host) {
    Surface& surface = picture.surface();
    const QSize pixels = surface.pixelSize();
    // An empty surface would make the divisions below divide by zero, so no markers are drawn on
    // it.
    if (pixels.isEmpty()) return;
    // Converts the pixel radius into world units separately for each axis, so the circle looks
    // round on screen even when the axes are scaled unequally. Example: a world width of 20 over
    // 800 pixels gives rx = 4 * 20 / 800 = 0.1.
    const double rx =
        MarkerRadiusPixels * std::fabs(surface.worldRight() - surface.worldLeft()) / pixels.width();
    const double ry = MarkerRadiusPixels * std::fabs(surface.worldTop() - surface.worldBottom()) /
                      pixels.height();
    surface.setPen(1, MarkerColour);
    surface.setTextColour(MarkerColour);
    surface.setTextTransparent(true);
    for (const calc::CurvePoint& p : points) {
        surface.drawEllipse(p.x, p.y, rx, ry);
        const QString label =
            u'(' + RoundedNumber(p.x, digits) + u',' + RoundedNumber(p.y, digits) + u')';
        // The label starts one radius away on each axis, so it sits beside the circle rather than
        // over it.
        surface.drawText(p.x + rx, p.y - ry, label);
    }
    // Flushing comes before update(), so that the repaint update() schedules already shows the
    // markers.
    surface.flush();
    host.markersPainted();
    picture.update();
}

}  // namespace

void AnalyseSelectedCurve(int kind, const AppState& state, const QListWidget& list,
                          PictureView& picture, DrawingHost& host, QWidget* parent) {
    const FunctionTable& table = state.table;
    const DisplayLetters letters = LettersOf(state.settings);
    // SelectedIndex is 0-based and the slot 1-based; isLine takes the index, while the table is
    // read by slot.
    const int slot = table.SelectedIndex + 1;
    const double xMin = state.settings.XMin, xMax = state.settings.XMax;
    const auto curve = table.isLine(table.SelectedIndex)
                           ? calc::ExplicitCurveOf(table[slot], xMin, xMax)
                           : std::nullopt;
    // A selection that is not a line and a curve calc cannot build over the range both end here
    // with the same message.
    if (!curve) {
        ShowMessage(tr("请先在函数列表中选择一个 ") + letters.LetterY + QStringLiteral("=f[") +
                        letters.LetterX + tr("] 函数!"),
                    MessageFlags::IconExclamation);
        return;
    }
    std::optional<calc::ExplicitCurve> second;
    int other = 0;
    if (kind == FindIntersections) {
        other = PickSecondCurve(slot, state, list, parent);
        if (other == 0) return;
        second = calc::ExplicitCurveOf(table[other], xMin, xMax);
        // The second curve's range is clamped to the overlap of both curves, and from/to then come
        // from it. Example: a curve over [-5, 3] and a second over [0, 10] are searched over [0,
        // 3].
        second->begin = std::max(second->begin, curve->begin);
        second->end = std::min(second->end, curve->end);
    }
    const double from = second ? second->begin : curve->begin;
    const double to = second ? second->end : curve->end;
    // An empty or unusable range stops here, before any sampling.
    if (!calc::IsAnalysableRange(from, to)) {
        ShowMessage(tr("所选函数在可见范围内没有定义!"), MessageFlags::IconExclamation);
        return;
    }

    const auto listText = [&list](int s) { return list.item(s - 1)->text(); };
    // Takes at least one sample per pixel column, and never fewer than calc::MinimumSamples.
    const int samples = std::max(picture.surface().pixelSize().width(), calc::MinimumSamples);
    std::vector<calc::CurvePoint> points;
    AnalysisReport report;
    // second is set only for FindIntersections, so it is tested first; any kind other than
    // FindExtrema falls through to zeros.
    if (second) {
        points = calc::FindIntersections(curve->f, second->f, from, to, samples);
        report = IntersectionsReport(listText(slot), listText(other), from, to, points, letters);
    } else if (kind == FindExtrema) {
        const std::vector<calc::Extremum> extrema = calc::FindExtrema(curve->f, from, to, samples);
        for (const calc::Extremum& e : extrema)
            points.push_back({e.x, e.y});
        report = ExtremaReport(listText(slot), from, to, extrema, letters);
    } else {
        const std::vector<double> zeros = calc::FindZeros(curve->f, from, to, samples);
        // A zero lies on the x axis, so its marker's y is 0.
        for (const double x : zeros)
            points.push_back({x, 0});
        report = ZerosReport(listText(slot), from, to, zeros, letters);
    }
    // The markers are drawn before the modal dialog opens, so they stay visible while it is shown;
    // Wei sets the decimals of their labels.
    MarkPoints(points, state.settings.Wei, picture, host);
    frmResults dialog(report, parent);
    dialog.exec();
}
