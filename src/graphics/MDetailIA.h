#pragma once
// Places a rectangle on the drawing and renders the part of the model under it, enlarged to
// fill a target bitmap. The roof planner drives it without a mouse to produce its print image:
// it sets the rectangle size, moves it to a centre and presses there. The interactor lives for
// one placement and frees itself on the first left press or release.

#include "graphics/MBaseInteractor.h"
#include "graphics/MVirtualView.h"
#include "platform/MImageCanvas.h"

#include <Qt>

class QImage;
class TBaseGraphicFrame;

class MDetailIA : public MBaseInteractor {
public:
    // Registers with the frame's stack (the frame must not be null), shows the placing status
    // text and the drag cursor. `bitmap` is not owned and must outlive the interactor.
    MDetailIA(TBaseGraphicFrame* frame, QImage* bitmap);
    // Takes a rectangle still shown off the drawing, clears the status text and restores the
    // cursor.
    ~MDetailIA() override;

    MBaseInteractor* CreateFor(TBaseGraphicFrame* frame) const override;
    bool IsTransient() const override { return true; }

    EventResult RightButtonDown(QObject*, MShiftState, int, int) override { return PassedOn; }
    // Ends the placement at (x, y): the rectangle is taken off the drawing and the interactor
    // frees itself.
    EventResult LeftButtonDown(QObject* sender, MShiftState shift, int x, int y) override;
    // Moves the rectangle to (x, y) and renders the model under it into the bitmap.
    EventResult MouseMove(QObject* sender, MShiftState shift, int x, int y) override;
    // Frees the interactor.
    EventResult LeftButtonUp(QObject* sender, MShiftState shift, int x, int y) override;

    // The rectangle's size in pixels of the frame's drawing.
    void SetRectSize(int w, int h);
    // The rectangle around the centre, inverting: drawing it twice erases it.
    void DrawRect(MVirtualView& view);
    // Scales `view` so that the rectangle around the centre fills the bitmap, centred, keeping
    // the aspect ratio.
    void FitDetailView(MVirtualView& view);

    MVirtualView& GetDetailView() { return DetailView; }
    double GetCenterX() const { return CenterX; }
    double GetCenterY() const { return CenterY; }

private:
    // Draws the rectangle a second time where it is shown, which removes it.
    void EraseShownRect();

    TBaseGraphicFrame* Frame;
    QImage* Bitmap;
    MImageCanvas BitmapCanvas;
    MVirtualView DetailView;
    Qt::CursorShape SavedCursor = Qt::ArrowCursor;
    int RectW = 0;
    int HalfW = 0;
    int RectH = 0;
    int HalfH = 0;
    double CenterX = 0.0;
    double CenterY = 0.0;
    bool RectShown = false; // the rectangle is on the drawing at the centre
};
