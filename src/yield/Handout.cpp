/*
 * Lays out and writes the hand-out PDF. SlidePages turns the print-order tables of SlideTable.h
 * into pages of placed slide rectangles. Write draws, in this order, the cover on the engine's
 * current page, each slide page with its header and footer on a new page, and finally the logo and
 * the maker's footer line on the last slide page. Progress goes out through the callback. The
 * engine keeps the last font set, so each section sets its own font through UseTextFont before it
 * measures or writes text.
 */
#include "yield/Handout.h"

#include "common/MakerTexts.h"
#include "platform/MCanvas.h"
#include "platform/MPdfEngine.h"
#include "yield/SlidePictures.h"

#include <algorithm>
#include <span>

namespace Handout {
namespace {
// Colour value handed to MFont for all texts except the maker's footer line.
constexpr int Black = 0;

// Portrait puts Slides[0] in the upper half and Slides[1] in the lower half, each inset by the
// margin; landscape reads only Slides[0]. Example: 210 × 297 mm with a 20 mm margin gives
// (20,20)-(190,128.5) and (20,168.5)-(190,277), so the two halves are 2 × margin apart.
void AppendPages(std::vector<SlidePage>& pages, std::span<const Slides::PrintedPage> printed, QSizeF page,
                 double margin, bool portrait)
{
    const double w = page.width(), h = page.height();
    for (const Slides::PrintedPage& entry : printed) {
        SlidePage out{{}, entry.Gauge};
        if (portrait) {
            out.Slides.push_back({entry.Slides[0], QRectF(QPointF(margin, margin), QPointF(w - margin, h / 2 - margin))});
            out.Slides.push_back({entry.Slides[1], QRectF(QPointF(margin, h / 2 + margin), QPointF(w - margin, h - margin))});
        } else {
            out.Slides.push_back({entry.Slides[0], QRectF(QPointF(margin, margin), QPointF(w - margin, h - margin))});
        }
        pages.push_back(std::move(out));
    }
}

// Every text section calls this first, because TextWidth and TextHeight measure with whatever font
// the engine currently holds.
void UseTextFont(MPdfEngine& engine, int size, int colour)
{
    MFont font;
    font.Name = QStringLiteral("Arial");
    font.Size = size;
    font.Color = colour;
    engine.SetFont(font);
    engine.SetBrushStyle(MBrushStyle::Clear);
}

// x = (page width − text width) / 2; e.g. a 50 mm text on a 210 mm page starts at 80 mm. The font
// must already be set, or the width is measured with the wrong one.
void Centred(MPdfEngine& engine, double y, const QString& text)
{
    engine.TextOut((engine.PageSize().width() - engine.TextWidth(text)) / 2, y, text);
}

// On a 297 mm page the heading goes at 29.7 mm and the two lines at 243.54 and 267.3 mm; the
// picture fills 0.24 to 0.72 of the height, between them.
void WriteCover(MPdfEngine& engine, const Content& content)
{
    const double h = content.Page.height();
    UseTextFont(engine, HeadingSize, Black);
    Centred(engine, 0.1 * h, content.Heading);
    UseTextFont(engine, CoverLineSize, Black);
    Centred(engine, 0.82 * h, content.Text1);
    Centred(engine, 0.9 * h, content.Text2);
    if (!content.CoverPicture.isNull())
        engine.StretchDraw(CoverPictureArea(content.Page, content.CoverPicture.size()), content.CoverPicture);
}
} // namespace

// Introduction pages come first when requested, then the rule pages, so the gauge values reach the
// progress callback in the tables' order.
std::vector<SlidePage> SlidePages(QSizeF page, double margin, bool portrait, bool withIntroduction)
{
    std::vector<SlidePage> pages;
    if (portrait) {
        if (withIntroduction)
            AppendPages(pages, Slides::PortraitIntroduction, page, margin, true);
        AppendPages(pages, Slides::PortraitRule, page, margin, true);
    } else {
        if (withIntroduction)
            AppendPages(pages, Slides::LandscapeIntroduction, page, margin, false);
        AppendPages(pages, Slides::LandscapeRule, page, margin, false);
    }
    return pages;
}

QRectF CoverPictureArea(QSizeF page, QSize picture)
{
    const double height = 0.48 * page.height();
    // Width follows the picture's aspect ratio at the fixed height. Example: 297 mm page, height
    // 142.56 mm, 400 × 300 picture → width 190.08, left edge (210 − 190.08) / 2 = 9.96 mm.
    double width = picture.width() * height / std::max(picture.height(), 2);
    if (width < 2)
        width = 4;
    return QRectF((page.width() - width) / 2, 0.24 * page.height(), width, height);
}

QPointF HeaderPosition() { return QPointF(1, 5.8); }

QPointF FooterPosition(QSizeF page, bool portrait)
{
    // The footer sits 1 mm further up in landscape (6.8 instead of 5.8 mm from the bottom) and
    // starts at x = 6, right of the header's x = 1.
    return QPointF(6, page.height() - (portrait ? 5.8 : 6.8));
}

QPointF FooterLinePosition(QSizeF page, bool portrait, bool withFooter, double lineHeight)
{
    if (withFooter)
        return QPointF(1, FooterPosition(page, portrait).y() - lineHeight);
    return QPointF(1, page.height() - 6.8);
}

// Expects a document already begun by the caller; it does not end it. Each slide page starts with
// NewPage, so the cover takes the first page.
void Write(MPdfEngine& engine, const Content& content, const std::function<void(int)>& progress)
{
    WriteCover(engine, content);
    progress(20);
    for (const SlidePage& page : SlidePages(content.Page, content.Margin, content.Portrait, content.WithIntroduction)) {
        engine.NewPage();
        for (const PlacedSlide& slide : page.Slides)
            engine.DrawSvg(slide.Area, Slides::PictureOf(slide.Id));
        UseTextFont(engine, HeaderFooterSize, Black);
        const QPointF header = HeaderPosition();
        engine.TextOut(header.x(), header.y(), content.Header);
        const QPointF footer = FooterPosition(content.Page, content.Portrait);
        engine.TextOut(footer.x(), footer.y(), content.Footer);
        progress(page.Gauge);
    }
    // The logo and footer line below are drawn after the loop, so they land on the last slide
    // page, not on a page of their own.
    progress(75);
    const double w = content.Page.width(), h = content.Page.height();
    if (!content.Logo.isNull())
        engine.StretchDraw(QRectF(w - 40, h - 10, 22.4, 8), content.Logo);
    UseTextFont(engine, HeaderFooterSize, FooterLineColour);
    // TextHeight is taken after the 12-point font is set, so the gap above the footer equals one
    // line of this same font.
    const QPointF line = FooterLinePosition(content.Page, content.Portrait, !content.Footer.isEmpty(), engine.TextHeight());
    engine.TextOut(line.x(), line.y(), QString::fromUtf8(MakerTexts::FooterLine));
}

} // namespace Handout
