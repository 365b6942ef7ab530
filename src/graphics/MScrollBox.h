#pragma once
// The scroll box of a graphic frame: scroll bars around a paint box that always covers the
// visible area. Scrolling does not move the paint box; it reports how far the content moved
// (Scrolled), and the frame pans its view by that much and repaints, so the drawing area never
// shows stale pixels and whatever the frame draws at fixed positions (rulers) stays put.
//
// The ranges are the content size in pixels, as the frame computes it from the world extent
// and the scale; the bars let the user scroll the part of that size that does not fit.

#include <QAbstractScrollArea>

class MPaintBox;

class MScrollBox : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Takes `paintBox` as its viewport (and ownership of it).
    MScrollBox(MPaintBox* paintBox, QWidget* parent = nullptr);

    // Content size in pixels (negative values count as 0).
    void SetRanges(int horizontal, int vertical);
    int HorzRange() const { return HorzContent; }
    int VertRange() const { return VertContent; }
    // Scroll positions: how far the content is scrolled to the left and up.
    int HorzPosition() const;
    int VertPosition() const;

signals:
    // The content moved by (dx, dy) pixels on the screen (negative: to the left / up).
    void Scrolled(int dx, int dy);

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void UpdateBars();

    int HorzContent = 0;
    int VertContent = 0;
};
