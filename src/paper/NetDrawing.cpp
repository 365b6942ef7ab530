/*
 * Draws the folding net of a paper house, to a screen canvas or to a PDF page, from one piece of
 * face geometry. Each public function bounds the house parameters, wraps the canvas or PDF engine
 * in a NetSurface and has a NetFacePainter draw walls and gables through it, mapping world
 * coordinates with a NetTransform. CanvasSurface rounds points to whole pixels, while PdfSurface
 * passes fractions through. On screen each face gets its colour, while the PDF functions keep the
 * engine's current fill for the face itself. NetScreenTransform shifts the screen transform so no
 * part of the net, flaps included, starts at negative pixels.
 */
#include "paper/NetDrawing.h"

#include "common/Numbers.h"
#include "platform/MCanvas.h"
#include "platform/MPdfEngine.h"

#include <QList>
#include <QRect>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {
// Upper bounds of the window raster, so that tiny storeys or windows cannot flood the drawing.
constexpr int MaxStoreys = 120;
// Windows uses the smaller of this cap and the truncated quotient of wall width by the window
// pitch, and likewise for storeys.
constexpr int MaxWindowColumns = 64;
// Pixels kept free around the net on the paint box.
constexpr double NetScreenMargin = 20.0;
// Slanted edges shorter than this (metres) are taken as vertical.
constexpr double VerticalEdgeLimit = 0.0001;

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

// What the two back ends draw with: figures in surface units (pixels or millimetres).
class NetSurface {
public:
    virtual ~NetSurface() = default;
    // The fill holds for the following Rectangle and Polygon calls until the next SetFill; the
    // painter leaves it untouched when it is given no face colour.
    virtual void SetFill(int colour) = 0;
    virtual void Rectangle(QPointF a, QPointF b) = 0;
    virtual void Polygon(const QList<QPointF>& points) = 0;
    virtual void Picture(QPointF a, QPointF b, const QImage& picture) = 0;
    // The outline of the rectangle Rectangle(a, b) draws, as a closed line over whatever lies
    // inside it.
    virtual void Outline(QPointF a, QPointF b) = 0;
};

// Screen back end: every coordinate is rounded with near to a whole pixel before it reaches the
// canvas.
class CanvasSurface : public NetSurface {
public:
    explicit CanvasSurface(MCanvas& canvas) : m_canvas(canvas) {}
    void SetFill(int colour) override { m_canvas.SetBrushColor(colour); }
    void Rectangle(QPointF a, QPointF b) override
    {
        m_canvas.Rectangle(near(a.x()), near(a.y()), near(b.x()), near(b.y()));
    }
    void Polygon(const QList<QPointF>& points) override
    {
        QVector<QPoint> pixels;
        pixels.reserve(points.size());
        for (const QPointF& p : points)
            pixels.append(QPoint(near(p.x()), near(p.y())));
        m_canvas.Polygon(pixels);
    }
    void Picture(QPointF a, QPointF b, const QImage& picture) override
    {
        // The corners can come in either order, because higher world y maps to smaller screen y.
        // The rectangle is therefore built from the smaller coordinates and the absolute
        // differences: a=(10,80), b=(50,20) give origin (10,20) and size 40×60.
        const QPoint p(near(a.x()), near(a.y()));
        const QPoint q(near(b.x()), near(b.y()));
        m_canvas.StretchDraw(QRect(QPoint(std::min(p.x(), q.x()), std::min(p.y(), q.y())),
                                   QSize(std::abs(q.x() - p.x()), std::abs(q.y() - p.y()))),
                             picture);
    }
    void Outline(QPointF a, QPointF b) override
    {
        // A rectangle's outline runs through its last included column and row.
        const int left = std::min(near(a.x()), near(b.x())), right = std::max(near(a.x()), near(b.x())) - 1;
        const int top = std::min(near(a.y()), near(b.y())), bottom = std::max(near(a.y()), near(b.y())) - 1;
        m_canvas.Polyline({{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}});
    }

private:
    MCanvas& m_canvas;
};

