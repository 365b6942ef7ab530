#pragma once
// MCanvas painting into a QImage with QPainter, antialiasing off for figures (text keeps Qt's
// smoothing). Paint boxes keep a QImage as backing store, draw on it through this canvas and blit
// it in paintEvent, so the inverting pen modes work literally on the stored pixels.
//
// The image is either given (not owned; it must outlive the canvas and may be reassigned, e.g.
// resized, between drawing calls) or owned by the canvas. Drawing needs 32-bit pixels: an image
// in another format is converted in place on the next drawing call (to RGB32, or to
// ARGB32_Premultiplied when it has an alpha channel). The inverting modes are exact on opaque
// pixels; they keep the alpha channel as it is.

#include "platform/MCanvas.h"

#include <functional>
#include <memory>

class QPainter;

class MImageCanvas : public MCanvas {
public:
    // Draws into `target` (not null), which the caller keeps alive.
    explicit MImageCanvas(QImage* target);
    // Draws into an image of its own, width x height RGB32 pixels filled with `colour`.
    MImageCanvas(int width, int height, int colour = 0xFFFFFF);
    ~MImageCanvas() override;

    QImage& Image() { return *m_target; }
    const QImage& Image() const { return *m_target; }

    // Copy-mode figures of a batch share one QPainter: a plan of thousands of figures is drawn
    // without opening a painter for each. Inverting figures and single pixels close it first.
    void BeginBatch() override;
    void EndBatch() override;

    int Pixel(int x, int y) const override;
    QSize Size() const override { return m_target->size(); }

protected:
    void DoRectangle(int x1, int y1, int x2, int y2) override;
    void DoFillRect(const QRect& rect) override;
    void DoPolygon(const QVector<QPoint>& points) override;
    void DoPolyline(const QVector<QPoint>& points) override;
    void DoLine(QPoint from, QPoint to) override;
    void DoEllipse(int x1, int y1, int x2, int y2) override;
    void DoTextOut(int x, int y, const QString& text) override;
    void DoStretchDraw(const QRect& rect, const QImage& image) override;
    void DoDraw(int x, int y, const QImage& image) override;
    void DoSetPixel(int x, int y, int colour) override;

private:
    using Figure = std::function<void(QPainter&)>;

    // Paints a figure that the pen mode applies to. `bounds` must contain every pixel the figure
    // can touch. Copy mode paints directly; the inverting modes paint the figure in copy mode on
    // a transparent scratch image and combine each touched pixel with the target.
    void PaintFigure(const QRect& bounds, const Figure& figure);
    // Paints with copy semantics regardless of the pen mode (text, pictures, FillRect).
    void PaintCopy(const Figure& figure);
    // Copy-mode painting clipped to `area` (within the drawable area, on a prepared target).
    void PaintCopyIn(const QRect& area, const Figure& figure);
    // The area drawing may change: the image, cut to the clip rectangle.
    QRect DrawableArea() const;
    // Brings the target to a 32-bit format; false for an empty image.
    bool PrepareTarget();
    void Combine(const QRect& area);

    // The painter of the running batch on the target, opened by the first copy-mode figure.
    QPainter& BatchPainter();
    void CloseBatchPainter();

    QImage m_owned;
    QImage* m_target;
    QImage m_scratch;
    int m_batchDepth = 0;
    QRect m_batchClip; // the batch painter's clip; null until it is set
    std::unique_ptr<QPainter> m_batchPainter; // last: closed before the images go
};
