/*
 * Builds logos as SVG text. CompanyLogoSvg looks up the company's LogoNumber in the Designs table.
 * A design with a mark draws the mark on the left through AddMark and the name in two lines beside
 * it, while Mark::None draws the name alone, centred and underlined. BrandLogoSvg lays out three
 * fixed logos by Tag with the same marks. Mark drawings are templates with {P}, {S} and {L}
 * placeholders that MarkSvg fills in, and AddMark declares the gradient before adding the mark so
 * that {L}'s reference to it resolves.
 */
#include "Logos.h"

#include "SvgWriter.h"
#include "resources/SolarCompanies.h"

#include <QColor>
#include <array>

namespace {
// Facets and Bars appear in no Designs row and are drawn only by BrandLogoSvg. None draws no mark
// at all.
enum class Mark { None, Sun, RisingSun, Roof, Panel, Leaf, Monogram, Orbit, Waves, Beams, Facets, Bars };

// LogoNumber is matched against SolarCompany::LogoNumber. Primary and Secondary are "#rrggbb"
// colours that fill {P} and {S}; for Mark::None they colour the name and its underline instead.
struct LogoDesign {
    int LogoNumber;
    Mark Kind;
    const char* Primary;
    const char* Secondary;
};

// The two module makers of the module catalogue get a plain, neutral name logo.
constexpr std::array<LogoDesign, 24> Designs{{
    {3, Mark::RisingSun, "#f39c12", "#3d8b37"},   {7, Mark::Beams, "#f0932b", "#2c3e50"},
    {12, Mark::Roof, "#1f5fa8", "#b03a2e"},       {18, Mark::Sun, "#f5a623", "#c0661b"},
    {25, Mark::Monogram, "#2e5e8c", "#4f8ac4"},   {31, Mark::Waves, "#f3b33d", "#1d6fa3"},
    {44, Mark::Beams, "#e25822", "#34495e"},      {52, Mark::Waves, "#f2a516", "#1d5fa0"},
    {63, Mark::Monogram, "#1e8c4e", "#43b86f"},   {71, Mark::Orbit, "#f39c12", "#6c3f8f"},
    {86, Mark::RisingSun, "#e74c3c", "#2c3e50"},  {94, Mark::Panel, "#1c4e89", "#f1b40f"},
    {100, Mark::Orbit, "#f08a1c", "#1b3a6b"},     {117, Mark::Sun, "#f1c40f", "#d35400"},
    {122, Mark::Roof, "#264d7e", "#6d7b88"},      {135, Mark::Leaf, "#f5b800", "#2e9e48"},
    {148, Mark::Panel, "#16628f", "#f39c12"},     {156, Mark::Sun, "#e67e22", "#b03a2e"},
    {164, Mark::Monogram, "#b83227", "#e0603c"},  {177, Mark::RisingSun, "#f7b500", "#2d5f8b"},
    {189, Mark::Leaf, "#f39c12", "#4b7f44"},      {196, Mark::Orbit, "#f5a623", "#0e7c86"},
    {208, Mark::None, "#44505c", "#9aa4ae"},      {213, Mark::None, "#3b4651", "#9aa4ae"},
}};

// TextDark colours the large first name line. TextGrey colours the small second line and the
// subtitles.
constexpr const char* TextDark = "#1f2d3d";
constexpr const char* TextGrey = "#6b7785";

// Marks are drawn in an 80 x 80 box. {P} and {S} stand for the primary and secondary colour,
// {L} for a gradient of the mark's main fill colour.
QString MarkShapes(Mark kind, const QString& initial)
{
    // Only the Monogram case uses initial. Mark::None yields an empty string, so nothing is drawn
    // for it.
    switch (kind) {
    case Mark::None:
        return {};
    case Mark::Sun: {
        // Twelve rays in 30° steps, each a line from y 13 to y 3 rotated about the centre (40,40),
        // so every ray runs from radius 27 to 37 and stays clear of the disc of radius 21.
        QString rays;
        for (int i = 0; i < 12; ++i)
            rays += QStringLiteral("<line x1=\"40\" y1=\"13\" x2=\"40\" y2=\"3\" transform=\"rotate(%1 40 40)\"/>").arg(i * 30);
        return QStringLiteral("<g stroke=\"{P}\" stroke-width=\"5\" stroke-linecap=\"round\">%1</g>"
                              "<circle cx=\"40\" cy=\"40\" r=\"21\" fill=\"{L}\"/>"
                              "<circle cx=\"40\" cy=\"40\" r=\"21\" fill=\"none\" stroke=\"{S}\" stroke-width=\"2.5\"/>")
            .arg(rays);
    }
    case Mark::RisingSun: {
        // Five rays from -60° to 60° are rotated about (40,50), the centre of the half disc on the
        // line y 50. The three lines below it narrow from 68 to 48 to 26 units wide.
        QString rays;
        for (int angle = -60; angle <= 60; angle += 30)
            rays += QStringLiteral("<line x1=\"40\" y1=\"18\" x2=\"40\" y2=\"8\" transform=\"rotate(%1 40 50)\"/>").arg(angle);
        return QStringLiteral("<g stroke=\"{P}\" stroke-width=\"5\" stroke-linecap=\"round\">%1</g>"
                              "<path d=\"M16 50 A24 24 0 0 1 64 50 Z\" fill=\"{L}\"/>"
                              "<g stroke=\"{S}\" stroke-width=\"5\" stroke-linecap=\"round\">"
                              "<line x1=\"6\" y1=\"58\" x2=\"74\" y2=\"58\"/><line x1=\"16\" y1=\"67\" x2=\"64\" y2=\"67\"/>"
                              "<line x1=\"27\" y1=\"76\" x2=\"53\" y2=\"76\"/></g>")
            .arg(rays);
    }
    // The panel spans x 18 to 62, so the lines at 32.7 and 47.3 split its 44 units into three
    // columns of about 14.7, and y 60 splits its 28 units of height into two rows. The small sun's
    // colour is fixed and does not come from the design.
    case Mark::Roof:
        return QStringLiteral("<circle cx=\"60\" cy=\"14\" r=\"9\" fill=\"#f5a623\"/>"
                              "<path d=\"M6 44 L40 14 L74 44\" fill=\"none\" stroke=\"{S}\" stroke-width=\"8\" "
                              "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>"
                              "<rect x=\"18\" y=\"46\" width=\"44\" height=\"28\" rx=\"3\" fill=\"{L}\"/>"
                              "<g stroke=\"#ffffff\" stroke-width=\"2\"><line x1=\"32.7\" y1=\"46\" x2=\"32.7\" y2=\"74\"/>"
                              "<line x1=\"47.3\" y1=\"46\" x2=\"47.3\" y2=\"74\"/><line x1=\"18\" y1=\"60\" x2=\"62\" y2=\"60\"/></g>");
    // The grid lines follow the parallelogram's slant: they start at thirds of the top edge (26 +
    // 50/3 ≈ 42.7, 59.3) and end at thirds of the bottom edge (24.7, 41.3). The line at y 50 runs
    // from 17 to 67, exactly where the slanted sides cross that height.
    case Mark::Panel:
        return QStringLiteral("<circle cx=\"20\" cy=\"18\" r=\"12\" fill=\"{S}\"/>"
                              "<path d=\"M8 70 L26 30 L76 30 L58 70 Z\" fill=\"{L}\"/>"
                              "<g stroke=\"#ffffff\" stroke-width=\"2.2\" stroke-opacity=\"0.9\">"
                              "<line x1=\"42.7\" y1=\"30\" x2=\"24.7\" y2=\"70\"/><line x1=\"59.3\" y1=\"30\" x2=\"41.3\" y2=\"70\"/>"
                              "<line x1=\"17\" y1=\"50\" x2=\"67\" y2=\"50\"/></g>");
    case Mark::Leaf:
        return QStringLiteral("<circle cx=\"58\" cy=\"22\" r=\"14\" fill=\"{P}\"/>"
                              "<path d=\"M10 72 C10 40 28 20 62 18 C64 52 44 72 10 72 Z\" fill=\"{L}\" fill-opacity=\"0.92\"/>"
                              "<path d=\"M12 70 C26 54 38 44 52 32\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"3\" "
                              "stroke-linecap=\"round\"/>");
    // The letter is placed after the translucent highlight path so that it is painted over it,
    // since SVG paints in document order.
    case Mark::Monogram: {
        const QString glyph = SvgWriter::TextElement(initial, SansFont(QFont::Bold), 54, QPointF(40, 59),
                                                     QStringLiteral("#ffffff"), Qt::AlignHCenter);
        return QStringLiteral("<rect x=\"6\" y=\"6\" width=\"68\" height=\"68\" rx=\"16\" fill=\"{L}\"/>"
                              "<path d=\"M6 52 L74 30 L74 58 C74 67 67 74 58 74 L22 74 C13 74 6 67 6 58 Z\" "
                              "fill=\"#ffffff\" fill-opacity=\"0.14\"/>%1"
                              "<circle cx=\"62\" cy=\"18\" r=\"6\" fill=\"#f5b31a\"/>")
            .arg(glyph);
    }
    case Mark::Orbit:
        return QStringLiteral("<circle cx=\"40\" cy=\"40\" r=\"29\" fill=\"none\" stroke=\"{S}\" stroke-width=\"6\"/>"
                              "<circle cx=\"40\" cy=\"40\" r=\"16\" fill=\"{L}\"/>"
                              "<circle cx=\"64\" cy=\"23\" r=\"8\" fill=\"{S}\" stroke=\"#ffffff\" stroke-width=\"3\"/>");
    case Mark::Waves:
        return QStringLiteral("<circle cx=\"40\" cy=\"30\" r=\"20\" fill=\"{L}\"/>"
                              "<g fill=\"none\" stroke=\"{S}\" stroke-width=\"6\" stroke-linecap=\"round\">"
                              "<path d=\"M6 56 Q17 47 28 56 T50 56 T72 56\"/><path d=\"M12 70 Q23 61 34 70 T56 70 T72 68\"/></g>");
    case Mark::Beams:
        return QStringLiteral("<circle cx=\"16\" cy=\"64\" r=\"12\" fill=\"{L}\"/>"
                              "<g fill=\"{S}\"><path d=\"M30 56 L70 8 L78 14 L36 62 Z\"/>"
                              "<path d=\"M34 66 L76 40 L79 48 L36 72 Z\" fill-opacity=\"0.8\"/>"
                              "<path d=\"M22 48 L40 6 L48 9 L30 52 Z\" fill-opacity=\"0.6\"/></g>");
    case Mark::Facets:
        return QStringLiteral("<path d=\"M40 4 L76 40 L40 40 Z\" fill=\"{P}\"/><path d=\"M76 40 L40 76 L40 40 Z\" fill=\"{S}\"/>"
                              "<path d=\"M40 76 L4 40 L40 40 Z\" fill=\"{P}\" fill-opacity=\"0.75\"/>"
                              "<path d=\"M4 40 L40 4 L40 40 Z\" fill=\"{S}\" fill-opacity=\"0.6\"/>"
                              "<circle cx=\"40\" cy=\"40\" r=\"9\" fill=\"#f5a623\" stroke=\"#ffffff\" stroke-width=\"3\"/>");
    case Mark::Bars:
        return QStringLiteral("<rect x=\"4\" y=\"4\" width=\"72\" height=\"72\" rx=\"16\" fill=\"{L}\"/>"
                              "<g fill=\"#ffffff\"><rect x=\"17\" y=\"46\" width=\"11\" height=\"18\" rx=\"2\"/>"
                              "<rect x=\"34.5\" y=\"34\" width=\"11\" height=\"30\" rx=\"2\"/>"
                              "<rect x=\"52\" y=\"20\" width=\"11\" height=\"44\" rx=\"2\"/></g>"
                              "<path d=\"M14 38 L36 22 L46 28 L66 12\" fill=\"none\" stroke=\"{S}\" stroke-width=\"4\" "
                              "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>");
    }
    return {};
}

// Each replace works on the returned string in place, so the three substitutions chain. With
// gradientId "mark", every {L} becomes "url(#mark)".
QString MarkSvg(Mark kind, const QString& primary, const QString& secondary, const QString& gradientId,
                const QString& initial)
{
    return MarkShapes(kind, initial)
        .replace(QLatin1String("{P}"), primary)
        .replace(QLatin1String("{S}"), secondary)
        .replace(QLatin1String("{L}"), QStringLiteral("url(#%1)").arg(gradientId));
}

// The gradient runs from the top left (0,0) to (0.4,1), a steep slant. It goes from the base
// colour made 25 % lighter to the base colour made 12 % darker.
void DeclareMarkGradient(SvgWriter& svg, const QString& id, const QString& colour)
{
    const QColor base(colour);
    svg.LinearGradient(id, 0, 0, 0.4, 1, {{0.0, base.lighter(125).name()}, {1.0, base.darker(112).name()}});
}

// The colour that fills the mark's largest shape and therefore gets the gradient.
QString MainFillColour(Mark kind, const QString& primary, const QString& secondary)
{
    // In the Leaf mark {P} colours only the small sun, so the leaf's gradient is built from the
    // secondary colour, for example #2e9e48 for logo 135.
    return kind == Mark::Leaf ? secondary : primary;
}

// The mark's 80-unit box is translated to (x,y) and scaled by size/80. Company logos pass 80,
// giving scale 1, and brand logos pass 96, giving 1.2. Every call uses the gradient id "mark", and
// each logo in this file adds a single mark to its writer.
void AddMark(SvgWriter& svg, Mark kind, const QString& primary, const QString& secondary, const QString& initial,
             double x, double y, double size)
{
    DeclareMarkGradient(svg, QStringLiteral("mark"), MainFillColour(kind, primary, secondary));
    svg.Add(QStringLiteral("<g transform=\"translate(%1 %2) scale(%3)\">%4</g>")
                .arg(x)
                .arg(y)
                .arg(size / 80.0)
                .arg(MarkSvg(kind, primary, secondary, QStringLiteral("mark"), initial)));
}

// Name in two lines: the first word large, the rest small in capitals below.
void AddTwoLineName(SvgWriter& svg, const QString& name, double left, double right, const QString& accent)
{
    // The name is split at its first space, so "Abc Def Ghi" gives "Abc" on top and "DEF GHI"
    // below. A name without a space gives a single line. Both lines are fitted to the same width,
    // which for company logos is 430 - 104 = 326.
    const qsizetype space = name.indexOf(QLatin1Char(' '));
    const QString main = space < 0 ? name : name.left(space);
    const QString rest = space < 0 ? QString() : name.mid(space + 1).toUpper();
    const double width = right - left;
    const QFont bold = SansFont(QFont::Bold);
    const QFont regular = SansFont(QFont::Normal);
    svg.Text(main, bold, SvgWriter::FittingSize(main, bold, 46, width), QPointF(left, 58), QString::fromLatin1(TextDark));
    if (!rest.isEmpty())
        svg.Text(rest, regular, SvgWriter::FittingSize(rest, regular, 17, width), QPointF(left + 2, 84), accent);
}
} // namespace