// PDF back end: coordinates pass through unrounded, in the page's units.
class PdfSurface : public NetSurface {
public:
    explicit PdfSurface(MPdfEngine& pdf) : m_pdf(pdf) {}
    void SetFill(int colour) override { m_pdf.SetBrushColor(colour); }
    void Rectangle(QPointF a, QPointF b) override { m_pdf.Rectangle(a.x(), a.y(), b.x(), b.y()); }
    void Polygon(const QList<QPointF>& points) override { m_pdf.Polygon(points); }
    void Picture(QPointF a, QPointF b, const QImage& picture) override
    {
        // normalized() yields a positive-size rectangle whichever corner is which.
        m_pdf.StretchDraw(QRectF(a, b).normalized(), picture);
    }
    void Outline(QPointF a, QPointF b) override
    {
        // On the page the outline runs exactly through both corners, without the one-pixel pull-in
        // of the canvas outline.
        m_pdf.Polyline({a, QPointF(b.x(), a.y()), b, QPointF(a.x(), b.y()), a});
    }

private:
    MPdfEngine& m_pdf;
};

// The geometry of the faces, written once for both surfaces. `house` is already bounded.
class NetFacePainter {
public:
    // The flap leg is converted once from FlapSize into surface units and shared by all wall and
    // gable flaps.
    NetFacePainter(const PaperHouseParameters& house, const NetTransform& transform, NetSurface& surface)
        : m_house(house)
        , m_t(transform)
        , m_surface(surface)
        , m_flapLeg(transform.FlapLeg(house.FlapSize))
    {
    }

    // `fill` is the face colour, or none to keep the surface's current fill.
    void Wall(const WallFace& face, std::optional<int> fill)
    {
        const double x = face.X, y = face.Y, w = face.Width, h = face.Height;
        // With no fill the face keeps the surface's current fill; the PDF functions use this.
        if (fill)
            m_surface.SetFill(*fill);
        m_surface.Rectangle(m_t.Point(x, y), m_t.Point(x + w, y + h));
        // The picture is stretched over the same rectangle, on top of the fill.
        if (!face.Picture.isNull())
            m_surface.Picture(m_t.Point(x, y), m_t.Point(x + w, y + h), face.Picture);
        // The plinth, door and windows go over the picture.
        if (face.Elements)
            Elements(face);
        // The fold lines around the wall last, so that neither its picture nor its plinth hides
        // them.
        m_surface.Outline(m_t.Point(x, y), m_t.Point(x + w, y + h));
        // The flaps lie outside the wall's rectangle and are drawn after its outline.
        WallFlaps(face);
    }

    void Gable(const GableFace& gable, std::optional<int> fill)
    {
        const double x = gable.X, y = gable.Y, b = gable.BaseWidth;
        // ApexShare is clamped to 0..100 and sets how far along the base the apex lies. For b=6,
        // share 50 and a 45° pitch, bl=3, br=3 and g=3, and both edges are at 45°. A share of 0
        // puts the apex above the left corner: bl=0, and EdgeAngle returns 90.
        const double bl = b * std::clamp(gable.ApexShare, 0, 100) / 100.0;
        const double br = b - bl;
        // (b/2) tan(pitch), the gable height whatever the apex share.
        const double g = std::abs(b / 2) * std::tan(Radians(m_house.DachNeigung));
        if (fill)
            m_surface.SetFill(*fill);
        m_surface.Polygon({m_t.Point(x, y), m_t.Point(x + bl, y + g), m_t.Point(x + b, y)});
        // Flaps get ColorLaschen on both surfaces, even where the face itself kept the current
        // fill.
        m_surface.SetFill(m_house.ColorLaschen);
        GableFlap(m_t.Point(x, y), m_t.Point(x + bl, y + g), EdgeAngle(g, bl), 1);
        // The right flap starts at the right base corner and mirrors the left construction with
        // side -1; its angle comes from the right run br.
        GableFlap(m_t.Point(x + b, y), m_t.Point(x + b - br, y + g), EdgeAngle(g, br), -1);
    }

private:
    static double EdgeAngle(double height, double run)
    {
        // A run below VerticalEdgeLimit counts as a vertical edge of 90°, so there is no division
        // by a zero or tiny run; otherwise the angle is the arctangent of rise over run, in
        // degrees.
        return run < VerticalEdgeLimit ? 90.0 : std::atan(height / run) * 180 / std::numbers::pi;
    }

