#pragma once
// Where the start page places its controls for a given page size: the background picture and
// the three banners centred, each pair of big buttons hanging below its banner. A pure function
// of the page size and the control sizes, so that the rule is tested without widgets.

#include <QRect>
#include <QSize>

// The controls of the start page, as sizes (input) or as rectangles in the page (result).
template <typename T>
struct OverviewControls {
    T ImageBackground;
    T ImageMarkierungPVAnlagen;
    T ImageMarkierungListen;
    T ImageMarkierungRessourcen;
    T SpeedButtonHaus3D;
    T SpeedButtonPVAnlage;
    T SpeedButtonPVErtrag;
    T SpeedButtonEigenverbrauch;
    T SpeedButtonAdressen;
    T SpeedButtonSolarkredite;
    T SpeedButtonGlobalstrahlungskarten;
    T SpeedButtonSonstiges;
    T LabelTavrinoLink;
};

// Calls f(a.X, b.X) for every control X, in the order above.
template <typename A, typename B, typename F>
void ForEachControl(A& a, B& b, F f)
{
    f(a.ImageBackground, b.ImageBackground);
    f(a.ImageMarkierungPVAnlagen, b.ImageMarkierungPVAnlagen);
    f(a.ImageMarkierungListen, b.ImageMarkierungListen);
    f(a.ImageMarkierungRessourcen, b.ImageMarkierungRessourcen);
    f(a.SpeedButtonHaus3D, b.SpeedButtonHaus3D);
    f(a.SpeedButtonPVAnlage, b.SpeedButtonPVAnlage);
    f(a.SpeedButtonPVErtrag, b.SpeedButtonPVErtrag);
    f(a.SpeedButtonEigenverbrauch, b.SpeedButtonEigenverbrauch);
    f(a.SpeedButtonAdressen, b.SpeedButtonAdressen);
    f(a.SpeedButtonSolarkredite, b.SpeedButtonSolarkredite);
    f(a.SpeedButtonGlobalstrahlungskarten, b.SpeedButtonGlobalstrahlungskarten);
    f(a.SpeedButtonSonstiges, b.SpeedButtonSonstiges);
    f(a.LabelTavrinoLink, b.LabelTavrinoLink);
}

using OverviewSizes = OverviewControls<QSize>;
using OverviewGeometry = OverviewControls<QRect>;

// The page is `width` x `height` (PanelTop). Centring truncates like integer division:
// left = width / 2 - control width / 2.
OverviewGeometry LayoutOverview(int width, int height, const OverviewSizes& sizes);
