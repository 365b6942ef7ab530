#pragma once
// The drawing surface of the original's canvas: a pen (colour, width, style, mode), a brush
// (colour, style), a font, a pen position and a clip rectangle, with the figure operations that
// the representations, interactors and frames draw with. MCanvas holds that state and keeps its
// rules; MImageCanvas paints into a QImage, MRecordingCanvas records the calls for tests.
//
// Coordinates are integer pixels, x to the right, y downwards.
//
// Conventions kept from the original (the Windows GDI under the VCL canvas):
// - Operations that take two corners (Rectangle, Ellipse) accept them in any order and exclude
//   the right column and the bottom row: Rectangle(0, 0, 10, 5) touches the pixels x 0..9,
//   y 0..4. With a clear pen the filled area is one pixel narrower and lower still (x 0..8,
//   y 0..3), as in the GDI.
// - Operations that take a QRect (FillRect, StretchDraw, SetClipRect) cover exactly the pixels
//   of that QRect: QRect(x, y, w, h) is w x h pixels, the same pixels as the original's
//   TRect(x, y, x + w, y + h).
// - Lines (LineTo, Polyline) leave out their last point, so that a closed polyline (first point
//   repeated) touches every pixel once. Polygon outlines include every corner.
// - A pen wider than one pixel always draws solid (dash and dot styles apply to one-pixel pens
//   only), with round ends and joins, centred on the figure's edge; Rectangle draws it as square
//   bands centred on the outline columns x1 and x2 - 1 (the extra pixel of an even width lies
//   inside).
// - With a solid brush the gaps of a dashed or dotted pen are painted in the brush colour; with
//   any other brush they stay transparent. Hatch brushes (8 x 8 patterns aligned to pixel 0, 0)
//   paint only their lines; the pixels between them keep the background.
// - The pen mode applies to Rectangle, Ellipse, Polygon, Polyline and LineTo (pen and brush
//   alike). In the inverting modes every pixel that copy mode would paint is changed exactly
//   once, with the colour copy mode would give it: not-xor turns destination d into
//   ~(colour ^ d), so drawing the same figure twice restores every pixel. TextOut, FillRect,
//   StretchDraw, Draw and SetPixel always copy, as in the original.
// - Setting the brush colour leaves the brush style alone: callers set the style they mean.
// - Font sizes: a positive size is points at PixelsPerInch() (character height =
//   round(size * ppi / 72) pixels); a negative size -s gives the cell height (ascent + descent)
//   round(s * ppi / 72) pixels, as the original's positive font heights do: -12 at 96 ppi is a
//   16-pixel-high line of text. 0 is taken as 8 points. "Arial", "MS Sans Serif" and "Helvetica" draw with Liberation Sans,
//   "Times New Roman" with Liberation Serif, "Courier New" with Liberation Mono; names are matched
//   case-insensitively. Text widths are measured without kerning, like the original's.
//
// Colours are integers red + 256 * green + 65536 * blue (the original's TColor). Values with the
// high byte 0xFF are system colours (index in the low byte, e.g. SystemColor(24) is the tooltip
// background clInfoBk) and map to the Windows 7 defaults.

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>
#include <optional>

class QColor;

// Ordinals as the original's TPenStyle, so that stored pen styles (0 solid, 1 dash, 2 dot) cast.
enum class MPenStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Clear = 5, InsideFrame = 6 };
// Copy paints the pen colour; Not inverts the destination; Xor and NotXor combine the colour
// with the destination (NotXor is the inverting mode of the rubber band and move outlines).
enum class MPenMode { Copy, Not, Xor, NotXor };
// Ordinals as the original's TBrushStyle.
enum class MBrushStyle { Solid = 0, Clear = 1, Horizontal = 2, Vertical = 3, FDiagonal = 4, BDiagonal = 5, Cross = 6, DiagCross = 7 };

struct MPen {
    int Color = 0;
    int Width = 1; // pixels; 0 and less draw one pixel wide
    MPenStyle Style = MPenStyle::Solid;
    MPenMode Mode = MPenMode::Copy;
    friend bool operator==(const MPen&, const MPen&) = default;
};

struct MBrush {
    int Color = 0xFFFFFF;
    MBrushStyle Style = MBrushStyle::Solid;
    friend bool operator==(const MBrush&, const MBrush&) = default;
};

struct MFont {
    QString Name = QStringLiteral("MS Sans Serif");
    int Size = 8; // points when positive, pixel height when negative
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    int Color = 0;
    friend bool operator==(const MFont&, const MFont&) = default;
};

class MCanvas {
public:
    // Implementations override the protected Do... operations; the public operations keep the
    // state rules (pen position, clip, font cache) in one place.
    MCanvas() = default;
    virtual ~MCanvas() = default;
    MCanvas(const MCanvas&) = delete;
    MCanvas& operator=(const MCanvas&) = delete;

    // --- State. Defaults as the original: black solid pen of width 1 in copy mode, solid white
    // brush, "MS Sans Serif" 8 pt black, pen at (0, 0), no clip, 96 pixels per inch.
    const MPen& Pen() const { return m_pen; }
    void SetPen(const MPen& pen) { m_pen = pen; }
    void SetPenColor(int colour) { m_pen.Color = colour; }
    void SetPenWidth(int width) { m_pen.Width = width; }
    void SetPenStyle(MPenStyle style) { m_pen.Style = style; }
    void SetPenMode(MPenMode mode) { m_pen.Mode = mode; }

