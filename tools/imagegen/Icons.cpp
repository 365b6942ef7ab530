/*
 * Builds the SVG documents of the tool bar icons, the program icon and the library's house symbols
 * as markup strings. Each document comes from an SvgWriter that first receives the shared
 * gradients of DeclareGradients and then one group. That group sets the stroke colour, width and
 * rounded joins that every child inherits unless it sets its own, while fills refer to the
 * gradients by url(#id). Small helpers return fragments (an arrow, a sun, a tilted module) that
 * several icons combine.
 */
#include "Icons.h"

#include "SvgWriter.h"

#include <QColor>

namespace {
// One palette for every icon so that the tool bar reads as a set.
constexpr const char* Outline = "#2b3a55";
// The palette colours are hex strings, so they go straight into attributes and can also be parsed
// by QColor for the gradients.
constexpr const char* Blue = "#3b7dd8";
constexpr const char* Orange = "#f5a623";
constexpr const char* Red = "#d9534f";
constexpr const char* Green = "#43a047";
// Wall is the light fill of house fronts in both the tool bar and the library symbols.
constexpr const char* Wall = "#f4ecdc";

// Common gradients: light-to-dark versions of the palette colours, ids "g" + colour name.
void DeclareGradients(SvgWriter& svg)
{
    // Each id gets a two-stop gradient from 0,0 to 0,1, with QColor::lighter(122) at the start and
    // darker(108) at the end. For the outline colour the id is gSlate.
    const std::pair<const char*, const char*> colours[] = {
        {"gBlue", Blue}, {"gOrange", Orange}, {"gRed", Red}, {"gGreen", Green}, {"gSlate", Outline}};
    for (const auto& [id, colour] : colours) {
        const QColor base(QString::fromLatin1(colour));
        svg.LinearGradient(QString::fromLatin1(id), 0, 0, 0, 1, {{0.0, base.lighter(122).name()}, {1.0, base.darker(108).name()}});
    }
    // The panel gradient runs diagonally from 0,0 to 1,1 and is not derived from the palette.
    svg.LinearGradient(QStringLiteral("gPanel"), 0, 0, 1, 1, {{0.0, QStringLiteral("#5b8fd6")}, {1.0, QStringLiteral("#1d3f7a")}});
}

// Wraps shapes drawn on a 48 x 48 grid: outline colour and rounded joins come from the group.
QString ToolBarSvg(const QString& shapes)
{
    SvgWriter svg(48, 48);
    DeclareGradients(svg);
    // Elements that set fill none show only this inherited 2-unit outline stroke; those that set
    // stroke none, such as the dots of the info icon, show no outline.
    svg.Add(QStringLiteral("<g stroke=\"%1\" stroke-width=\"2\" stroke-linejoin=\"round\" stroke-linecap=\"round\">%2</g>")
                .arg(QString::fromLatin1(Outline), shapes));
    return svg.Document();
}

QString Arrow(bool forward)
{
    // The unflipped arrow points left and is the back icon. The matrix maps x to 48 − x, mirroring
    // it about the centre line so the same path points forward.
    const QString flip = forward ? QStringLiteral(" transform=\"matrix(-1 0 0 1 48 0)\"") : QString();
    return QStringLiteral("<g%1><circle cx=\"24\" cy=\"24\" r=\"20\" fill=\"url(#gBlue)\"/>"
                          "<path d=\"M26 14 L16 24 L26 34 M17 24 L33 24\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"5\"/></g>")
        .arg(flip);
}

QString SunShape(double cx, double cy, double r)
{
    QString rays;
    // Eight rays, one every 45 degrees: each is a vertical line from 2 to 5 units above the disc,
    // rotated about the centre. For SunShape(36, 11, 6) that line runs from y 3 to y 0 at x 36
    // before rotation.
    for (int i = 0; i < 8; ++i)
        rays += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%1\" y2=\"%3\" transform=\"rotate(%4 %1 %5)\"/>")
                    .arg(cx)
                    .arg(cy - r - 2)
                    .arg(cy - r - 5)
                    .arg(i * 45)
                    .arg(cy);
    // The ray group sets the orange stroke and width 2.2, a text that HouseSymbolSvg later
    // replaces to thicken the rays. arg(a, b) fills %1 and %2 in one pass, and each following
    // single arg fills the lowest marker left, so cx, cy and r land in %3, %4 and %5.
    return QStringLiteral("<g stroke=\"%1\" stroke-width=\"2.2\">%2</g><circle cx=\"%3\" cy=\"%4\" r=\"%5\" fill=\"url(#gOrange)\"/>")
        .arg(QString::fromLatin1(Orange), rays)
        .arg(cx)
        .arg(cy)
        .arg(r);
}