QString CompanyLogoSvg(const SolarCompany& company)
{
    // The loop does not stop at the first match, so a repeated number would resolve to its last
    // row. The numbers in Designs are all distinct.
    const LogoDesign* design = nullptr;
    for (const LogoDesign& d : Designs)
        if (d.LogoNumber == company.LogoNumber)
            design = &d;
    // A LogoNumber without a table row gives an empty string rather than a logo.
    if (!design)
        return {};
    const QString name = QString::fromUtf8(company.Name);
    const QString primary = QString::fromLatin1(design->Primary);
    const QString secondary = QString::fromLatin1(design->Secondary);
    // The 440 x 100 canvas holds the mark in the box from (8,10) to (88,90) and the name from x
    // 104 to 430.
    SvgWriter svg(440, 100);
    // Name-only logo: the text is centred at x 220 and the underline is given the text's measured
    // width. A width of 300, for example, spans x 70 to 370, as a 3-unit bar at y 72 just under
    // the text placed at y 60.
    if (design->Kind == Mark::None) {
        const QFont bold = SansFont(QFont::Bold);
        const double size = SvgWriter::FittingSize(name, bold, 40, 400);
        const double width = SvgWriter::TextWidth(name, bold, size);
        svg.Text(name, bold, size, QPointF(220, 60), primary, Qt::AlignHCenter);
        svg.Add(QStringLiteral("<rect x=\"%1\" y=\"72\" width=\"%2\" height=\"3\" fill=\"%3\"/>")
                    .arg(220 - width / 2)
                    .arg(width)
                    .arg(secondary));
        return svg.Document();
    }
    // The first character of the name becomes the Monogram's letter. Every other mark ignores it.
    AddMark(svg, design->Kind, primary, secondary, name.left(1), 8, 10, 80);
    AddTwoLineName(svg, name, 104, 430, QString::fromLatin1(TextGrey));
    return svg.Document();
}

