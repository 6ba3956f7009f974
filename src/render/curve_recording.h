#pragma once

#include "render/surface.h"

#include <QString>

#include <functional>
#include <vector>

// A surface that keeps what one entry's curve routines drew, so that the curves can be
// computed away from the picture (on another thread) and painted on it afterwards.
//
// It takes the size and world window of the surface it stands for, so every primitive
// succeeds or fails exactly as it would there. Besides the primitives it keeps, in order,
// the pen changes and the status texts the routines wrote. Replaying all of it on that
// surface gives the same primitives, pen changes and texts as drawing there directly.
// Text primitives and pictures are not kept: curve routines draw neither.
//
// Touches no GUI object; one recording belongs to one thread at a time.
class CurveRecording : public Surface {
public:
    // A recording for the surface of this size and world window (left, top, right, bottom).
    CurveRecording(QSize pixelSize, const QRectF& worldWindow);

    QSize pixelSize() const override { return m_size; }

    // What PlotContext's progress and showStatus callbacks would write.
    void recordProgress(const QString& label, double offset);
    void recordStatus(const QString& text);

    // Paints everything on target and hands the texts to the callbacks, in recorded order.
    void replay(Surface& target, const std::function<void(const QString&, double)>& progress,
                const std::function<void(const QString&)>& showStatus) const;

protected:
    void doClear(int) override {}
    void doLine(double x1, double y1, double x2, double y2, QPointF from, QPointF to) override;
    void doPoint(double x, double y, QPointF at) override;
    void doEllipse(double cx, double cy, double rx, double ry) override;
    void doText(double, double, const QString&) override {}
    void doPicture(const QImage&, QPointF) override {}
    QSizeF textPixelSize(const QString&) const override { return QSizeF(); }
    void stateChanging() override;

private:
    enum class Op { Pen, Line, Point, Ellipse, Progress, Status };
    struct Step {
        Op op;
        double a = 0, b = 0, c = 0, d = 0;  // coordinates; a progress offset in a
        int text = -1;                      // index into m_texts
    };
    // The pen a Pen step sets is known only after the change it announces: it is filled
    // in at the next step (and at replay for a change that ends the recording).
    void settlePen();
    Step penStep() const;

    QSize m_size;
    std::vector<Step> m_steps;
    std::vector<QString> m_texts;
    bool m_penPending = false;
};