    // Rounds flap offsets to whole surface units, on screen and on the page alike.
    double Whole(double value) const { return near(value); }

    void Elements(const WallFace& face)
    {
        const double x = face.X, y = face.Y, w = face.Width;
        m_surface.SetFill(m_house.ColorHaussockel);
        // The plinth rises from the wall's base to 0.01 × SockelHoehe and is drawn before the door
        // and windows, so they cover it.
        m_surface.Rectangle(m_t.Point(x, y), m_t.Point(x + w, y + 0.01 * m_house.SockelHoehe));
        const auto [doorLeft, doorRight] = Doors(face);
        // The door count is clamped to 0..1, so a wall has at most one door.
        Windows(face, doorLeft, doorRight, std::clamp(face.DoorCount, 0, 1) > 0);
    }

    // Draws the doors and returns the frame's horizontal span on the surface.
    std::pair<double, double> Doors(const WallFace& face)
    {
        const double fr = 0.01 * m_house.TuerenRahmen, dw = 0.01 * m_house.TuerenBreite,
                     dh = 0.01 * m_house.TuerenHoehe;
        // Position 0 puts the frame's left edge on the wall's left edge, and 100 puts its right
        // edge on the wall's right edge. For W=4, fr=0.1, dw=1 and position 50: t = X + 0.1 + 2.8
        // × 0.5 = X + 1.5, so the frame spans X+1.4 to X+2.6, centred on the wall.
        const double t = face.X + fr + (face.Width - (2 * fr + dw)) * std::clamp(face.DoorPosition, 0, 100) / 100.0;
        const int count = std::clamp(face.DoorCount, 0, 1);
        for (int door = 0; door < count; ++door) {
            m_surface.SetFill(m_house.ColorFensterRahmen);
            // The frame is fr wider on each side and fr taller than the door. It is drawn first so
            // the door leaf covers its middle.
            m_surface.Rectangle(m_t.Point(t - fr, face.Y), m_t.Point(t + dw + fr, face.Y + dh + fr));
            m_surface.SetFill(m_house.ColorHausTuer);
            m_surface.Rectangle(m_t.Point(t, face.Y), m_t.Point(t + dw, face.Y + dh));
        }
        // The span is returned in surface x so Windows can compare it with its window spans in the
        // same units. Without a door it is (0,0), which hasDoor=false makes irrelevant.
        return count > 0 ? std::pair(m_t.X(t - fr), m_t.X(t + dw + fr)) : std::pair(0.0, 0.0);
    }

    void Windows(const WallFace& face, double doorLeft, double doorRight, bool hasDoor)
    {
        const double storey = 0.01 * m_house.Etagenhoehe;
        const double column = 0.01 * (m_house.FensterBreite + m_house.FensterAbstand);
        // A storey or window pitch of 0 leaves the wall without windows.
        if (storey <= 0 || column <= 0)
            return;
        // A wall 5.5 high with a 2.5 storey pitch gets 2 storeys; a wall 4 wide with a pitch of 1
        // gets 4 columns.
        const int storeys = std::min(TruncToInt(face.Height / storey), MaxStoreys);
        const int columns = std::min(TruncToInt(face.Width / column), MaxWindowColumns);
        const double fw = 0.01 * m_house.FensterBreite, fh = 0.01 * m_house.FensterHoehe,
                     fs = 0.01 * m_house.FensterUnten, ff = 0.01 * m_house.FensterRahmen;
        for (int i = 0; i < storeys; ++i) {
            const double floor = face.Y + i * storey;
            for (int j = 1; j <= columns; ++j) {
                // Window centres are spread evenly: with 4 columns they sit at X + 0.5, 1.5, 2.5
                // and 3.5 for a wall 4 wide.
                const double cx = face.X + face.Width * (j - 0.5) / columns;
                const double l = m_t.X(cx - (fw + ff) * 0.5);
                const double r = m_t.X(cx + (fw + ff) * 0.5);
                // Only ground-floor windows can meet the door; one whose frame span overlaps the
                // door frame's span is left out.
                if (i == 0 && hasDoor && Overlaps(l, r, doorLeft, doorRight))
                    continue;
                m_surface.SetFill(m_house.ColorFensterRahmen);
                // The window frame reaches ff below the sill height fs and ff above the window
                // top, and (fw+ff)/2 to each side of the centre; the pane drawn next covers its
                // middle.
                m_surface.Rectangle(QPointF(l, m_t.Y(fs + floor - ff)), QPointF(r, m_t.Y(fs + floor + ff + fh)));
                m_surface.SetFill(m_house.ColorFenster);
                m_surface.Rectangle(m_t.Point(cx - fw * 0.5, fs + floor), m_t.Point(cx + fw * 0.5, fs + floor + fh));
            }
        }
    }