// Fixed layouts with their own colours. The text starts at x 124, right of a 96-unit mark (or at x
// 104 beside an 80-unit mark), and a second word is placed after the measured width of the first
// word plus a space, so the space sets the gap between them.
QString BrandLogoSvg(int tag)
{
    const QFont bold = SansFont(QFont::Bold);
    const QFont regular = SansFont(QFont::Normal);
    const QString dark = QString::fromLatin1(TextDark);
    const QString grey = QString::fromLatin1(TextGrey);
    switch (tag) {
    case 20: {
        SvgWriter svg(480, 120);
        AddMark(svg, Mark::Orbit, QStringLiteral("#f08a1c"), QStringLiteral("#1b3a6b"), {}, 10, 12, 96);
        svg.Text(QStringLiteral("Orbelk"), bold, 66, QPointF(124, 76), QStringLiteral("#1b3a6b"));
        const double after = 124 + SvgWriter::TextWidth(QStringLiteral("Orbelk "), bold, 66);
        svg.Text(QStringLiteral("GmbH"), regular, 36, QPointF(after, 76), QStringLiteral("#f08a1c"));
        svg.Text(QStringLiteral("Software für Solartechnik"), regular, 19, QPointF(127, 104), grey);
        return svg.Document();
    }
    case 10: {
        SvgWriter svg(480, 120);
        AddMark(svg, Mark::Facets, QStringLiteral("#1d6fa3"), QStringLiteral("#2bb3a3"), {}, 10, 12, 96);
        svg.Text(QStringLiteral("Brivanta"), bold, 66, QPointF(124, 76), dark);
        svg.Text(QStringLiteral("Software von Orbelk"), regular, 19, QPointF(127, 104), grey);
        return svg.Document();
    }
    case 30: {
        SvgWriter svg(600, 100);
        AddMark(svg, Mark::Bars, QStringLiteral("#e3a21a"), QStringLiteral("#1b3a6b"), {}, 8, 10, 80);
        // One size is fitted to the whole phrase within 490 units and used for both parts, so the
        // bold and regular parts match in height and together fit the width.
        const double size = SvgWriter::FittingSize(QStringLiteral("Kremonta pro 2010"), bold, 60, 490);
        svg.Text(QStringLiteral("Kremonta"), bold, size, QPointF(104, 72), QStringLiteral("#1b3a6b"));
        const double after = 104 + SvgWriter::TextWidth(QStringLiteral("Kremonta "), bold, size);
        svg.Text(QStringLiteral("pro 2010"), regular, size, QPointF(after, 72), QStringLiteral("#d08e0c"));
        return svg.Document();
    }
    default:
        return {};
    }
}
