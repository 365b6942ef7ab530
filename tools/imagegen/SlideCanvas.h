#pragma once
// One slide of the self-consumption presentation as an SVG document of 1600 x 1000 units (16:10)
// in the presentation's one design: a dark blue title band with a yellow rule, white ground,
// dark grey body text, a footer line with the part and the slide number. Texts are written as
// <text> elements, one per line (the program draws them as text, so they stay text in the PDF);
// the canvas breaks paragraphs into lines itself.

#include <QPointF>
#include <QString>
#include <QStringList>

namespace SlideDesign {
inline constexpr double Width = 1600;
inline constexpr double Height = 1000;
inline constexpr double Margin = 80;
inline constexpr double TitleSize = 64;    // 6.4 % of the height
inline constexpr double BodySize = 38;     // 3.8 %
inline constexpr double SmallSize = 31;    // 3.1 %, the least any text gets
inline constexpr double ContentTop = 200;  // below the title band
inline constexpr double ContentBottom = 920;

inline const QString Navy = QStringLiteral("#1b3a5c");
inline const QString Sun = QStringLiteral("#f2a900");
inline const QString Orange = QStringLiteral("#e07b00");
inline const QString Green = QStringLiteral("#2e7d4f");
inline const QString Blue = QStringLiteral("#2f6fb2");
inline const QString Red = QStringLiteral("#c0392b");
inline const QString Ink = QStringLiteral("#222222");
inline const QString Grey = QStringLiteral("#5f6b76");
inline const QString Panel = QStringLiteral("#eef3f8");
} // namespace SlideDesign

enum class SlideAlign { Start, Middle, End };

struct SlideTextStyle {
    double Size = SlideDesign::BodySize;
    bool Bold = false;
    QString Fill = SlideDesign::Ink;
    SlideAlign Anchor = SlideAlign::Start;
};

class SlideCanvas {
public:
    using Align = SlideAlign;
    using TextStyle = SlideTextStyle;

    // `part` is the footer's left text, `number` of `count` its right one.
    SlideCanvas(const QString& title, const QString& part, int number, int count);

    void Add(const QString& element);
    void LinearGradient(const QString& id, QPointF from, QPointF to, const QStringList& colours);

    void Text(QPointF baseLine, const QString& text, const TextStyle& style = {});
    // Breaks `text` into lines of at most `width` and writes them from the first base line down;
    // returns the base line after the last line.
    double Paragraph(QPointF firstBaseLine, double width, const QString& text, const TextStyle& style = {},
                     double lineFactor = 1.25);
    // A bullet list: a yellow square before each paragraph; returns the base line after it.
    double Bullets(QPointF firstBaseLine, double width, const QStringList& items, const TextStyle& style = {},
                   double gap = 0.55);

    void Box(double x, double y, double w, double h, const QString& fill, const QString& stroke = {},
             double radius = 14);
    // A box with a bold heading line and an optional wrapped line below, both centred.
    void LabelledBox(double x, double y, double w, double h, const QString& fill, const QString& heading,
                     const QString& detail = {}, const QString& textFill = QStringLiteral("#ffffff"));
    void Arrow(QPointF from, QPointF to, const QString& colour, double width = 8);
    void Sun(QPointF centre, double radius);

    static QStringList BreakLines(const QString& text, double width, const TextStyle& style);
    static double TextWidth(const QString& text, const TextStyle& style);

    QString Document() const;

private:
    QStringList m_defs;
    QStringList m_body;
};
