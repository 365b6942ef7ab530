#pragma once
// The printed hand-out of the self-consumption presentation, free of widgets: where the cover
// texts and picture, the slides, header and footer go on pages of a given size, and the writing
// of the whole document into a PDF engine. All positions are millimetres from the top-left
// corner of the page.

#include "yield/SlideTable.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <vector>

class MPdfEngine;

namespace Handout {

inline constexpr char FileName[] = "Orbelk_Folien_Eigenverbrauch.pdf";
inline constexpr int HeadingSize = 28;
inline constexpr int CoverLineSize = 22;
inline constexpr int HeaderFooterSize = 12;
inline constexpr int FooterLineColour = 3937300; // red 20, green 20, blue 60
inline constexpr int LogoTag = 20;
inline constexpr int CoverPictureTag = 3130;

struct PlacedSlide {
    Slides::Slide Id;
    QRectF Area;
};

struct SlidePage {
    std::vector<PlacedSlide> Slides;
    int Gauge; // progress shown once the page is drawn
};

// The slide pages in print order: portrait two slides a page in the halves of the page, landscape
// one a page; each area is the page or half page less the margin on every side.
std::vector<SlidePage> SlidePages(QSizeF page, double margin, bool portrait, bool withIntroduction);

// The cover picture's rectangle: top at 0.24 and 0.48 of the page height high, as wide as its
// proportions give (a picture lower than 2 pixels counts as 2; below 2 mm wide it gets 4 mm),
// centred.
QRectF CoverPictureArea(QSizeF page, QSize picture);

// Where the header and footer texts of a slide page start.
QPointF HeaderPosition();
QPointF FooterPosition(QSizeF page, bool portrait);
// Where the maker's footer line on the last page starts: at the header's left edge, so its first
// letter is not cut off by the page edge, and 6.8 mm above the bottom; when the page also carries
// a footer text, one line of `lineHeight` above that footer, so the two do not overprint.
QPointF FooterLinePosition(QSizeF page, bool portrait, bool withFooter, double lineHeight);

struct Content {
    QSizeF Page;
    double Margin = 20;
    bool Portrait = true;
    bool WithIntroduction = true;
    QString Heading;
    QString Text1;
    QString Text2;
    QImage CoverPicture; // none when null
    QString Header;
    QString Footer;
    QImage Logo;         // the library picture with tag 20; skipped when null
};

// Draws the cover, the slide pages and the closing logo and footer line into a started document
// and reports the progress values in order (20 after the cover, one per slide page, then 75).
void Write(MPdfEngine& engine, const Content& content, const std::function<void(int)>& progress);

} // namespace Handout