    static bool Overlaps(double l, double r, double dl, double dr)
    {
        // A window edge strictly inside the door span, or a door edge strictly inside the window
        // span, counts as overlap; spans that only touch do not.
        return (dl < l && l < dr) || (dl < r && r < dr) || (l < dl && dl < r) || (l < dr && dr < r);
    }

    void WallFlaps(const WallFace& face)
    {
        const double x = face.X, y = face.Y, w = face.Width, h = face.Height;
        m_surface.SetFill(m_house.ColorLaschen);
        const double angle = Radians(m_house.FlapAngle);
        // With a leg of 10 and a FlapAngle of 45, dx = dy = Whole(7.07) = 7: the flap reaches 7
        // outwards, and its outer edge is 14 shorter than the wall edge.
        const double dx = Whole(m_flapLeg * std::cos(angle));
        const double dy = Whole(m_flapLeg * std::sin(angle));
        // Each flap runs along its edge from a to b and reaches `dy` outwards, 2 dx shorter.
        const auto flap = [&](QPointF a, QPointF b, QPointF along, QPointF outwards) {
            m_surface.Polygon({a, a + dx * along + dy * outwards, b - dx * along + dy * outwards, b});
        };
        // On the surface, up is -y because higher world y maps to smaller surface y; the top flap
        // therefore points up from the wall's top edge.
        const QPointF right(1, 0), up(0, -1), down(0, 1), left(-1, 0);
        // A side gets a flap only when the face's Flaps asks for one.
        if (face.Flaps.Top)
            flap(m_t.Point(x, y + h), m_t.Point(x + w, y + h), right, up);
        if (face.Flaps.Bottom)
            flap(m_t.Point(x, y), m_t.Point(x + w, y), right, down);
        if (face.Flaps.Left)
            flap(m_t.Point(x, y), m_t.Point(x, y + h), up, left);
        if (face.Flaps.Right)
            flap(m_t.Point(x + w, y), m_t.Point(x + w, y + h), up, right);
    }

    // The flap on a slanted gable edge from its base corner to the apex; `side` is 1 for the left
    // edge and -1 for the mirrored right one.
    void GableFlap(QPointF base, QPointF apex, double edgeAngle, int side)
    {
        // With edgeAngle 45 and FlapAngle 45, the base corner moves at 90°, straight up by s, and
        // the apex corner at 180°, s to the left; both lie outside the left edge. With side -1 the
        // x offsets flip for the right edge.
        const double s = m_flapLeg;
        const double alpha = m_house.FlapAngle;
        const double atBase = Radians(edgeAngle + alpha);
        const double atApex = Radians(edgeAngle + 180 - alpha);
        m_surface.Polygon({base,
                           base + QPointF(side * Whole(s * std::cos(atBase)), -Whole(s * std::sin(atBase))),
                           apex + QPointF(side * Whole(s * std::cos(atApex)), -Whole(s * std::sin(atApex))),
                           apex});
    }

    const PaperHouseParameters& m_house;
    const NetTransform& m_t;
    NetSurface& m_surface;
    double m_flapLeg;
};
} // namespace