// A tilted module with a 3 x 2 cell grid; corners given clockwise from the lower left.
QString PanelShape(const QString& corners, const QString& gridLines)
{
    // The module outline is drawn a third time with fill none after the grid, so the group's
    // outline stroke lies over the grid line ends at the edges.
    return QStringLiteral("<path d=\"%1\" fill=\"url(#gPanel)\"/>"
                          "<path d=\"%2\" fill=\"none\" stroke=\"#cfe0f7\" stroke-width=\"1.3\"/>"
                          "<path d=\"%1\" fill=\"none\"/>")
        .arg(corners, gridLines);
}
} // namespace

// The file names are used as they stand below icons/toolbar. Each document is complete on its own,
// with its own copy of the shared gradients.
std::vector<NamedSvg> ToolBarIcons()
{
    const QString wall = QString::fromLatin1(Wall);
    // Module grids split the top and bottom edges into thirds and join the midpoints of the
    // slanted sides. For pvanlage the top edge 12 … 44 gives x 22.7 and 33.3, the bottom edge 4 …
    // 36 gives 14.7 and 25.3, and the middle line runs from (8, 27.5) to (40, 27.5). Its sun is
    // drawn first, so the module's top edge at y 17 covers the lower ray.
    return {
        {QStringLiteral("back.svg"), ToolBarSvg(Arrow(false))},
        {QStringLiteral("forward.svg"), ToolBarSvg(Arrow(true))},
        {QStringLiteral("uebersicht.svg"),
         ToolBarSvg(QStringLiteral("<rect x=\"5\" y=\"5\" width=\"17\" height=\"17\" rx=\"4\" fill=\"url(#gBlue)\"/>"
                                   "<rect x=\"26\" y=\"5\" width=\"17\" height=\"17\" rx=\"4\" fill=\"url(#gOrange)\"/>"
                                   "<rect x=\"5\" y=\"26\" width=\"17\" height=\"17\" rx=\"4\" fill=\"url(#gGreen)\"/>"
                                   "<rect x=\"26\" y=\"26\" width=\"17\" height=\"17\" rx=\"4\" fill=\"url(#gRed)\"/>"))},
        {QStringLiteral("haus3d.svg"),
         ToolBarSvg(QStringLiteral("<path d=\"M6 24 L6 43 L28 43 L28 24 Z\" fill=\"%1\"/>"
                                   "<path d=\"M28 24 L42 17 L42 36 L28 43 Z\" fill=\"#d6c9ad\"/>"
                                   "<path d=\"M4 25 L17 10 L30 25 Z\" fill=\"%1\"/>"
                                   "<path d=\"M17 10 L33 3 L44 18 L30 25 Z\" fill=\"url(#gRed)\"/>"
                                   "<rect x=\"13\" y=\"31\" width=\"8\" height=\"12\" fill=\"#8a5a3a\"/>"
                                   "<rect x=\"33\" y=\"26\" width=\"5\" height=\"6\" fill=\"#9cc4f0\" stroke-width=\"1.5\"/>")
                        .arg(wall))},
        {QStringLiteral("pvanlage.svg"),
         ToolBarSvg(SunShape(36, 11, 6) +
                    QStringLiteral("<path d=\"M19 38 L17 45 M33 38 L35 45\" fill=\"none\" stroke-width=\"2.5\"/>") +
                    PanelShape(QStringLiteral("M4 38 L12 17 L44 17 L36 38 Z"),
                               QStringLiteral("M22.7 17 L14.7 38 M33.3 17 L25.3 38 M8 27.5 L40 27.5")))},
        {QStringLiteral("pvertrag.svg"),
         ToolBarSvg(SunShape(13, 13, 6) +
                    QStringLiteral("<rect x=\"15\" y=\"30\" width=\"7\" height=\"13\" rx=\"1\" fill=\"url(#gGreen)\"/>"
                                   "<rect x=\"25\" y=\"22\" width=\"7\" height=\"21\" rx=\"1\" fill=\"url(#gGreen)\"/>"
                                   "<rect x=\"35\" y=\"12\" width=\"7\" height=\"31\" rx=\"1\" fill=\"url(#gGreen)\"/>"
                                   "<path d=\"M5 44 L44 44\" fill=\"none\" stroke-width=\"2.5\"/>"))},
        {QStringLiteral("eigenverbrauch.svg"),
         ToolBarSvg(QStringLiteral("<path d=\"M7 22 L24 7 L41 22 L41 43 L7 43 Z\" fill=\"%1\"/>"
                                   "<path d=\"M4 24 L24 6 L44 24\" fill=\"none\" stroke=\"%2\" stroke-width=\"4\"/>"
                                   "<path d=\"M27 17 L16 31 L23 31 L20 41 L32 26 L25 26 Z\" fill=\"url(#gOrange)\"/>")
                        .arg(wall, QString::fromLatin1(Red)))},
        {QStringLiteral("kremonta.svg"),
         ToolBarSvg(QStringLiteral("<rect x=\"9\" y=\"4\" width=\"30\" height=\"40\" rx=\"4\" fill=\"url(#gSlate)\"/>"
                                   "<rect x=\"13\" y=\"8\" width=\"22\" height=\"9\" rx=\"1.5\" fill=\"#d8f0c8\" stroke-width=\"1.2\"/>"
                                   "<g stroke=\"none\" fill=\"#e9edf3\">"
                                   "<rect x=\"13\" y=\"21\" width=\"6\" height=\"5\" rx=\"1\"/><rect x=\"21\" y=\"21\" width=\"6\" height=\"5\" rx=\"1\"/>"
                                   "<rect x=\"13\" y=\"28\" width=\"6\" height=\"5\" rx=\"1\"/><rect x=\"21\" y=\"28\" width=\"6\" height=\"5\" rx=\"1\"/>"
                                   "<rect x=\"13\" y=\"35\" width=\"6\" height=\"5\" rx=\"1\"/><rect x=\"21\" y=\"35\" width=\"6\" height=\"5\" rx=\"1\"/></g>"
                                   "<rect x=\"29\" y=\"21\" width=\"6\" height=\"19\" rx=\"1\" fill=\"%1\" stroke=\"none\"/>"
                                   "<path d=\"M16 14 L21 11 L25 13 L32 10\" fill=\"none\" stroke=\"%2\" stroke-width=\"1.5\"/>")
                        .arg(QString::fromLatin1(Orange), QString::fromLatin1(Green)))},
        {QStringLiteral("geo.svg"),
         ToolBarSvg(QStringLiteral("<path d=\"M4 12 L16 8 L32 12 L44 8 L44 40 L32 44 L16 40 L4 44 Z\" fill=\"#cfe8c4\"/>"
                                   "<path d=\"M16 8 L16 40 M32 12 L32 44\" fill=\"none\" stroke-width=\"1.5\"/>"
                                   "<path d=\"M6 30 C14 26 20 34 30 28 C36 24 40 27 42 25\" fill=\"none\" stroke=\"%1\" stroke-width=\"2\"/>"
                                   "<path d=\"M24 34 C17 25 16 21 16 18 A8 8 0 0 1 32 18 C32 21 31 25 24 34 Z\" fill=\"url(#gRed)\"/>"
                                   "<circle cx=\"24\" cy=\"18\" r=\"3\" fill=\"#ffffff\" stroke-width=\"1.2\"/>")
                        .arg(QString::fromLatin1(Blue)))},
        {QStringLiteral("tavrino.svg"),
         ToolBarSvg(SunShape(39, 9, 5) +
                    QStringLiteral("<path d=\"M3 30 L24 12 L45 30\" fill=\"none\" stroke=\"%1\" stroke-width=\"4\"/>").arg(QString::fromLatin1(Red)) +
                    PanelShape(QStringLiteral("M8 44 L13 30 L40 30 L35 44 Z"),
                               QStringLiteral("M22 30 L17 44 M31 30 L26 44 M10.5 37 L37.5 37")))},
        {QStringLiteral("mobileapp.svg"),
         ToolBarSvg(QStringLiteral("<rect x=\"13\" y=\"3\" width=\"22\" height=\"42\" rx=\"4\" fill=\"url(#gSlate)\"/>"
                                   "<rect x=\"16\" y=\"8\" width=\"16\" height=\"29\" rx=\"1\" fill=\"#9cc4f0\" stroke-width=\"1.2\"/>"
                                   "<circle cx=\"24\" cy=\"41\" r=\"1.8\" fill=\"#e9edf3\" stroke=\"none\"/>"
                                   "<circle cx=\"24\" cy=\"17\" r=\"4\" fill=\"url(#gOrange)\" stroke-width=\"1.2\"/>"
                                   "<path d=\"M18 33 L21 25 L30 25 L27 33 Z\" fill=\"url(#gPanel)\" stroke-width=\"1.2\"/>"))},
        {QStringLiteral("info.svg"),
         ToolBarSvg(QStringLiteral("<circle cx=\"24\" cy=\"24\" r=\"20\" fill=\"url(#gBlue)\"/>"
                                   "<circle cx=\"24\" cy=\"14.5\" r=\"3.2\" fill=\"#ffffff\" stroke=\"none\"/>"
                                   "<path d=\"M20 21 L26 21 L26 34 L29 34 L29 36 L19 36 L19 34 L22 34 L22 23 L20 23 Z\" "
                                   "fill=\"#ffffff\" stroke=\"none\"/>"))},
        {QStringLiteral("beenden.svg"),
         ToolBarSvg(QStringLiteral("<circle cx=\"24\" cy=\"24\" r=\"20\" fill=\"url(#gRed)\"/>"
                                   "<path d=\"M17 16 A11 11 0 1 0 31 16\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"4\"/>"
                                   "<path d=\"M24 10 L24 24\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"4\"/>"))},
    };
}