    const MBrush& Brush() const { return m_brush; }
    void SetBrush(const MBrush& brush) { m_brush = brush; }
    void SetBrushColor(int colour) { m_brush.Color = colour; }
    void SetBrushStyle(MBrushStyle style) { m_brush.Style = style; }

    const MFont& Font() const { return m_font; }
    void SetFont(const MFont& font);
    void SetFontName(const QString& name);
    void SetFontSize(int size);
    void SetFontColor(int colour) { m_font.Color = colour; }
    void SetFontBold(bool bold);
    void SetFontItalic(bool italic);
    void SetFontUnderline(bool underline);
    void SetFontStrikeOut(bool strikeOut);

    // Resolution that converts point sizes of the font into pixels.
    int PixelsPerInch() const { return m_pixelsPerInch; }
    void SetPixelsPerInch(int pixelsPerInch);

    QPoint PenPos() const { return m_penPos; }
    void MoveTo(int x, int y) { m_penPos = QPoint(x, y); }

    // The clip rectangle replaces any previous one; drawing outside it changes nothing.
    std::optional<QRect> ClipRect() const { return m_clip; }
    void SetClipRect(const QRect& rect) { m_clip = rect.normalized(); }
    void ClearClip() { m_clip.reset(); }

    // --- Figures (see the conventions above).
    // Outline with the pen, interior with the brush.
    void Rectangle(int x1, int y1, int x2, int y2) { DoRectangle(x1, y1, x2, y2); }
    // The pixels of `rect` with the brush, without outline (nothing with a clear brush).
    void FillRect(const QRect& rect) { DoFillRect(rect); }
    // Closed figure through the points, filled with the brush (even-odd rule), outlined with the
    // pen. Fewer than two points draw nothing.
    void Polygon(const QVector<QPoint>& points) { DoPolygon(points); }
    // Connected lines through the points with the pen.
    void Polyline(const QVector<QPoint>& points) { DoPolyline(points); }
    // A line from the pen position to (x, y), which becomes the pen position.
    void LineTo(int x, int y);
    // The ellipse inside the bounding rectangle of the two corners.
    void Ellipse(int x1, int y1, int x2, int y2) { DoEllipse(x1, y1, x2, y2); }
    // The text with its cell's top-left corner at (x, y) in the font colour; a solid brush fills
    // the cell (TextWidth x TextHeight) with the brush colour first. The pen position moves to
    // (x + TextWidth(text), y).
    void TextOut(int x, int y, const QString& text);
    // The picture scaled into `rect` (nearest pixel, upright), unaffected by the pen mode.
    // An empty picture or rectangle draws nothing.
    void StretchDraw(const QRect& rect, const QImage& image) { DoStretchDraw(rect, image); }
    // The picture unscaled with its top-left corner at (x, y).
    void Draw(int x, int y, const QImage& image) { DoDraw(x, y, image); }
    void SetPixel(int x, int y, int colour) { DoSetPixel(x, y, colour); }

    // --- Batches. Between BeginBatch and EndBatch (nested calls count) a canvas may keep what it
    // needs for drawing open instead of setting it up per figure; the result is the same.
    virtual void BeginBatch() {}
    virtual void EndBatch() {}

    // --- Queries.
    // Colour of a pixel, or -1 outside the surface (or where the canvas keeps no pixels).
    virtual int Pixel(int x, int y) const = 0;
    virtual QSize Size() const = 0;
    // Advance width and cell height of the text in the current font, in pixels.
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;

    // --- Conversions at the Qt boundary.
    // The Qt font that draws `font`; its pixel size follows the rules above.
    static QFont ToQFont(const MFont& font, int pixelsPerInch);
    static int PixelSize(const MFont& font, int pixelsPerInch);
    // Character height per cell height (ascent + descent) of a face.
    static double EmPerCell(const QString& fontName);
    static QString ResolveFontFamily(const QString& name);
    static QColor ToQColor(int colour);
    static int FromQColor(const QColor& colour);
    static constexpr int SystemColor(int index) { return static_cast<int>(0xFF000000u | unsigned(index & 0xFF)); }

    // The Qt font of the current state.
    QFont QtFont() const;

protected:
    virtual void DoRectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void DoFillRect(const QRect& rect) = 0;
    virtual void DoPolygon(const QVector<QPoint>& points) = 0;
    virtual void DoPolyline(const QVector<QPoint>& points) = 0;
    virtual void DoLine(QPoint from, QPoint to) = 0;
    virtual void DoEllipse(int x1, int y1, int x2, int y2) = 0;
    virtual void DoTextOut(int x, int y, const QString& text) = 0;
    virtual void DoStretchDraw(const QRect& rect, const QImage& image) = 0;
    virtual void DoDraw(int x, int y, const QImage& image) = 0;
    virtual void DoSetPixel(int x, int y, int colour) = 0;

private:
    void FontChanged() { m_qtFont.reset(); }

    MPen m_pen;
    MBrush m_brush;
    MFont m_font;
    int m_pixelsPerInch = 96;
    QPoint m_penPos;
    std::optional<QRect> m_clip;
    mutable std::optional<QFont> m_qtFont;
};

// Draws a batch of figures on `canvas` for the lifetime of the object.
class MCanvasBatch {
public:
    explicit MCanvasBatch(MCanvas& canvas)
        : m_canvas(canvas)
    {
        m_canvas.BeginBatch();
    }
    ~MCanvasBatch() { m_canvas.EndBatch(); }
    MCanvasBatch(const MCanvasBatch&) = delete;
    MCanvasBatch& operator=(const MCanvasBatch&) = delete;

private:
    MCanvas& m_canvas;
};
