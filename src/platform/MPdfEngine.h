#pragma once
// The PDF writer every module draws its documents with: millimetres from the top-left corner of
// the page, y downwards, texts placed by the top-left corner of their line, font sizes in points
// and pen widths in screen pixels (96 dpi). This abstract class holds the drawing state (file,
// page size, font, pen, brush, pen position) and the operations built from others; the drawing
// itself is done by MQtPdfEngine (a real file) or MRecordingPdfEngine (tests).

#include "platform/MCanvas.h"

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class MSvgPicture;
class QImage;

// Pen, brush and font are the canvas's (MPen, MBrush, MFont), so that a representation sets the
// same values on the screen and on paper. On paper the pen mode is ignored (always copy) and
// dash and dot styles stay dashed at every width.
class MPdfEngine {
public:
    static constexpr double DefaultPageWidth = 210;
    static constexpr double DefaultPageHeight = 297;
    // The largest page side PDF readers accept (200 inches).
    static constexpr double MaxPageSide = 5080;

    MPdfEngine() = default;
    virtual ~MPdfEngine() = default;
    MPdfEngine(const MPdfEngine&) = delete;
    MPdfEngine& operator=(const MPdfEngine&) = delete;

    // Document. A page takes the page size in effect when it is first drawn on (or left blank),
    // so a size set right after BeginDoc still applies to the first page. Sizes without area or
    // beyond MaxPageSide are ignored.
    void SetFileName(const QString& path) { m_fileName = path; }
    const QString& FileName() const { return m_fileName; }
    void SetPageSize(double widthMm, double heightMm);
    QSizeF PageSize() const { return m_pageSize; }
    // False when the file cannot be opened for writing. On a started document it changes
    // nothing and returns true.
    virtual bool BeginDoc() = 0;
    virtual bool IsDocumentStarted() const = 0;
    virtual void NewPage() = 0;
    // Writes the file; false (and no file under the name) when that fails or nothing was begun.
    virtual bool EndDoc() = 0;
    // Drops the document without writing anything under the file name.
    virtual void AbortDoc() = 0;

    // Font, as on the canvas: a positive size is points, a negative size -s a line (cell) height
    // of s points, 0 is 8 points; Windows face names draw with the Liberation faces.
    void SetFont(const MFont& font) { m_font = font; }
    void SetFontName(const QString& name) { m_font.Name = name; }
    void SetFontSize(int size) { m_font.Size = size; }
    void SetFontBold(bool bold) { m_font.Bold = bold; }
    void SetFontItalic(bool italic) { m_font.Italic = italic; }
    void SetFontUnderline(bool underline) { m_font.Underline = underline; }
    void SetFontColor(int colour) { m_font.Color = colour; }
    const MFont& Font() const { return m_font; }

    // Pen width in screen pixels (96 dpi); less than one draws one pixel wide.
    void SetPen(const MPen& pen) { m_pen = pen; }
    void SetPenColor(int colour) { m_pen.Color = colour; }
    void SetPenWidth(int pixels) { m_pen.Width = pixels; }
    void SetPenStyle(MPenStyle style) { m_pen.Style = style; }
    const MPen& Pen() const { return m_pen; }
    void SetBrush(const MBrush& brush) { m_brush = brush; }
    void SetBrushColor(int colour) { m_brush.Color = colour; }
    void SetBrushStyle(MBrushStyle style) { m_brush.Style = style; }
    const MBrush& Brush() const { return m_brush; }

    // Figures are filled with the brush unless it is clear and outlined with the pen unless it
    // is clear; polylines and lines only use the pen.
    virtual void Rectangle(double x1, double y1, double x2, double y2) = 0;
    virtual void Ellipse(double x1, double y1, double x2, double y2) = 0;
    virtual void Polygon(const QList<QPointF>& points) = 0;
    virtual void Polyline(const QList<QPointF>& points) = 0;
    virtual void Line(double x1, double y1, double x2, double y2) = 0;
    void MoveTo(double x, double y) { m_penPosition = QPointF(x, y); }
    // A line from the pen position; the pen position moves to the end.
    void LineTo(double x, double y);
    QPointF PenPosition() const { return m_penPosition; }

    // Text in the font colour, its line's top-left corner at (x, y). A solid brush fills the
    // line box (TextWidth x TextHeight) behind the text first.
    virtual void TextOut(double x, double y, const QString& text) = 0;
    // Like TextOut, but parts between "<u>" and "</u>" are underlined. The tags may be in any
    // letter case; an unclosed "<u>" underlines to the end, a stray "</u>" is dropped.
    void FormattedTextOut(double x, double y, const QString& text);
    // Advance width and line height of the current font in millimetres.
    double TextWidth(const QString& text) const;
    double TextHeight() const;
    // Distance from the top of the line to the base line, in millimetres.
    double TextAscent() const;

    // The picture stretched over the rectangle, upright whichever order its corners come in.
    virtual void StretchDraw(const QRectF& rectMm, const QImage& image) = 0;
    // The vector picture fitted into the rectangle (aspect ratio kept, centred), drawn as vectors
    // with its texts as text, so the page stays sharp and small.
    virtual void DrawSvg(const QRectF& rectMm, const MSvgPicture& picture) = 0;

    // The Qt font for the current font state, sized in points.
    QFont QtFont() const;
    // The size in points a font state stands for.
    static double PointSize(const MFont& font);

    // Device resolution of the real engine; texts are measured at the same resolution so that
    // widths agree with what is drawn.
    static constexpr int DeviceDpi = 1200;
    // Pen widths are screen pixels at this resolution.
    static constexpr int ScreenDpi = 96;

private:
    QString m_fileName;
    QSizeF m_pageSize{DefaultPageWidth, DefaultPageHeight};
    MFont m_font;
    MPen m_pen;
    MBrush m_brush;
    QPointF m_penPosition;
};