// The program icon has its own 256 x 256 grid with a sky background, a glowing sun, a white roof
// line and a framed module. The module grid follows the same thirds rule: the top edge 76 … 206
// gives 119.3 and 162.7, and the middle line at y 181 runs from 61 to 191.
QString ProgramIconSvg()
{
    SvgWriter svg(256, 256);
    DeclareGradients(svg);
    svg.LinearGradient(QStringLiteral("sky"), 0, 0, 0, 1, {{0.0, QStringLiteral("#1e4f9c")}, {1.0, QStringLiteral("#6aa8e8")}});
    // The glow is pale at the middle and orange at the rim, centred at 0.5, 0.5 with radius 0.5.
    svg.RadialGradient(QStringLiteral("glow"), 0.5, 0.5, 0.5,
                       {{0.0, QStringLiteral("#fff3c4")}, {0.45, QStringLiteral("#ffd46b")}, {1.0, QStringLiteral("#f5a623")}});
    // Unlike the tool bar icons, strokes here are set on each element, since there is no
    // surrounding group.
    svg.Add(QStringLiteral("<rect x=\"8\" y=\"8\" width=\"240\" height=\"240\" rx=\"48\" fill=\"url(#sky)\"/>"
                           "<circle cx=\"178\" cy=\"74\" r=\"36\" fill=\"url(#glow)\"/>"
                           "<path d=\"M20 150 L128 62 L236 150\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"18\" "
                           "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>"
                           "<path d=\"M46 222 L76 140 L206 140 L176 222 Z\" fill=\"url(#gPanel)\" stroke=\"#ffffff\" stroke-width=\"6\" "
                           "stroke-linejoin=\"round\"/>"
                           "<path d=\"M119.3 140 L89.3 222 M162.7 140 L132.7 222 M61 181 L191 181\" fill=\"none\" "
                           "stroke=\"#cfe0f7\" stroke-width=\"5\"/>"));
    return svg.Document();
}

