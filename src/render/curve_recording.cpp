/*
 * Records a Surface's draws as a list of steps, with the texts kept apart and referred to by
 * index, and plays them back in order on another surface.
 */
#include "render/curve_recording.h"

CurveRecording::CurveRecording(QSize pixelSize, const QRectF& worldWindow) : m_size(pixelSize) {
    setWorldWindow(worldWindow.left(), worldWindow.top(), worldWindow.right(),
                   worldWindow.bottom());
    // A pen no routine sets, so that the first setPen is always kept (the target's pen
    // when it is replayed is not known here).
    setPen(-1, -1);
    // Any step left by the setup is dropped, so the recording starts empty with no pen pending.
    m_steps.clear();
    m_penPending = false;
}

void CurveRecording::stateChanging() {
    // The pen step pending before is settled first, because the change it announced has taken
    // effect by now.
    settlePen();
    m_steps.push_back({Op::Pen});
    m_penPending = true;
}

void CurveRecording::settlePen() {
    if (!m_penPending) return;
    // The placeholder is always the last step, since every push settles it first.
    m_steps.back() = penStep();
    m_penPending = false;
}

CurveRecording::Step CurveRecording::penStep() const {
    // Width and colour travel in a and b; replay turns them back into ints.
    return {Op::Pen, double(pen().width), double(pen().colour)};
}

void CurveRecording::doLine(double x1, double y1, double x2, double y2, QPointF, QPointF) {
    settlePen();
    m_steps.push_back({Op::Line, x1, y1, x2, y2});
}

void CurveRecording::doPoint(double x, double y, QPointF) {
    settlePen();
    m_steps.push_back({Op::Point, x, y});
}

void CurveRecording::doEllipse(double cx, double cy, double rx, double ry) {
    settlePen();
    m_steps.push_back({Op::Ellipse, cx, cy, rx, ry});
}

void CurveRecording::recordProgress(const QString& label, double offset) {
    settlePen();
    m_texts.push_back(label);
    // The step refers to its text by its position in m_texts.
    m_steps.push_back({Op::Progress, offset, 0, 0, 0, int(m_texts.size() - 1)});
}

void CurveRecording::recordStatus(const QString& text) {
    settlePen();
    m_texts.push_back(text);
    m_steps.push_back({Op::Status, 0, 0, 0, 0, int(m_texts.size() - 1)});
}

void CurveRecording::replay(Surface& target,
                            const std::function<void(const QString&, double)>& progress,
                            const std::function<void(const QString&)>& showStatus) const {
    for (std::size_t k = 0; k < m_steps.size(); ++k) {
        // A pen change that ended the recording was never settled, so its pen is the current one.
        const bool unsettled = m_penPending && k + 1 == m_steps.size();
        const Step s = unsettled ? penStep() : m_steps[k];
        switch (s.op) {
            case Op::Pen:
                target.setPen(int(s.a), int(s.b));
                break;
            case Op::Line:
                target.drawLine(s.a, s.b, s.c, s.d);
                break;
            case Op::Point:
                target.drawPoint(s.a, s.b);
                break;
            case Op::Ellipse:
                target.drawEllipse(s.a, s.b, s.c, s.d);
                break;
            case Op::Progress:
                progress(m_texts[std::size_t(s.text)], s.a);
                break;
            case Op::Status:
                showStatus(m_texts[std::size_t(s.text)]);
                break;
        }
    }
}
