#pragma once
// The drawing surface of a graphic frame: a widget with a QImage backing store that everything
// is drawn on through an MCanvas and that paintEvent only copies to the screen. Because the
// pixels stay in the image, inverting not-xor feedback (rubber band, move outlines, detail
// rectangle) drawn on it is erased exactly by drawing it a second time.
//
// The widget never draws the model itself: when its size changes it makes a new backing store
// and asks its painter (the frame's Paint) to fill it, and it reports mouse input as plain
// values in its own pixels.

#include "graphics/MShiftState.h"
#include "platform/MImageCanvas.h"

#include <QImage>
#include <QWidget>
#include <functional>

class MPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit MPaintBox(QWidget* parent = nullptr);

    // The canvas on the backing store; its image follows the widget's size.
    MCanvas& Canvas() { return BackingCanvas; }
    const QImage& Image() const { return BackingStore; }

    // Called whenever the backing store is new and must be drawn completely.
    void SetPainter(std::function<void()> painter) { Painter = std::move(painter); }

signals:
    void MousePressed(Qt::MouseButton button, MShiftState shift, int x, int y);
    void MouseMoved(MShiftState shift, int x, int y);
    void MouseReleased(Qt::MouseButton button, MShiftState shift, int x, int y);
    void DoubleClicked(MShiftState shift, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage BackingStore;
    MImageCanvas BackingCanvas;
    std::function<void()> Painter;
};
