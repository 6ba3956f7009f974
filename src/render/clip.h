#pragma once

#include <QPointF>
#include <QRectF>

#include <optional>
#include <utility>

// The part of the segment a-b inside rect (Liang-Barsky), if any.
std::optional<std::pair<QPointF, QPointF>> ClipSegment(QPointF a, QPointF b, const QRectF& rect);
