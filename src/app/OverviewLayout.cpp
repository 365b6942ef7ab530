#include "app/OverviewLayout.h"

#include <algorithm>

namespace {
// Left edge that centres a control of `controlWidth` in a page of `width`.
int CentredLeft(int width, int controlWidth)
{
    return width / 2 - controlWidth / 2;
}

QRect Centred(int width, int height, const QSize& size, int verticalOffset)
{
    return QRect(QPoint(CentredLeft(width, size.width()), height / 2 - size.height() / 2 + verticalOffset),
                 size);
}

// Right edge as the original counts it: left + width (one past the last pixel column).
int RightEdge(const QRect& rect)
{
    return rect.left() + rect.width();
}

int BottomEdge(const QRect& rect)
{
    return rect.top() + rect.height();
}

// A pair of buttons below a banner: the left one `inset` from the banner's left edge, the right
// one ending `inset` before the banner's right edge, both `gap` pixels below the banner.
void HangBelow(const QRect& banner, int inset, int gap, const QSize& leftSize, QRect& left,
               const QSize& rightSize, QRect& right)
{
    const int top = BottomEdge(banner) + gap;
    left = QRect(QPoint(banner.left() + inset, top), leftSize);
    right = QRect(QPoint(RightEdge(banner) - inset - rightSize.width(), top), rightSize);
}
} // namespace

OverviewGeometry LayoutOverview(int width, int height, const OverviewSizes& sizes)
{
    OverviewGeometry g;
    g.ImageBackground = Centred(width, height, sizes.ImageBackground, 0);
    g.ImageMarkierungPVAnlagen = Centred(width, height, sizes.ImageMarkierungPVAnlagen, -220);
    g.ImageMarkierungListen = Centred(width, height, sizes.ImageMarkierungListen, -60);
    g.ImageMarkierungRessourcen = Centred(width, height, sizes.ImageMarkierungRessourcen, 100);

    HangBelow(g.ImageMarkierungPVAnlagen, 25, 1, sizes.SpeedButtonHaus3D, g.SpeedButtonHaus3D,
              sizes.SpeedButtonPVAnlage, g.SpeedButtonPVAnlage);
    HangBelow(g.ImageMarkierungListen, 25, 1, sizes.SpeedButtonPVErtrag, g.SpeedButtonPVErtrag,
              sizes.SpeedButtonEigenverbrauch, g.SpeedButtonEigenverbrauch);
    HangBelow(g.ImageMarkierungRessourcen, 20, 1, sizes.SpeedButtonAdressen, g.SpeedButtonAdressen,
              sizes.SpeedButtonSolarkredite, g.SpeedButtonSolarkredite);
    HangBelow(g.ImageMarkierungRessourcen, 20, 40, sizes.SpeedButtonGlobalstrahlungskarten,
              g.SpeedButtonGlobalstrahlungskarten, sizes.SpeedButtonSonstiges, g.SpeedButtonSonstiges);

    // The product link sits in the lower right corner of the picture, and stays on the page
    // when the page is smaller than the picture.
    const int right = std::min(RightEdge(g.ImageBackground), width) - 16;
    const int bottom = std::min(BottomEdge(g.ImageBackground), height) - 10;
    g.LabelTavrinoLink = QRect(QPoint(right - sizes.LabelTavrinoLink.width(),
                                      bottom - sizes.LabelTavrinoLink.height()),
                               sizes.LabelTavrinoLink);
    return g;
}
