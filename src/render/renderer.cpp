#include "render/renderer.h"

#include "document/function_table.h"
#include "render/conic_curves.h"
#include "render/explicit_curves.h"
#include "render/frame.h"
#include "render/legend.h"
#include "render/parametric_polar_curves.h"
#include "render/plot_context.h"
#include "render/polygon_curve.h"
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

QString kindOf(const FunctionRecord& record) {
    const QString& code = record.Code;
    return code.section(code.contains(u';') ? u';' : u',', 0, 0);
}

// The pixel boxes the legends of the shown entries will take, so that the frame's texts
// keep clear of them. A hyperbola's or parabola's legend is known only once it is drawn:
// its whole line is kept clear.
std::vector<QRectF> legendLines(const SettingsRecord& s, const FunctionTable& table,
                                Surface& surface) {
    std::vector<QRectF> lines;
    if (!s.ShowFormulae) return lines;
    const double height = LegendLineHeight(surface);
    for (int i = 1; i <= table.FunctionCount; ++i) {
        const FunctionRecord& record = table[i];
        if (!record.Visible) continue;
        const QString kind = kindOf(record);
        QString text;
        for (const LegendPiece& piece :
             LegendPieces(record, kind == u"C" ? QStringLiteral("Cy") : kind, s))
            text += piece.text;
        const double width = kind == u"QH" || kind == u"QP"
                                 ? surface.pixelSize().width()
                                 : surface.textBox(s.XMin, s.YMax, text).width();
        lines.push_back(QRectF(LegendLeft, LegendLineTop(i, height), width, height));
    }
    return lines;
}

}  // namespace

Renderer::Renderer(SettingsRecord& settings, const FunctionTable& table, Surface& surface,
                   StatusSink& status)
    : m_settings(settings), m_table(table), m_surface(surface), m_status(status) {}

void Renderer::Init() {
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
    if (!tickX || !tickY || !ViewResolvesEveryPixel(s, m_surface.pixelSize())) {
        m_status.showStatus(StatusText(AxesOutOfRangeText));
        m_drawing = false;  // an older drawing interrupted by this one stops too
        m_surface.flush();
        m_status.setWaitCursor(false);
        return;
    }
    TickX = *tickX;
    TickY = *tickY;
    DrawFrame(s, m_surface, TickX, TickY, legendLines(s, m_table, m_surface));

    if (!drawFunctions(1, m_table.FunctionCount, generation)) return;
    m_dragImage = m_surface.picture();
    m_status.setWaitCursor(false);
}

void Renderer::DrawFunc(int first, int last) {
    drawFunctions(first, last, ++m_generation);
}

void Renderer::refreshDragImage() {
    m_dragImage = m_surface.picture();
}

bool Renderer::drawFunctions(int first, int last, unsigned generation) {
    first = std::max(first, 1);
    last = std::min(last, m_table.FunctionCount);
    m_drawing = true;
    m_surface.setTextTransparent(m_settings.FormulaeTransparent);
    for (int i = first; i <= last; ++i) {
        m_surface.flush();
        m_status.processPendingEvents();
        if (m_generation != generation) return false;
        if (i > m_table.FunctionCount) break;
        showProgress(QCoreApplication::translate("Renderer", "条图像("), i, 0, first, last);
        const FunctionRecord& record = m_table[i];
        if (!record.Visible) continue;
        if (!plotEntry(i, first, last, generation)) return false;
        PrintFml(i, record, EvalMode, m_settings, m_surface);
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
    const QString kind = kindOf(record);
    EvalMode = kind;
    if (kind == u"y") return PlotExplicitY(record, context);
    if (kind == u"x") return PlotExplicitX(record, context);
    if (kind == u"C") {
        EvalMode = QStringLiteral("Cy");
        return PlotParametric(record, context);
    }
    if (kind == u"P") return PlotPolar(record, context);
    if (kind == u"B") return PlotAngleOfRadius(record, context);
    if (kind == u"Line") return PlotPolygon(record, context);
    if (kind == u"Quad" || kind == u"QC" || kind == u"QE" || kind == u"QH" || kind == u"QP")
        return PlotConic(record, context, EvalMode);
    return true;
}
