/*
 * Keeps the tracing mode's picked slot and point, and turns the window's clicks, moves and arrow
 * keys into calc calls. click picks a slot with calc::PickCurve; follow and step recompute m_point
 * on the record at that slot; point() and statusText() read it back. Each call looks the record up
 * again by slot through curve(), so a slot beyond the table's current count reads as nothing
 * picked.
 */
#include "app/curve_tracer.h"

#include "app/navigation.h"
#include "calc/function_calculator.h"
#include "document/function_list.h"
#include "render/settings_letters.h"

#include <QCoreApplication>

void CurveTracer::setActive(bool on) {
    m_active = on;
    // Turning the mode on also clears the state, so each new trace begins with a fresh click.
    m_slot = 0;
    m_point = {};
}

calc::TraceView CurveTracer::view(QSize surface) const {
    return calc::TraceView::of(m_state.settings, surface);
}

std::optional<calc::TracedCurve> CurveTracer::curve() const {
    if (m_slot < 1 || m_slot > m_state.table.FunctionCount) return std::nullopt;
    return calc::TracedCurve::of(m_state.table[m_slot]);
}

bool CurveTracer::click(QPointF pixel, QSize surface) {
    m_slot = calc::PickCurve(m_state.table, view(surface), pixel);
    if (m_slot == 0) {
        // A click that misses every curve ends the mode.
        setActive(false);
        return false;
    }
    return follow(pixel, surface);
}

bool CurveTracer::follow(QPointF pixel, QSize surface) {
    const std::optional<calc::TracedCurve> traced = curve();
    if (!traced) return false;
    m_point = calc::FollowPointer(*traced, view(surface), pixel);
    return true;
}

bool CurveTracer::step(int direction, QSize surface) {
    const std::optional<calc::TracedCurve> traced = curve();
    if (!traced) return false;
    // Steps from the parameter of the last point, so a step after follow continues from where the
    // pointer left off.
    m_point = calc::StepAlong(*traced, view(surface), m_point.parameter, direction);
    return true;
}

std::optional<QPointF> CurveTracer::point() const {
    if (!curve()) return std::nullopt;
    return m_point.point;
}

QString CurveTracer::statusText() const {
    const std::optional<calc::TracedCurve> traced = curve();
    if (!traced) return QCoreApplication::translate("frmMain", "跟踪: 单击要跟踪的曲线");
    const int places = m_state.settings.Wei;
    QString text = QCoreApplication::translate("frmMain", "跟踪") + u' ' +
                   ListLine(m_state.table[m_slot], LettersOf(m_state.settings)) +
                   QStringLiteral("  ");
    if (!m_point.point) return text + QCoreApplication::translate("frmMain", "无定义");
    text += u'(' + RoundedNumber(m_point.point->x(), places) + u',' +
            RoundedNumber(m_point.point->y(), places) + u')';
    // Only y-kind curves show a slope; an undefined slope shows the overflow word instead of a
    // number.
    if (traced->kind() == u'y') {
        const std::optional<double> slope = traced->slopeAt(m_point.parameter);
        text += QStringLiteral("  ") + QCoreApplication::translate("frmMain", "斜率") + u' ' +
                (slope ? RoundedNumber(*slope, places)
                       : QCoreApplication::translate("frmMain", "溢出"));
    }
    return text;
}
