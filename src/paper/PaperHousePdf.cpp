/*
 * Writes the paper house PDF in page order. Page 1 carries the walls, floor and gables. An
 * overflow page follows with walls 3 and 4 and gable 2 when the strip is wider than the page. The
 * last page holds the roof sheet, its backing and the roof plans. DrawPaperHousePages bounds the
 * parameters once and hands that copy to every page. The engine's brush and font are shared state
 * that each drawing leaves changed, so a Fill precedes every face and a TextStyle precedes every
 * text.
 */
#include "paper/PaperHousePdf.h"

#include "common/Format.h"
#include "common/MakerTexts.h"
#include "paper/NetDrawing.h"
#include "paper/NetFaces.h"
#include "paper/NetTransform.h"
#include "platform/MPdfEngine.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

namespace {
constexpr int TextColour = 3937300;     // RGB 20, 20, 60
constexpr int FloorColour = 16185078;   // RGB 246, 246, 246
constexpr int White = 0xFFFFFF;
constexpr double FirstPageOriginX = 6.8;
constexpr double OverflowPageOriginX = 8.4;
constexpr double RoofPageOriginX = 12;
// The base line of the walls on page 1 and the overflow page, as a share of the page height.
constexpr double BaseLineShare = 0.46;
// Print resolution of the plan pictures. The roof planner renders them ten times as wide as its
// control (4001 pixels, over 1000 ppi on the default roof face); more than this only makes the
// file large and slow to write and to print.
constexpr double PlanPicturePpi = 300;
// Room kept between a maker logo and the page's right edge, which printers do not reach.
constexpr double LogoMarginMm = 5;

// Returns the picture unchanged when both sides already fit 300 ppi; otherwise boundedTo caps each
// side at the picture's own size, so it shrinks but never grows. For example, a 100 x 50 mm face
// wants ceil(1181.1) = 1182 by ceil(590.55) = 591 pixels, so a 4001 x 2000 picture becomes 1182 x
// 591.
QImage AtPrintResolution(const QImage& picture, const QRectF& rectMm)
{
    const QSize wanted(int(std::ceil(rectMm.width() / 25.4 * PlanPicturePpi)),
                       int(std::ceil(rectMm.height() / 25.4 * PlanPicturePpi)));
    if (picture.width() <= wanted.width() && picture.height() <= wanted.height())
        return picture;
    return picture.scaled(wanted.boundedTo(picture.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The roof page's placement of the roof sheet, and a face's rectangle on it.
NetTransform RoofPageTransform(const PaperHouseParameters& house, const QSizeF& pageMm)
{
    // The ridge lies at half the page height. RoofPage and PlanForRoofFace both use this, so plans
    // are sized for the exact rectangles they are drawn in.
    return NetTransform::Pdf(house.Massstab, RoofPageOriginX, pageMm.height() * 0.5);
}

QRectF FaceRect(const NetTransform& page, const WallFace& face)
{
    // The rectangle is normalized because Y flips: the face's upper edge maps to the smaller page
    // y, which would otherwise give a negative height.
    return QRectF(page.Point(face.X, face.Y), page.Point(face.X + face.Width, face.Y + face.Height)).normalized();
}

// Texts are written without a box behind them, in the document's text colour.
void TextStyle(MPdfEngine& pdf, int size, bool bold = false)
{
    pdf.SetBrushStyle(MBrushStyle::Clear);
    pdf.SetFontColor(TextColour);
    pdf.SetFontSize(size);
    pdf.SetFontBold(bold);
}

void Fill(MPdfEngine& pdf, int colour)
{
    pdf.SetBrushStyle(MBrushStyle::Solid);
    pdf.SetBrushColor(colour);
}

void Footer(MPdfEngine& pdf, double originX)
{
    TextStyle(pdf, 12);
    // The footer sits 6.8 mm above the page bottom and 2 mm left of the page's net origin.
    pdf.TextOut(originX - 2, pdf.PageSize().height() - 6.8, QString::fromUtf8(MakerTexts::FooterLine));
}

void CompanionLine(MPdfEngine& pdf, const QImage& logo)
{
    // Placed 140 mm left of the right edge: an 18 mm high logo ending 0.8 mm above the bottom, and
    // the text line at 23.2 mm above the bottom.
    const double left = pdf.PageSize().width() - 140;
    const double bottom = pdf.PageSize().height();
    if (!logo.isNull())
        pdf.StretchDraw(QRectF(left, bottom - 18.8, 108, 18), logo);
    TextStyle(pdf, 10);
    pdf.TextOut(left, bottom - 23.2,
                QStringLiteral("Kremonta pro: Software zur professionellen PV-Anlagenplanung, ")
                    + QString::fromUtf8(MakerTexts::CompanionAddress));
}

// The plant, the program and its maker, printed on the floor below wall 1.
void PlantData(MPdfEngine& pdf, const NetTransform& page, const PlantPrintData& plant, int scale)
{
    // page.Y(0) is wall 1's base line, so the text starts 1.5 mm inside the floor and runs
    // downwards over it.
    const double x = page.OriginX() + 1.5;
    double y = page.Y(0) + 1.5;
    // Each call first advances y by its step and then writes, so the first call with step 0 writes
    // at the start position.
    const auto line = [&](double step, const QString& text) {
        y += step;
        pdf.TextOut(x, y, text);
    };
    TextStyle(pdf, 10);
    line(0, Format(QStringLiteral("PV-Modul: %s"), {plant.ModuleName}));
    line(4.2, Format(QStringLiteral("Anzahl:  %d    Leistung: %1.0n Wp"), {plant.ModuleCount, plant.ModulePower}));
    line(4.2, Format(QStringLiteral("Anlagenleistung: %1.1n kWp"), {plant.InstalledPower}));
    line(4.2, Format(QStringLiteral("Internet: %s"), {plant.MakerLink}));
    pdf.SetFontBold(true);
    line(6.2, QStringLiteral("Erstellt mit Tavrino") + QString::fromUtf8(MakerTexts::CreatedWithAddress));
    // Reads AddressBlock entries 0 to 4, each with its own line spacing.
    constexpr std::array<double, 5> addressSteps{4.2, 4, 4, 4, 5};
    for (std::size_t i = 0; i < addressSteps.size(); ++i)
        line(addressSteps[i], QString::fromUtf8(MakerTexts::AddressBlock[i]));
    pdf.SetFontBold(false);
    line(5.2, Format(QStringLiteral("Maßstab: 1:%d"), {scale}));
}

void FirstPage(MPdfEngine& pdf, const PaperHousePdfContent& content, const PaperHouseParameters& house)
{
    const NetTransform page =
        NetTransform::Pdf(house.Massstab, FirstPageOriginX, content.PageMm.height() * BaseLineShare);
    // Each wall anew: the elements and flaps of the one before leave their colour in the brush.
    for (const WallFace& wall : HouseNetWalls(house, content.WallPictures)) {
        Fill(pdf, house.ColorHauswand);
        PdfDrawWall(pdf, house, page, wall);
    }
    // On paper the floor gets the fixed floor fill, and PlantData may then write onto it.
    Fill(pdf, FloorColour);
    PdfDrawWall(pdf, house, page, HouseNetFloor(house));
    for (const GableFace& gable : HouseNetGables(house)) {
        Fill(pdf, house.ColorGiebel);
        PdfDrawGable(pdf, house, page, gable);
    }
    if (content.Plant)
        PlantData(pdf, page, *content.Plant, house.Massstab);
    Footer(pdf, page.OriginX());
    CompanionLine(pdf, content.CompanionLogo);
}

void OverflowPage(MPdfEngine& pdf, const PaperHousePdfContent& content, const PaperHouseParameters& house)
{
    // Starts its own page after page 1; the net origin sits slightly further right than on page 1.
    pdf.NewPage();
    const NetTransform page =
        NetTransform::Pdf(house.Massstab, OverflowPageOriginX, content.PageMm.height() * BaseLineShare);
    const OverflowPageFaces faces = HouseNetOverflowPage(house, content.WallPictures);
    // Both faces are drawn from a braced list, and each gets a fresh Fill before drawing.
    for (const WallFace& wall : {faces.Wall3, faces.Wall4}) {
        Fill(pdf, house.ColorHauswand);
        PdfDrawWall(pdf, house, page, wall);
    }
    Fill(pdf, house.ColorGiebel);
    PdfDrawGable(pdf, house, page, faces.Gable);
    Footer(pdf, page.OriginX());
}

// The module picture with the maker's logo beside it and the module's data in a small table.
void ModuleDataSheet(MPdfEngine& pdf, const PlantPrintData& plant)
{
    const double pageWidth = pdf.PageSize().width();
    const double pageHeight = pdf.PageSize().height();
    const QImage& logo = plant.MakerLogo;
    if (!logo.isNull() && logo.height() > 0) {
        // 18 mm high, in proportion; a logo that would then run off the page shrinks to its margin.
        const double left = pageWidth - 44;
        const double top = pageHeight - 24;
        const double aspect = double(logo.width()) / logo.height();
        // For example, a 3:1 logo wants 54 mm but only 44 - 5 = 39 mm remain. Its width becomes 39
        // mm and its height 13 mm, and (18 - height) / 2 centres it in the 18 mm band.
        const double width = std::min(18 * aspect, pageWidth - LogoMarginMm - left);
        const double height = width / aspect;
        pdf.StretchDraw(QRectF(left, top + (18 - height) / 2, width, height), logo);
    }
    const QImage& picture = plant.ModulePicture;
    const double x0 = pageWidth - 154;
    double y = pageHeight - 40;
    // The picture is 38 mm high with its width in proportion. RoofPage calls this only for a
    // non-null picture of positive height.
    const double w = 38.0 * picture.width() / picture.height();
    pdf.StretchDraw(QRectF(x0, y, w, 38), picture);
    const double labelX = x0 + w + 2;
    const double valueX = x0 + w + 28;
    y += 5.6;
    TextStyle(pdf, 9);
    pdf.FormattedTextOut(labelX, y, QStringLiteral("<u>Verwendetes PV-Modul:</u>"));
    y += 4.6;
    TextStyle(pdf, 10);
    const std::array<std::pair<QString, QString>, 6> rows{{
        {QStringLiteral("PV-Modul:"), Format(QStringLiteral("%s"), {plant.ModuleName})},
        {QStringLiteral("Modulleistung:"), Format(QStringLiteral("%1.0n Wp"), {plant.ModulePower})},
        {QStringLiteral("Modulbreite: "), Format(QStringLiteral("%1.0n mm"), {plant.ModuleWidth * 1000})},
        {QStringLiteral("Modullänge: "), Format(QStringLiteral("%1.0n mm"), {plant.ModuleLength * 1000})},
        {QStringLiteral("Company:"), Format(QStringLiteral("%s"), {plant.MakerName})},
        {QStringLiteral("Internet: "), Format(QStringLiteral("%s"), {plant.MakerLink})},
    }};
    // The first row stays at the heading's offset, and each later row is 4.2 mm below the previous
    // one.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0)
            y += 4.2;
        pdf.TextOut(labelX, y, rows[i].first);
        pdf.TextOut(valueX, y, rows[i].second);
    }
}

void RoofPage(MPdfEngine& pdf, const PaperHousePdfContent& content, const PaperHouseParameters& house)
{
    pdf.NewPage();
    const std::optional<PlantPrintData>& plant = content.Plant;
    if (plant && !plant->ModulePicture.isNull() && plant->ModulePicture.height() > 0)
        ModuleDataSheet(pdf, *plant);

    const NetTransform page = RoofPageTransform(house, content.PageMm);
    const RoofSheetFaces roof = RoofSheet(house);
    // Fill is set again before the lower face because drawing the upper face may leave another
    // colour in the brush.
    const auto faces = [&](int colour, const WallFace& upper, const WallFace& lower) {
        Fill(pdf, colour);
        PdfDrawWall(pdf, house, page, upper);
        Fill(pdf, colour);
        PdfDrawWall(pdf, house, page, lower);
    };
    faces(house.ColorDach, roof.Upper, roof.Lower);
    // The backing pair is drawn before the plans and again after the ridge line, so it comes last
    // in the page's drawing order.
    const auto backing = [&] { faces(White, roof.BackingUpper, roof.BackingLower); };
    backing();
    const auto plan = [&](const WallFace& face, const QImage& picture) {
        // Each plan is reduced to print resolution for the same rectangle it is stretched over. A
        // null picture leaves the face in its fill colour.
        if (!picture.isNull())
            pdf.StretchDraw(FaceRect(page, face), AtPrintResolution(picture, FaceRect(page, face)));
    };
    if (plant) {
        // The lower roof face gets the plan with the modules, and the upper face gets its own
        // plan.
        plan(roof.Lower, plant->PlanWithModules);
        plan(roof.Upper, plant->PlanUpperFace);
    }
    // The ridge is drawn along y = 0 from x 0 to the eave length, between the upper and lower
    // faces.
    pdf.Line(page.X(0), page.Y(0), page.X(roof.RidgeLength), page.Y(0));
    backing();
    TextStyle(pdf, 12);
    // The heading sits 6.8 mm below the page top, aligned with the footer.
    pdf.TextOut(page.OriginX() - 2, 6.8,
                QStringLiteral("Dachfläche kann doppelt übereinander geklebt werden zur besseren Stabilität"));
    Footer(pdf, page.OriginX());
}
} // namespace

// Prepares a plan as RoofPage would print it on the chosen face, using the same roof sheet and
// page transform. A null plan is returned as it is.
QImage PlanForRoofFace(const QImage& plan, const PaperHouseParameters& house, const QSizeF& pageMm, RoofFace face)
{
    if (plan.isNull())
        return plan;
    const RoofSheetFaces roof = RoofSheet(house);
    const QRectF rect = FaceRect(RoofPageTransform(house, pageMm), face == RoofFace::Lower ? roof.Lower : roof.Upper);
    return AtPrintResolution(plan, rect);
}

void DrawPaperHousePages(MPdfEngine& pdf, const PaperHousePdfContent& content)
{
    // The parameters are bounded once here, so every page works from the same clamped copy.
    const PaperHouseParameters house = content.House.Bounded();
    FirstPage(pdf, content, house);
    // The overflow page is added only when the wall strip at this scale is wider than the page.
    if (WallStripOverflowsPage(house, content.PageMm.width()))
        OverflowPage(pdf, content, house);
    RoofPage(pdf, content, house);
}
