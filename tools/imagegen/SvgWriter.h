#pragma once
// Builds the text of one SVG Tiny 1.2 picture. Text is written as glyph outlines so that logos
// and icons look the same on every machine, whatever fonts are installed there.

#include <QFont>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

using GradientStops = std::vector<std::pair<double, QString>>; // offset 0..1, colour

class SvgWriter {
public:
    SvgWriter(double width, double height);

    // Gradients in object-bounding-box units; (x1,y1)-(x2,y2) run from 0 to 1.
    void LinearGradient(const QString& id, double x1, double y1, double x2, double y2,
                        const GradientStops& stops);
    void RadialGradient(const QString& id, double cx, double cy, double r, const GradientStops& stops);

    // Appends one element, written in SVG syntax by the caller.
    void Add(const QString& element);

    // Writes `text` as a filled outline; `baseline` is the left, centre or right end of the base
    // line depending on `align` (Qt::AlignLeft, AlignHCenter, AlignRight).
    void Text(const QString& text, const QFont& font, double pixelSize, QPointF baseline,
              const QString& fill, Qt::Alignment align = Qt::AlignLeft);

    // The same outline as one <path> element, for callers that compose their own groups.
    static QString TextElement(const QString& text, const QFont& font, double pixelSize, QPointF baseline,
                               const QString& fill, Qt::Alignment align = Qt::AlignLeft);

    static double TextWidth(const QString& text, const QFont& font, double pixelSize);
    // The largest pixel size up to `maxSize` at which `text` fits into `width`.
    static double FittingSize(const QString& text, const QFont& font, double maxSize, double width);

    QString Document() const;

private:
    double m_width;
    double m_height;
    QStringList m_defs;
    QStringList m_body;
};

// Font helpers for the outlined texts.
QFont SansFont(int weight = QFont::Normal);
