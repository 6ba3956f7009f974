#include "render/label_board.h"

#include <algorithm>

bool BoxesApart(const QRectF& a, const QRectF& b, double gap) {
    return a.right() + gap <= b.left() || b.right() + gap <= a.left() ||
           a.bottom() + gap <= b.top() || b.bottom() + gap <= a.top();
}

bool LabelBoard::inside(const QRectF& box) const {
    // Half the margin: a text placed along an edge may come a rounding error closer to it.
    // Written so that NaN fails.
    const double margin = EdgeMargin / 2;
    return box.left() >= margin && box.top() >= margin &&
           box.right() <= m_picture.width() - margin && box.bottom() <= m_picture.height() - margin;
}

bool LabelBoard::fits(const QRectF& box) const {
    return inside(box) && std::all_of(m_placed.begin(), m_placed.end(), [&](const QRectF& placed) {
               return BoxesApart(box, placed);
           });
}
