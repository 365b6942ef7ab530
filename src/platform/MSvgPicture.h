#pragma once
// A vector picture from an SVG document whose <text> elements are drawn by QPainter as text
// instead of by QSvgRenderer, which turns them into outlines on a PDF: so the words of a slide
// can be found and copied in a printed hand-out and stay sharp at any zoom on the screen.
//
// Contract: the document's text elements are single lines with plain content and the attributes
// x, y (base line), font-size (picture units), and optionally font-weight ("bold"), fill
// (#rrggbb) and text-anchor (start, middle, end), as the picture generator writes them. The
// rest of the document is drawn by QSvgRenderer. Paint keeps the aspect ratio and centres the
// picture in the target rectangle.

#include <QByteArray>
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QPainter;
class QSvgRenderer;

class MSvgPicture {
public:
    enum class Anchor { Start, Middle, End };

    struct TextLine {
        QString Text;
        QPointF BaseLine;   // picture units
        double Size = 0;    // picture units
        bool Bold = false;
        QColor Colour = Qt::black;
        Anchor Align = Anchor::Start;
    };

    MSvgPicture();
    ~MSvgPicture();
    MSvgPicture(MSvgPicture&&) noexcept;
    MSvgPicture& operator=(MSvgPicture&&) noexcept;

    // False, and an empty picture, when the document cannot be read.
    bool Load(const QByteArray& svgDocument);
    bool LoadFile(const QString& path);
    bool IsEmpty() const;

    // The picture's own size (its view box).
    QSizeF Size() const { return ViewBox.size(); }
    const std::vector<TextLine>& Texts() const { return Lines; }
    // All texts in document order, one per line.
    QStringList TextList() const;

    // The part of `target` the picture fills: the largest rectangle of its aspect ratio, centred.
    QRectF FittedRect(const QRectF& target) const;
    // Draws the artwork and the texts into `target` (the painter's units).
    void Paint(QPainter& painter, const QRectF& target) const;

    // The font the texts are drawn with, sized in picture units.
    static QString FontFamily();

private:
    std::unique_ptr<QSvgRenderer> Artwork;
    std::vector<TextLine> Lines;
    QRectF ViewBox;
};
