/*
 * Drives a drawing: Init sets up the view, clears and frames the picture, then drawFunctions
 * paints each visible entry in list order, each followed by its legend. Every Init and DrawFunc
 * takes a new generation number. The drawing yields to events once per entry, and a generation
 * that no longer matches m_generation makes the older drawing return false at once. It then leaves
 * the status, the cursor and the drag image to the newer drawing.
 */
#include "render/renderer.h"

#include "document/function_table.h"
#include "render/curve_planner.h"
#include "render/frame.h"
#include "render/legend.h"
#include "render/plot_context.h"
#include "render/plot_entry.h"
#include "render/status_sink.h"
#include "render/surface.h"
#include "render/view.h"
#include "settings/settings_record.h"

#include <QCoreApplication>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The pixel boxes the legends of the shown entries will take, so that the frame's texts
// keep clear of them.
std::vector<QRectF> legendLines(const SettingsRecord& s, const FunctionTable& table,
                                CurveCache& curves, Surface& surface) {
    // Empty when formulae are hidden. Otherwise there is one box per visible record, placed at the
    // line of its list index, so hidden records leave gaps. Each width is measured by joining the
    // legend's piece texts.
    std::vector<QRectF> lines;
    if (!s.ShowFormulae) return lines;
    const double height = LegendLineHeight(surface);
    for (int i = 1; i <= table.FunctionCount; ++i) {
        const FunctionRecord& record = table[i];
        if (!record.Visible) continue;
        const CurveDescription& curve = curves.get(record.Code)->description;
        QString text;
        for (const LegendPiece& piece : LegendPieces(record, curve, LegendMode(curve), s))
            text += piece.text;
        const double width = surface.textBox(s.XMin, s.YMax, text).width();
        lines.push_back(QRectF(LegendLeft, LegendLineTop(i, height), width, height));
    }
    return lines;
}

}  // namespace

Renderer::Renderer(SettingsRecord& settings, const FunctionTable& table, Surface& surface,
                   StatusSink& status)
    : m_settings(settings), m_table(table), m_surface(surface), m_status(status) {}

void Renderer::Init() {
    // Incremented first, so a drawing still running sees the change at its next event check and
    // stops.
    const unsigned generation = ++m_generation;
    SettingsRecord& s = m_settings;
    m_status.setWaitCursor(true);
    m_status.showStatus(StatusText(DrawingFrameText));

    SetViewRectangle(s, m_surface.widthTwips(), m_surface.heightTwips());
    m_surface.clear(s.BackgroundColour);
    m_surface.setTextTransparent(true);
    m_surface.setWorldWindow(s.XMin, s.YMax, s.XMax, s.YMin);

    const auto tickX = TickStep(s.GridSize, s.AxesInitX, s.AxesStepX);
    const auto tickY = TickStep(s.GridSizeY, s.AxesInitY, s.AxesStepY);
    // On failure nothing is drawn on the cleared surface and the drag image keeps its previous
    // picture.
    if (!tickX || !tickY || !ViewResolvesEveryPixel(s, m_surface.pixelSize())) {
        m_status.showStatus(StatusText(AxesOutOfRangeText));
        m_drawing = false;  // an older drawing interrupted by this one stops too
        m_surface.flush();
        m_status.setWaitCursor(false);
        return;
    }
    TickX = *tickX;
    TickY = *tickY;
    // The curves are computed while the frame is painted.
    m_curves.keepOnly(m_table);
    std::unique_ptr<CurvePlanner> planner = planCurves(1, m_table.FunctionCount, generation);
    DrawFrame(s, m_surface, TickX, TickY, legendLines(s, m_table, m_curves, m_surface));

    // A stopped drawing returns here with the wait cursor left on and the old drag image kept.
    if (!drawFunctions(1, m_table.FunctionCount, generation, std::move(planner))) return;
    m_dragImage = m_surface.picture();
    m_status.setWaitCursor(false);
}