// Draws library symbols on a 96 x 96 grid, with the tag choosing the shapes. Any tag not listed
// returns an empty string at once, which AssetWriter::WriteLibrary passes to SaveSvg as a missing
// design.
QString HouseSymbolSvg(int tag)
{
    QString shapes;
    const QString wall = QString::fromLatin1(Wall);
    switch (tag) {
    case 4300: // Haus
        // The chimney comes first, so the wide roof line drawn after it hides its lower end; %1 is
        // the wall colour and %2 the red of the roof line.
        shapes = QStringLiteral("<rect x=\"62\" y=\"18\" width=\"10\" height=\"18\" fill=\"#a0594a\"/>"
                                "<path d=\"M20 46 L48 24 L76 46 L76 78 L20 78 Z\" fill=\"%1\"/>"
                                "<path d=\"M12 50 L48 20 L84 50\" fill=\"none\" stroke=\"%2\" stroke-width=\"7\"/>"
                                "<rect x=\"30\" y=\"52\" width=\"14\" height=\"12\" fill=\"#9cc4f0\"/>"
                                "<rect x=\"53\" y=\"54\" width=\"13\" height=\"24\" fill=\"#8a5a3a\"/>")
                     .arg(wall, QString::fromLatin1(Red));
        break;
    case 4312: // Kühlschrank
        // The path at y 38 splits the front into an upper and a lower door. The blue mark is three
        // lines crossing at (56, 25), and %2 colours the two feet.
        shapes = QStringLiteral("<rect x=\"28\" y=\"12\" width=\"40\" height=\"72\" rx=\"6\" fill=\"#eef2f7\"/>"
                                "<path d=\"M28 38 L68 38\" fill=\"none\"/>"
                                "<path d=\"M34 20 L34 31 M34 46 L34 62\" fill=\"none\" stroke-width=\"4\"/>"
                                "<g stroke=\"%1\" stroke-width=\"2\"><path d=\"M56 18 L56 32 M50 21.5 L62 28.5 M50 28.5 L62 21.5\" fill=\"none\"/></g>"
                                "<rect x=\"32\" y=\"84\" width=\"6\" height=\"3\" fill=\"%2\"/><rect x=\"58\" y=\"84\" width=\"6\" height=\"3\" fill=\"%2\"/>")
                     .arg(QString::fromLatin1(Blue), QString::fromLatin1(Outline));
        break;
    case 4314: // Lampe
        // The bulb fill refers to the bulb gradient declared below for every symbol; %1 colours
        // the rays, %2 the filament and %3 the tip of the socket.
        shapes = QStringLiteral("<g stroke=\"%1\" stroke-width=\"3\"><path d=\"M48 6 L48 12 M20 18 L25 23 M76 18 L71 23 "
                                "M10 44 L17 44 M79 44 L86 44\" fill=\"none\"/></g>"
                                "<path d=\"M48 18 C32 18 24 30 24 42 C24 52 30 57 35 63 C38 67 38 70 38 72 L58 72 "
                                "C58 70 58 67 61 63 C66 57 72 52 72 42 C72 30 64 18 48 18 Z\" fill=\"url(#bulb)\"/>"
                                "<path d=\"M42 60 C42 52 40 46 44 44 C47 42 49 46 48 50 C47 46 50 42 53 44 C56 46 54 52 54 60\" "
                                "fill=\"none\" stroke=\"%2\" stroke-width=\"2\"/>"
                                "<rect x=\"37\" y=\"72\" width=\"22\" height=\"12\" rx=\"3\" fill=\"#b8c2cf\"/>"
                                "<path d=\"M37 78 L59 78\" fill=\"none\" stroke-width=\"2\"/>"
                                "<path d=\"M42 84 L54 84 L51 90 L45 90 Z\" fill=\"%3\"/>")
                     .arg(QString::fromLatin1(Orange), QStringLiteral("#c27c0e"), QString::fromLatin1(Outline));
        break;
    case 4316: // Waschmaschine
        // The drum window uses the water gradient, also declared below; the wavy line is one
        // quadratic curve continued smoothly by T to x 60.
        shapes = QStringLiteral("<rect x=\"16\" y=\"12\" width=\"64\" height=\"72\" rx=\"6\" fill=\"#eef2f7\"/>"
                                "<path d=\"M16 28 L80 28\" fill=\"none\"/>"
                                "<rect x=\"22\" y=\"17\" width=\"20\" height=\"6\" rx=\"2\" fill=\"#b8c2cf\" stroke-width=\"2\"/>"
                                "<circle cx=\"68\" cy=\"20\" r=\"4\" fill=\"%1\" stroke-width=\"2\"/>"
                                "<circle cx=\"48\" cy=\"56\" r=\"20\" fill=\"#b8c2cf\"/>"
                                "<circle cx=\"48\" cy=\"56\" r=\"14\" fill=\"url(#water)\"/>"
                                "<path d=\"M36 58 Q42 53 48 58 T60 58\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"2.5\"/>")
                     .arg(QString::fromLatin1(Orange));
        break;
    case 4320: // Zähler
        // The arg is applied before the two text elements are appended, so their text is never
        // searched for placeholders. Both are placed at x 48 with Qt::AlignHCenter.
        shapes = QStringLiteral("<rect x=\"18\" y=\"6\" width=\"60\" height=\"84\" rx=\"6\" fill=\"#e2e7ee\"/>"
                                "<rect x=\"25\" y=\"14\" width=\"46\" height=\"18\" rx=\"2\" fill=\"#2b3a55\"/>"
                                "<circle cx=\"48\" cy=\"63\" r=\"14\" fill=\"#ffffff\"/>"
                                "<rect x=\"35\" y=\"60.5\" width=\"26\" height=\"5\" rx=\"2\" fill=\"%1\" stroke-width=\"1.5\"/>"
                                "<circle cx=\"28\" cy=\"83\" r=\"3\" fill=\"#8895a7\" stroke-width=\"1.5\"/>"
                                "<circle cx=\"68\" cy=\"83\" r=\"3\" fill=\"#8895a7\" stroke-width=\"1.5\"/>")
                     .arg(QString::fromLatin1(Red)) +
                 SvgWriter::TextElement(QStringLiteral("04712"), SansFont(QFont::Bold), 14, QPointF(48, 28),
                                        QStringLiteral("#ffffff"), Qt::AlignHCenter) +
                 SvgWriter::TextElement(QStringLiteral("kWh"), SansFont(QFont::Bold), 10, QPointF(48, 44),
                                        QString::fromLatin1(Outline), Qt::AlignHCenter);
        break;
    // The module grid again splits the edges into thirds: the top edge 24 … 88 gives x 45.3 and
    // 66.7, and the bottom edge 8 … 72 gives 29.3 and 50.7. The middle line at y 64 runs from 16
    // to 80.
    case 4322: // Module (Solarstrom)
        // The replacement matches the exact text stroke-width="2.2" that SunShape writes for its
        // rays, thickening them to 3.5 for the larger grid; a different width in SunShape would no
        // longer match.
        shapes = SunShape(22, 22, 10).replace(QLatin1String("stroke-width=\"2.2\""), QLatin1String("stroke-width=\"3.5\"")) +
                 QStringLiteral("<path d=\"M38 86 L36 92 M66 86 L68 92\" fill=\"none\" stroke-width=\"4\"/>") +
                 PanelShape(QStringLiteral("M8 86 L24 42 L88 42 L72 86 Z"),
                            QStringLiteral("M45.3 42 L29.3 86 M66.7 42 L50.7 86 M16 64 L80 64"));
        break;
    case 4340: // Kollektoren (Solarwärme): cold water in below, warm water out above
        // The pipe enters the absorber at (22, 78) and leaves at (68, 36). The blue inlet ends two
        // units below the entry and the red outlet starts four units above the exit, and the round
        // caps of the wide strokes close both gaps.
        shapes = SunShape(20, 18, 9).replace(QLatin1String("stroke-width=\"2.2\""), QLatin1String("stroke-width=\"3.5\"")) +
                 QStringLiteral("<rect x=\"12\" y=\"34\" width=\"66\" height=\"48\" rx=\"3\" fill=\"#2b3a55\"/>"
                                "<path d=\"M22 78 L22 42 L32 42 L32 72 L42 72 L42 42 L52 42 L52 72 L62 72 L62 42 L68 42 L68 36\" "
                                "fill=\"none\" stroke=\"#d9823b\" stroke-width=\"3.5\"/>"
                                "<path d=\"M4 90 L22 90 L22 80\" fill=\"none\" stroke=\"%1\" stroke-width=\"5\"/>"
                                "<path d=\"M68 32 L68 24 L92 24\" fill=\"none\" stroke=\"%2\" stroke-width=\"5\"/>")
                     .arg(QString::fromLatin1(Blue), QString::fromLatin1(Red));
        break;
    default:
        // Unknown tags stop here, so no document and no gradients are built for them.
        return {};
    }
    // All symbols share one preamble: the common gradients plus bulb and water, which only tags
    // 4314 and 4316 refer to.
    SvgWriter svg(96, 96);
    DeclareGradients(svg);
    svg.RadialGradient(QStringLiteral("bulb"), 0.4, 0.35, 0.7, {{0.0, QStringLiteral("#fff8d6")}, {1.0, QStringLiteral("#ffc93c")}});
    svg.LinearGradient(QStringLiteral("water"), 0, 0, 0, 1, {{0.0, QStringLiteral("#8cc4f2")}, {1.0, QStringLiteral("#2f78c4")}});
    // The group sets a 3-unit outline stroke for the larger grid; elements that give their own
    // stroke or width override it.
    svg.Add(QStringLiteral("<g stroke=\"%1\" stroke-width=\"3\" stroke-linejoin=\"round\" stroke-linecap=\"round\">%2</g>")
                .arg(QString::fromLatin1(Outline), shapes));
    return svg.Document();
}
