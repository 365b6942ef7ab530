#pragma once
// Shows one slide picture on the screen, drawn at the size of the control (aspect ratio kept,
// centred), so it stays sharp at any window size. The rendering is cached until the size changes
// or the view is hidden: a window-sized picture per slide would add up over twelve tabs.

#include <QPixmap>
#include <QWidget>

class MSvgPicture;

class MSlideView : public QWidget {
public:
    MSlideView(const MSvgPicture& picture, QWidget* parent);

    const MSvgPicture& Picture() const { return SlidePicture; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const MSvgPicture& SlidePicture;
    QPixmap Cache;
};