void Renderer::DrawFunc(int first, int last) {
    const unsigned generation = ++m_generation;
    // planCurves expects a clipped range. When first > last after clipping, nothing is drawn, but
    // the ready text is still shown.
    first = std::max(first, 1);
    last = std::min(last, m_table.FunctionCount);
    drawFunctions(first, last, generation, planCurves(first, last, generation));
}

void Renderer::refreshDragImage() {
    m_dragImage = m_surface.picture();
}

std::unique_ptr<CurvePlanner> Renderer::planCurves(int first, int last, unsigned generation) {
    if (m_settings.DemoDraw || first > last) return nullptr;
    const QRectF window(QPointF(m_surface.worldLeft(), m_surface.worldTop()),
                        QPointF(m_surface.worldRight(), m_surface.worldBottom()));
    return std::make_unique<CurvePlanner>(m_settings, m_table, first, last, m_curves,
                                          m_surface.pixelSize(), window, m_generation, generation);
}

bool Renderer::drawFunctions(int first, int last, unsigned generation,
                             std::unique_ptr<CurvePlanner> planner) {
    m_drawing = true;
    m_surface.setTextTransparent(m_settings.FormulaeTransparent);
    for (int i = first; i <= last; ++i) {
        // Flushing and processing events before each entry is what lets a zoom or pan start a
        // newer drawing; the check just after stops this one before it draws more.
        m_surface.flush();
        m_status.processPendingEvents();
        if (m_generation != generation) return false;
        // The count is re-read on each pass because it can change while events are processed.
        if (i > m_table.FunctionCount) break;
        showProgress(QCoreApplication::translate("Renderer", "条图像("), i, 0, first, last);
        const FunctionRecord& record = m_table[i];
        if (!record.Visible) continue;
        CurvePlanner::Plan plan = planner ? planner->take(i) : CurvePlanner::Plan();
        // A planned result is used only when the record still equals the one it was computed from.
        // An entry edited meanwhile, or any entry under DemoDraw, is plotted directly.
        if (plan.curves && plan.record == record) {
            plan.curves->replay(
                m_surface,
                [=, this](const QString& label, double offset) {
                    showProgress(label, i, offset, first, last);
                },
                [this](const QString& text) { m_status.showStatus(text); });
            // Set after replay so that PrintFml below reads this entry's mode.
            EvalMode = plan.evalMode;
        } else if (!plotEntry(i, first, last, generation)) {
            return false;
        }
        PrintFml(i, record, m_curves.get(record.Code)->description, EvalMode, m_settings,
                 m_surface);
    }
    m_surface.flush();
    m_status.showStatus(StatusText(ReadyText));
    m_drawing = false;
    return true;
}

QString StatusText(const char16_t* text) {
    return QCoreApplication::translate("Renderer", QString::fromUtf16(text).toUtf8().constData());
}

void Renderer::showProgress(const QString& label, int i, double offset, int first, int last) {
    // (i - first) + offset rather than (i + offset) - first: 0.2 stays 0.2, so the
    // secondary curves of the first entry read 11, 21 and 31 percent of two entries.
    const double percent = std::floor(((i - first) + offset) * 100 / (last - first + 1) + 1);
    m_status.showStatus(QCoreApplication::translate("Renderer", "正在画第") + QString::number(i) +
                        label + QString::number(percent, 'f', 0) +
                        QCoreApplication::translate("Renderer", "% 已完成)"));
}

bool Renderer::plotEntry(int i, int first, int last, unsigned generation) {
    const FunctionRecord& record = m_table[i];
    // The last callback flushes, processes events after each drawn piece and reports whether this
    // drawing is still the newest, so PlotEntry can stop midway.
    PlotContext context{
        m_settings,
        m_surface,
        [=, this](const QString& label, double offset) {
            showProgress(label, i, offset, first, last);
        },
        [this](const QString& text) { m_status.showStatus(text); },
        [generation, this] {
            m_surface.flush();
            m_status.processPendingEvents();
            return m_generation == generation;
        },
    };
    return PlotEntry(record, *m_curves.get(record.Code), context, EvalMode);
}
