/*
 * Clips a segment to a rectangle by narrowing the segment's parameter range [t0, t1], where 0 is a
 * and 1 is b, against each of the four edges. If the range becomes empty at any edge, the segment
 * misses the rectangle. Otherwise the surviving ends are rebuilt from a and the direction.
 */
#include "render/clip.h"

#include <algorithm>

std::optional<std::pair<QPointF, QPointF>> ClipSegment(QPointF a, QPointF b, const QRectF& rect) {
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    double t0 = 0, t1 = 1;
    // The left, right, top and bottom edges in order. A point at parameter t is inside an edge
    // when p·t ≤ q.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - rect.left(), rect.right() - a.x(), a.y() - rect.top(),
                         rect.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        // The segment is parallel to this edge. It is wholly outside when a is on the outer side,
        // and the edge imposes no limit otherwise.
        if (p[i] == 0) {
            if (q[i] < 0) return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        // A negative p means the segment enters across this edge and raises t0. A positive p means
        // it leaves and lowers t1.
        if (p[i] < 0) {
            if (t > t1) return std::nullopt;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return std::nullopt;
            t1 = std::min(t1, t);
        }
    }
    // Unclipped ends keep a and b exactly. For example, a = (-1, 0), b = (1, 0) against x in [0,
    // 2] gives t0 = 0.5, so from = (0, 0) and to = b.
    const QPointF from = t0 > 0 ? QPointF(a.x() + t0 * dx, a.y() + t0 * dy) : a;
    const QPointF to = t1 < 1 ? QPointF(a.x() + t1 * dx, a.y() + t1 * dy) : b;
    return std::make_pair(from, to);
}