void DrawWall(MCanvas& canvas, const PaperHouseParameters& house, const NetTransform& screen, const WallFace& face)
{
    // Every entry point bounds the parameters first, because NetFacePainter expects bounded ones.
    const PaperHouseParameters bounded = house.Bounded();
    CanvasSurface surface(canvas);
    // On screen the wall gets ColorHauswand; PdfDrawWall passes no colour and keeps the engine's
    // current fill.
    NetFacePainter(bounded, screen, surface).Wall(face, bounded.ColorHauswand);
}

void PdfDrawWall(MPdfEngine& pdf, const PaperHouseParameters& house, const NetTransform& page, const WallFace& face)
{
    const PaperHouseParameters bounded = house.Bounded();
    PdfSurface surface(pdf);
    NetFacePainter(bounded, page, surface).Wall(face, std::nullopt);
}

void DrawGable(MCanvas& canvas, const PaperHouseParameters& house, const NetTransform& screen, const GableFace& gable)
{
    const PaperHouseParameters bounded = house.Bounded();
    CanvasSurface surface(canvas);
    NetFacePainter(bounded, screen, surface).Gable(gable, bounded.ColorGiebel);
}

void PdfDrawGable(MPdfEngine& pdf, const PaperHouseParameters& house, const NetTransform& page, const GableFace& gable)
{
    const PaperHouseParameters bounded = house.Bounded();
    PdfSurface surface(pdf);
    NetFacePainter(bounded, page, surface).Gable(gable, std::nullopt);
}

NetTransform NetScreenTransform(const PaperHouseParameters& house, double screenPxPerMm)
{
    const PaperHouseParameters b = house.Bounded();
    const NetTransform screen = NetTransform::Screen(screenPxPerMm, b.Massstab);
    // This is the same gable height that Gable computes, with the house width as the base.
    const double gableHeight = std::abs(b.Hausbreite / 2) * std::tan(Radians(b.DachNeigung));
    // A flap reaches at most its leg beyond its edge.
    const double reach = screen.FlapLeg(b.FlapSize);
    // The highest point is the gable top at Haushoehe plus the gable height, and the leftmost is
    // world x 0; each is pushed out by a flap leg.
    const double top = screen.Y(b.Haushoehe + gableHeight) - reach;
    const double left = screen.X(0) - reach;
    // The shift is a whole number of pixels, just enough to bring a negative top or left edge to
    // zero or above. A top of -12.3 shifts the net 13 down, and a non-negative value leaves that
    // axis unshifted.
    return screen.Shifted(left < 0 ? std::ceil(-left) : 0, top < 0 ? std::ceil(-top) : 0);
}

QSize NetScreenExtent(const PaperHouseParameters& house, double screenPxPerMm)
{
    const PaperHouseParameters b = house.Bounded();
    // The shifted transform is used, so the extent matches what DrawNet draws.
    const NetTransform screen = NetScreenTransform(b, screenPxPerMm);
    const double margin = screen.FlapLeg(b.FlapSize) + NetScreenMargin;
    // The size reaches world x 2·(Hauslaenge+Hausbreite) and world y −Hausbreite, each plus a flap
    // leg and NetScreenMargin pixels.
    return QSize(near(screen.X(2.0 * (b.Hauslaenge + b.Hausbreite)) + margin), near(screen.Y(-b.Hausbreite) + margin));
}

void DrawNet(MCanvas& canvas, const PaperHouseParameters& house, const std::array<QImage, 4>& wallPictures,
             double screenPxPerMm)
{
    const PaperHouseParameters bounded = house.Bounded();
    const NetTransform screen = NetScreenTransform(bounded, screenPxPerMm);
    CanvasSurface surface(canvas);
    NetFacePainter painter(bounded, screen, surface);
    // The walls, then the floor face, then the gables are drawn through one painter and one
    // transform.
    for (const WallFace& wall : HouseNetWalls(bounded, wallPictures))
        painter.Wall(wall, bounded.ColorHauswand);
    painter.Wall(HouseNetFloor(bounded), bounded.ColorHauswand);
    for (const GableFace& gable : HouseNetGables(bounded))
        painter.Gable(gable, bounded.ColorGiebel);
}
