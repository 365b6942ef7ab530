/*
 * Splits an SVG document into artwork and text lines. ReadTexts collects each <text> element's
 * position, size, weight, colour and anchor. Load strips those elements from the markup and hands
 * the rest to QSvgRenderer, and Paint draws the artwork, then each line with QPainter on top. The
 * view box, renderer and lines are stored together only when both the XML read and the renderer
 * succeed, so the renderer alone decides IsEmpty. FittedRect gives the centred, aspect-kept
 * rectangle that Paint renders into and maps picture units onto.
 */
#include "platform/MSvgPicture.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace {
// Any other value, a missing attribute included, gives Start, the SVG default.
MSvgPicture::Anchor AnchorOf(QStringView value)
{
    if (value == u"middle")
        return MSvgPicture::Anchor::Middle;
    if (value == u"end")
        return MSvgPicture::Anchor::End;
    return MSvgPicture::Anchor::Start;
}

// The text elements of the document, in order; false when the document is no readable XML.
bool ReadTexts(const QByteArray& document, std::vector<MSvgPicture::TextLine>& lines)
{
    QXmlStreamReader xml(document);
    while (!xml.atEnd()) {
        // Only start tags named text are handled. readElementText below consumes the element
        // through its end tag, so child elements are never seen here and their text is joined into
        // the one line.
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"text")
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        MSvgPicture::TextLine line;
        line.BaseLine = QPointF(a.value(QStringLiteral("x")).toDouble(), a.value(QStringLiteral("y")).toDouble());
        line.Size = a.value(QStringLiteral("font-size")).toDouble();
        line.Bold = a.value(QStringLiteral("font-weight")) == u"bold";
        if (a.hasAttribute(QStringLiteral("fill")))
            line.Colour = QColor(a.value(QStringLiteral("fill")).toString());
        line.Align = AnchorOf(a.value(QStringLiteral("text-anchor")));
        line.Text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        // Lines with no text, or with a missing, zero or unreadable font-size, are dropped, so
        // Paint never sizes a font from 0.
        if (!line.Text.isEmpty() && line.Size > 0)
            lines.push_back(std::move(line));
    }
    // A malformed document reports false even though lines read before the error are already in
    // `lines`; Load then discards them.
    return !xml.hasError();
}
} // namespace

MSvgPicture::MSvgPicture() = default;
MSvgPicture::~MSvgPicture() = default;
MSvgPicture::MSvgPicture(MSvgPicture&&) noexcept = default;
MSvgPicture& MSvgPicture::operator=(MSvgPicture&&) noexcept = default;

bool MSvgPicture::Load(const QByteArray& svgDocument)
{
    // State is cleared first, so any failed load leaves an empty picture rather than the previous
    // one.
    Artwork.reset();
    Lines.clear();
    ViewBox = QRectF();
    std::vector<TextLine> lines;
    if (!ReadTexts(svgDocument, lines))
        return false;
    // Non-greedy and dot-matches-all, so each <text ...>...</text> pair is removed on its own
    // across line breaks, without swallowing the artwork between two text elements. The \b keeps
    // longer tag names such as textPath from matching. It is static, so it is compiled once.
    static const QRegularExpression TextElement(QStringLiteral("<text\\b[^>]*>.*?</text>"),
                                                QRegularExpression::DotMatchesEverythingOption);
    const QByteArray artworkOnly = QString::fromUtf8(svgDocument).remove(TextElement).toUtf8();
    auto renderer = std::make_unique<QSvgRenderer>(artworkOnly);
    // An empty view box would make FittedRect divide by a zero width or height.
    if (!renderer->isValid() || renderer->viewBoxF().isEmpty())
        return false;
    ViewBox = renderer->viewBoxF();
    Artwork = std::move(renderer);
    Lines = std::move(lines);
    return true;
}

bool MSvgPicture::LoadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Load({});
    return Load(file.readAll());
}

bool MSvgPicture::IsEmpty() const { return !Artwork; }

QStringList MSvgPicture::TextList() const
{
    QStringList texts;
    for (const TextLine& line : Lines)
        texts << line.Text;
    return texts;
}

QRectF MSvgPicture::FittedRect(const QRectF& target) const
{
    const QRectF area = target.normalized();
    if (IsEmpty() || area.isEmpty())
        return {};
    // A view box of 200×100 in a 400×400 area gives scale min(2, 4) = 2 and size 400×200. With the
    // area at the origin, the top left is (200, 200) − (200, 100) = (0, 100).
    const double scale = std::min(area.width() / ViewBox.width(), area.height() / ViewBox.height());
    const QSizeF size = ViewBox.size() * scale;
    return QRectF(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

QString MSvgPicture::FontFamily() { return QStringLiteral("Liberation Sans"); }

void MSvgPicture::Paint(QPainter& painter, const QRectF& target) const
{
    const QRectF fitted = FittedRect(target);
    if (fitted.isEmpty())
        return;
    painter.save();
    Artwork->render(&painter, fitted);
    // Picture units onto the fitted rectangle; fonts are sized in picture units, so they scale
    // with the picture on any device.
    const double scale = fitted.width() / ViewBox.width();
    // The three steps apply in reverse order to a point: a picture point p lands at
    // fitted.topLeft() + (p − ViewBox.topLeft()) × scale.
    painter.translate(fitted.topLeft());
    painter.scale(scale, scale);
    painter.translate(-ViewBox.topLeft());
    QFont font(FontFamily());
    font.setHintingPreference(QFont::PreferNoHinting);
    for (const TextLine& line : Lines) {
        // Pixel sizes are whole numbers: 12.4 picture units draws at 12, and anything below 0.5
        // still draws at 1.
        font.setPixelSize(std::max(1, qRound(line.Size)));
        font.setBold(line.Bold);
        painter.setFont(font);
        painter.setPen(line.Colour);
        // Measured with the painter's device so the width matches how the text is drawn. A middle
        // anchor moves the start left by half of it, an end anchor by all of it.
        const double width = QFontMetricsF(font, painter.device()).horizontalAdvance(line.Text);
        const double shift = line.Align == Anchor::Middle ? width / 2 : line.Align == Anchor::End ? width : 0;
        painter.drawText(line.BaseLine - QPointF(shift, 0), line.Text);
    }
    painter.restore();
}
