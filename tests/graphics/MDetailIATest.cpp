// The detail-view interactor: placing its rectangle and rendering the model under it,
// enlarged, into a bitmap, as the roof planner drives it for its print image.

#include "GraphicFrameFixture.h"

#include "graphics/MBaseInteractorStack.h"
#include "graphics/MDetailIA.h"

#include <QLabel>

namespace {
// One box of side 0.5 at (5, 3), painted once so the frame image holds the plain drawing; the 400
// × 200 bitmap starts white to receive the enlarged view.
class DetailIA : public GraphicFrameTest {
protected:
    void SetUp() override
    {
        GraphicFrameTest::SetUp();
        box = frame->AddBox(5, 3, 0.5, 0.5);
        frame->Paint();
        bitmap.fill(Qt::white);
    }
    BoxTestRep* box = nullptr;
    QImage bitmap{400, 200, QImage::Format_RGB32};
};
} // namespace

// A 40 × 40 pixel rectangle shown in the 400 × 200 bitmap; taking the smaller ratio keeps the
// whole rectangle inside the bitmap.
TEST_F(DetailIA, EnlargesByTheSmallerOfTheTwoRatios)
{
    auto* detail = new MDetailIA(frame, &bitmap);
    detail->SetRectSize(40, 40);
    const double scale = View().ScaleX;
    const QPoint centre = Pixel(5.25, 3.25);
    detail->MouseMove(Box(), {}, centre.x(), centre.y());
    // min(400 / 40, 200 / 40) = 5
    EXPECT_DOUBLE_EQ(detail->GetDetailView().ScaleX, scale * 5);
    EXPECT_DOUBLE_EQ(detail->GetDetailView().ScaleY, scale * 5);
    // The centre of the rectangle lands in the middle of the bitmap, the box around it.
    EXPECT_EQ(detail->GetDetailView().WorldToScreenX(detail->GetCenterX()), 200);
    EXPECT_EQ(detail->GetDetailView().WorldToScreenY(detail->GetCenterY()), 100);
    EXPECT_EQ(MCanvas::FromQColor(bitmap.pixelColor(200, 100)), 0x30A060);
    EXPECT_EQ(MCanvas::FromQColor(bitmap.pixelColor(2, 2)), 0xF0F0F0) << "background of the frame";
    delete detail;
}

// Construction pushes the interactor and sets text and cursor; the press, wherever it lands, ends
// placement, moves it into frame->Removed, restores both and erases the rectangle.
TEST_F(DetailIA, StatusTextCursorAndFreeingItselfOnThePress)
{
    const int before = frame->GetInteractorStack()->Count();
    const QImage drawing = Box()->Image().copy();
    auto* detail = new MDetailIA(frame, &bitmap);
    EXPECT_EQ(frame->GetStatusText(), "Rechteck für Detailansicht platzieren");
    EXPECT_EQ(frame->GetCursor(), Qt::DragMoveCursor);
    EXPECT_EQ(frame->GetInteractorStack()->Count(), before + 1);

    const QPoint centre = Pixel(5.25, 3.25);
    Move(centre, Qt::NoButton);
    EXPECT_NE(Box()->Image(), drawing) << "the rectangle is shown";
    Press(centre + QPoint(30, 10)); // not where it was last shown
    EXPECT_EQ(frame->GetInteractorStack()->Count(), before);
    EXPECT_EQ(frame->Removed.back(), detail);
    EXPECT_TRUE(frame->GetStatusText().isEmpty());
    EXPECT_EQ(frame->GetCursor(), Qt::ArrowCursor);
    EXPECT_EQ(Box()->Image(), drawing) << "no rectangle is left behind";
    EXPECT_TRUE(Selection().IsEmpty()) << "the press went to the detail view only";
}

// Deleting the interactor mid-placement erases the rectangle drawn by the last move.
TEST_F(DetailIA, FreedWhilePlacingErasesItsRectangle)
{
    const QImage drawing = Box()->Image().copy();
    auto* detail = new MDetailIA(frame, &bitmap);
    detail->MouseMove(Box(), {}, 300, 200);
    detail->MouseMove(Box(), {}, 310, 180);
    EXPECT_NE(Box()->Image(), drawing);
    delete detail;
    EXPECT_EQ(Box()->Image(), drawing);
}

// The expected factor 200 is the smaller ratio the bitmap gives for a one-pixel rectangle (400 and
// 200).
TEST_F(DetailIA, ARectangleWithoutExtentStillGivesAFiniteView)
{
    auto* detail = new MDetailIA(frame, &bitmap);
    detail->SetRectSize(0, 0);
    detail->MouseMove(Box(), {}, 300, 200);
    EXPECT_TRUE(std::isfinite(detail->GetDetailView().ScaleX));
    EXPECT_DOUBLE_EQ(detail->GetDetailView().ScaleX, View().ScaleX * 200);
    delete detail;
}

// Without a frame CreateFor returns nullptr; otherwise the new transient interactor sits at index
// 0 of that frame's stack, and the unique_ptr frees it before detail.
TEST_F(DetailIA, CreateForMakesAnotherOnTheSameBitmap)
{
    MDetailIA detail(frame, &bitmap);
    EXPECT_EQ(detail.CreateFor(nullptr), nullptr);
    std::unique_ptr<MBaseInteractor> other(detail.CreateFor(frame));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->IsTransient(), 1);
    EXPECT_EQ(frame->GetInteractorStack()->GetInteractor(0), other.get());
}
