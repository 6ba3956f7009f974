#pragma once

#include <QRectF>
#include <QSizeF>

#include <vector>

// Where the texts of the frame may still go, in pixels of the picture: wholly inside it and
// clear of every text placed before.
//
// Texts keep LabelGap pixels apart: 3 must stay clear on every device, and half a pixel
// more allows for positions that devices round (SVG keeps 6 digits), which is also why
// texts keep EdgeMargin from the edges.
inline constexpr double LabelGap = 3.5;
inline constexpr double EdgeMargin = 1;

// True when the boxes are at least gap apart across or down.
bool BoxesApart(const QRectF& a, const QRectF& b, double gap = LabelGap);

class LabelBoard {
public:
    explicit LabelBoard(QSizeF picture) : m_picture(picture) {}

    bool inside(const QRectF& box) const;
    // Inside and apart from every placed box.
    bool fits(const QRectF& box) const;
    void place(const QRectF& box) { m_placed.push_back(box); }

private:
    QSizeF m_picture;
    std::vector<QRectF> m_placed;
};
