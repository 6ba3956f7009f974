#pragma once

#include <QProxyStyle>

// The platform's style, with the few pictures that it would load from image files drawn by
// the program instead: the arrows of the menu bar's and the toolbar's overflow buttons and
// the frame of the function panel. Loading the first image file reads in every
// image-format plugin, which would delay the window's first paint.
class AppStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};
