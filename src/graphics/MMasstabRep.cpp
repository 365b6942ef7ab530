#include "graphics/MMasstabRep.h"

#include "common/Format.h"
#include "common/Numbers.h"
#include "graphics/MVirtualView.h"
#include "graphics/ScaleTicks.h"
#include "platform/MCanvas.h"
#include "platform/MPdfEngine.h"

#include <QString>
#include <vector>

namespace {
constexpr int Black = 0;
constexpr int InfoBackground = MCanvas::SystemColor(24); // clInfoBk, the tooltip background
// Ticks farther off than this are left out: no surface reaches that far, and the canvas's pen
// position (label x + text width) must not overflow.
constexpr int FarOffScreenPx = 1 << 30;

struct Tick {
    int X;         // screen x of the tick line
    QString Label; // its world position
};

// The figures of one scale bar in screen pixels. Sums are formed in double and rounded with
// near(), which clamps, so an absurd extent cannot overflow an int.
struct MasstabFigure {
    int BarHeight = 0;
    QPoint BarCorner1, BarCorner2;
    int TickTop = 0;    // top of the tick lines and of the labels
    int TickBottom = 0;
    std::vector<Tick> Ticks;
    QPoint BoxCorner1, BoxCorner2;
};

MasstabFigure FigureOf(const MMasstabRep& bar, const MVirtualView& view)
{
    MasstabFigure figure;
    // The screen x of the world width (the origin included) sets the height.
    const int h = near(view.WorldToScreenX(view.WorldMaxX - view.WorldMinX) * bar.HeightPercent / 100.0);
    const double left = view.WorldToScreenX(bar.X);
    const double base = view.WorldToScreenY(bar.Y);
    figure.BarHeight = h;
    figure.BarCorner1 = QPoint(near(left), near(base + h));
    figure.BarCorner2 = QPoint(view.WorldToScreenX(bar.X + bar.XSize), near(base + 2.0 * h));
    figure.TickTop = near(base + h);
    figure.TickBottom = near(base + near(h * 1.7));
    if (const auto ticks = ComputeScaleTicks(bar.X, bar.XSize, near(bar.XSize * view.ScaleX))) {
        for (int i = 0; i <= ticks->Count; ++i) {
            const double x = ticks->TickAt(i);
            const int screenX = view.WorldToScreenX(x);
            if (screenX > -FarOffScreenPx && screenX < FarOffScreenPx)
                figure.Ticks.push_back({screenX, Format(ticks->LabelFormat, {x})});
        }
    }
    figure.BoxCorner1 = QPoint(near(left - h), near(base));
    figure.BoxCorner2 = QPoint(near(left - 2.0 * h), view.WorldToScreenY(bar.Y + bar.YSize));
    return figure;
}
} // namespace

MMasstabRep::MMasstabRep(MBaseStructur* ownerList, double x, double y, int typeNum, int objId)
    : MBaseRep(ownerList)
{
    RepTyp = MasstabRepTyp;
    SetObject(typeNum, objId);
    X = x;
    Y = y;
    Z = 0.0;
    XSize = 1650.0;
    YSize = 1850.0;
    ZSize = 5.0;
    PenColor = Black;
    BrushColor = InfoBackground;
    PenWidth = 1;
    PenStyle = static_cast<unsigned char>(MPenStyle::Solid);
}

MBaseRep* MMasstabRep::Clone(MBaseStructur& target) const
{
    auto* copy = new MMasstabRep(&target, X, Y, ObjectTypeNum, ObjektID);
    CopyColoursTo(*copy);
    return copy;
}

void MMasstabRep::ReadFromStream(QDataStream& stream)
{
    ReadStreamRecord(stream);
}

void MMasstabRep::WriteToStream(QDataStream& stream) const
{
    WriteStreamRecord(stream);
}

void MMasstabRep::Draw(MVirtualView& view)
{
    MCanvas* canvas = view.Canvas;
    if (!canvas)
        return;
    const MasstabFigure figure = FigureOf(*this, view);
    BarHeight = figure.BarHeight;
    ApplyPenAndBrush(*canvas);
    canvas->Rectangle(figure.BarCorner1.x(), figure.BarCorner1.y(), figure.BarCorner2.x(), figure.BarCorner2.y());
    // The labels use the font the previously drawn representation left on the canvas.
    for (const Tick& tick : figure.Ticks) {
        canvas->MoveTo(tick.X, figure.TickTop);
        canvas->LineTo(tick.X, figure.TickBottom);
        canvas->TextOut(near(tick.X - double(canvas->TextWidth(tick.Label) / 2)), figure.TickTop, tick.Label);
    }
    canvas->Rectangle(figure.BoxCorner1.x(), figure.BoxCorner1.y(), figure.BoxCorner2.x(), figure.BoxCorner2.y());
    canvas->SetFontName(QStringLiteral("Arial"));
    canvas->SetFontSize(-near(1152.0 / canvas->PixelsPerInch()));
}

void MMasstabRep::DrawPdf(const MVirtualView& view, MPdfEngine& pdf)
{
    const MasstabFigure figure = FigureOf(*this, view);
    BarHeight = figure.BarHeight;
    ApplyPenAndBrush(pdf);
    pdf.Rectangle(figure.BarCorner1.x(), figure.BarCorner1.y(), figure.BarCorner2.x(), figure.BarCorner2.y());
    for (const Tick& tick : figure.Ticks) {
        pdf.Line(tick.X, figure.TickTop, tick.X, figure.TickBottom);
        pdf.TextOut(tick.X - pdf.TextWidth(tick.Label) / 2.0, figure.TickTop, tick.Label);
    }
    pdf.Rectangle(figure.BoxCorner1.x(), figure.BoxCorner1.y(), figure.BoxCorner2.x(), figure.BoxCorner2.y());
    pdf.SetFontName(QStringLiteral("Arial"));
    pdf.SetFontSize(-near(1152.0 / MPdfEngine::ScreenDpi));
}
