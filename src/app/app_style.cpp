/*
 * Overrides two parts of the proxied style. The toolbar's horizontal and vertical extension
 * buttons get icons from ToolbarIcon. PE_FrameGroupBox is painted as a translucent rounded
 * rectangle. Every other icon and primitive is passed to QProxyStyle unchanged.
 */
#include "app/app_style.h"

#include "app/toolbar_icons.h"

#include <QGroupBox>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

QIcon AppStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                             const QWidget* widget) const {
    if (icon == SP_ToolBarHorizontalExtensionButton)
        return ToolbarIcon(QStringLiteral("ExtendRight"));
    if (icon == SP_ToolBarVerticalExtensionButton) return ToolbarIcon(QStringLiteral("ExtendDown"));
    return QProxyStyle::standardIcon(icon, option, widget);
}

void AppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                             QPainter* painter, const QWidget* widget) const {
    if (element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // A faint rounded frame below the title, where the platform style puts its own.
    constexpr int titleGap = 3;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    // A widget that is not a QGroupBox counts as titled, so the frame keeps room for a title. Only
    // an untitled, non-checkable group box starts its frame at the small gap.
    const bool titled = !box || box->isCheckable() || !box->title().isEmpty();
    // Example: an indicator height of 13 and a font height of 16 put the frame's top 16 + 3 = 19
    // pixels down.
    const int top = titled ? std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                                      option->fontMetrics.height()) +
                                 titleGap
                           : titleGap;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QColor(0, 0, 0, 48));
    painter->setBrush(QColor(0, 0, 0, 10));
    // The half-pixel inset puts the one-pixel antialiased pen on pixel centres, so the edge stays
    // inside the rectangle.
    painter->drawRoundedRect(
        QRectF(option->rect.adjusted(0, top, 0, 0)).adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
    painter->restore();
}
