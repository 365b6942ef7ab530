// The graphic frame itself: its form, painting, zoom, background colour, deleting, saving the
// picture, scrolling and the routing of mouse input to the interactor stack.

#include "GraphicFrameFixture.h"

#include "common/Numbers.h"
#include "graphics/GraphicRulers.h"
#include "graphics/MBaseInteractorStack.h"
#include "graphics/MScrollBox.h"
#include "support/TestDialogs.h"

#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {
// Records what the stack hands it and passes everything on.
class RecordingIA : public MBaseInteractor {
public:
    // Built on the frame's stack, the recorder becomes its newest interactor.
    explicit RecordingIA(TBaseGraphicFrame* frame) : MBaseInteractor(frame->GetInteractorStack()) {}
    // A null frame gets no interactor.
    MBaseInteractor* CreateFor(TBaseGraphicFrame* frame) const override { return frame ? new RecordingIA(frame) : nullptr; }
    EventResult RightButtonDown(QObject*, MShiftState s, int x, int y) override { return Log("RD", s, x, y); }
    EventResult MiddleButtonDown(QObject*, MShiftState s, int x, int y) override { return Log("MD", s, x, y); }
    EventResult LeftButtonDown(QObject*, MShiftState s, int x, int y) override { return Log("LD", s, x, y); }
    EventResult MouseMove(QObject*, MShiftState s, int x, int y) override { return Log("MV", s, x, y); }
    EventResult RightButtonUp(QObject*, MShiftState s, int x, int y) override { return Log("RU", s, x, y); }
    EventResult MiddleButtonUp(QObject*, MShiftState s, int x, int y) override { return Log("MU", s, x, y); }
    EventResult LeftButtonUp(QObject*, MShiftState s, int x, int y) override { return Log("LU", s, x, y); }

    QStringList Events;

private:
    // Each entry is the event code, x,y and the shift flags as an int, for example "LU 11,21 0".
    EventResult Log(const char* what, MShiftState s, int x, int y)
    {
        Events << QStringLiteral("%1 %2,%3 %4").arg(QLatin1String(what)).arg(x).arg(y).arg(int(s));
        return Consumed; // the frame's own interactors stay out of it
    }
};

// Colours are compared in MCanvas's integer form, the same form as the background colour.
int RgbAt(const QImage& image, int x, int y)
{
    return MCanvas::FromQColor(image.pixelColor(x, y));
}
} // namespace

TEST_F(GraphicFrameTest, FormAfterInitFrame)
{
    // After InitFrame the stack holds two interactors, and the 33-pixel left panel sits on the
    // frame's bottom edge.
    EXPECT_EQ(frame->FrameName(), "Grafikansicht");
    EXPECT_EQ(frame->FrameDescription(), "Basisfunktionalität für Grafikansicht");
    EXPECT_TRUE(frame->ShowRulers);
    EXPECT_EQ(frame->GetInteractorStack()->GetName(), "Tavrino");
    EXPECT_EQ(frame->GetInteractorStack()->Count(), 2);
    EXPECT_TRUE(frame->PanelLeft()->isVisible());
    EXPECT_EQ(frame->PanelLeft()->height(), 33);
    EXPECT_EQ(frame->PanelLeft()->geometry().bottom(), frame->height() - 1);
    EXPECT_EQ(frame->ScrollBox()->geometry().width(), frame->width());
    EXPECT_EQ(Box()->size(), Box()->Image().size());
    EXPECT_TRUE(frame->LabelStatustext()->isVisible());
}

TEST_F(GraphicFrameTest, PaintFillsTheBackgroundDrawsRepsSelectionAndRulers)
{
    BoxTestRep* box = frame->AddBox(5, 2, 2, 2);
    frame->SelectOnly(box);
    const QImage& image = Box()->Image();
    // Pixel maps a world point into the paint box, and (6, 3) lies inside the 2 x 2 box at (5, 2).
    const QPoint inside = Pixel(6, 3);
    EXPECT_EQ(RgbAt(image, inside.x(), inside.y()), 0x30A060);
    EXPECT_EQ(RgbAt(image, image.width() - 10, image.height() - 10), 0xF0F0F0);
    const QPoint corner = Pixel(5, 2); // a handle: black square around the corner
    // 3 pixels left of and below the corner is still inside the handle.
    EXPECT_EQ(RgbAt(image, corner.x() - 3, corner.y() + 3), 0x000000);
    EXPECT_EQ(RgbAt(image, 200, 6), 192 + 256 * 192 + 65536 * 192) << "horizontal ruler";
    EXPECT_EQ(RgbAt(image, 30, 200), 192 + 256 * 192 + 65536 * 192) << "vertical ruler";

    frame->ShowRulers = false;
    // Paint redraws, and the ruler pixel then shows the background.
    frame->Paint();
    EXPECT_EQ(RgbAt(image, 200, 6), 0xF0F0F0);
}

TEST_F(GraphicFrameTest, PaintWithoutModelDrawsNothing)
{
    TGraphicFrame bare;
    // With a null model there are no reps and no view, and Paint leaves the image exactly as it
    // was.
    bare.InitFrame(&host, nullptr, PlantFrameId, nullptr);
    const QImage before = bare.PaintBox()->Image().copy();
    bare.Paint();
    EXPECT_EQ(bare.PaintBox()->Image(), before);
    EXPECT_EQ(bare.GetReps(), nullptr);
    EXPECT_EQ(bare.GetView(), nullptr);
}

TEST_F(GraphicFrameTest, DoubleClickOnEmptySpaceZoomsByOnePointTwoEachTime)
{
    const double scale = View().ScaleX;
    const int rangeX = frame->ScrollBox()->HorzRange();
    // Each double click multiplies the scale by 1.2 and the scroll range by 1.2, rounded each
    // time.
    DoubleClick(Pixel(6, 4));
    DoubleClick(Pixel(6, 4));
    EXPECT_NEAR(View().ScaleX, scale * 1.44, 1e-9);
    EXPECT_NEAR(View().ScaleY, scale * 1.44, 1e-9);
    EXPECT_EQ(frame->ScrollBox()->HorzRange(), near(near(rangeX * 1.2) * 1.2));
    EXPECT_EQ(TestDialogs().ModalDialogsShown, 0);
}

TEST_F(GraphicFrameTest, DoubleClickOnASelectedRepOpensThePropertiesInsteadOfZooming)
{
    frame->AddBox(5, 2, 2, 2);
    const double scale = View().ScaleX;
    DoubleClick(Pixel(6, 3));
    // The scale stays as it was, and one modal dialog opens.
    EXPECT_EQ(TestDialogs().ModalDialogsShown, 1);
    EXPECT_DOUBLE_EQ(View().ScaleX, scale);
}

TEST_F(GraphicFrameTest, Ansicht100ProzentFitsTheWorldWidthIntoTheFrameWidth)
{
    ASSERT_EQ(frame->width(), 600);
    // In the 600-pixel-wide frame this gives 50 pixels per world unit on both axes.
    frame->ActionAnsicht100Prozent()->trigger();
    EXPECT_DOUBLE_EQ(View().ScaleX, 50.0);
    EXPECT_DOUBLE_EQ(View().ScaleY, 50.0);
    // The rulers then tick every world unit: t = 80 / 592 px * 11.84 units = 1.6.
    const auto ticks = GraphicRulers::HorizontalTicks(View(), 600);
    ASSERT_TRUE(ticks);
    EXPECT_DOUBLE_EQ(ticks->Step, 1.0);
    EXPECT_EQ(ticks->LabelFormat, "%2.0f");
}

TEST_F(GraphicFrameTest, ZoomToPercentKeepsAViewWithoutWorldWidth)
{
    View().SetWorldBounds(3, 0, 3, 8);
    const double scale = View().ScaleX;
    // A world of zero width leaves the scale unchanged.
    frame->ZoomToPercent(100);
    EXPECT_DOUBLE_EQ(View().ScaleX, scale);
}

TEST_F(GraphicFrameTest, BackgroundColourComesFromTheColourDialog)
{
    // The answers are used in order, and nullopt stands for a cancelled dialog.
    TestDialogs().ColorAnswers = {std::nullopt, 0x0000FF};
    frame->ActionHintergrundfarbe()->trigger();
    EXPECT_EQ(frame->GetBackgroundColor(), 0xF0F0F0) << "cancelled";
    frame->ActionHintergrundfarbe()->trigger();
    EXPECT_EQ(frame->GetBackgroundColor(), 0x0000FF);
    const QImage& image = Box()->Image();
    EXPECT_EQ(RgbAt(image, image.width() - 10, image.height() - 10), 0x0000FF);
}

TEST_F(GraphicFrameTest, DeleteMovesTheSelectionIntoTheRemovedListAndTellsTheOwner)
{
    BoxTestRep* keep = frame->AddBox(1, 1, 1, 1);
    BoxTestRep* gone = frame->AddBox(5, 2, 2, 2);
    frame->SelectOnly(gone);
    const int changes = owner.SelectionChanges;
    // The owner hears of the change exactly once.
    frame->ActionRepLoeschen()->trigger();
    EXPECT_EQ(frame->GetReps()->Count(), 1);
    EXPECT_EQ(frame->GetReps()->GetRep(0), keep);
    EXPECT_TRUE(frame->GetReps()->Removed.Contains(gone));
    EXPECT_TRUE(Selection().IsEmpty());
    EXPECT_EQ(owner.SelectionChanges, changes + 1);
}

TEST_F(GraphicFrameTest, DeletingSeveralFromTheirMenuDeletesThemAll)
{
    BoxTestRep* first = frame->AddBox(1, 1, 1, 1);
    BoxTestRep* second = frame->AddBox(5, 2, 2, 2);
    frame->AddToSelection(first);
    frame->AddToSelection(second);
    // The menu's first action deletes every selected rep.
    frame->RepListPopupMenu()->actions().at(0)->trigger();
    EXPECT_TRUE(frame->GetReps()->IsEmpty());
    EXPECT_EQ(frame->GetReps()->Removed.Count(), 2);
}

TEST_F(GraphicFrameTest, CommandsCutSelectAllAndTheirQueries)
{
    // With no reps nothing can be selected, and with none selected nothing can be cut.
    EXPECT_FALSE(frame->CanSelectAll());
    frame->AddBox(1, 1, 1, 1);
    frame->AddBox(5, 2, 2, 2);
    EXPECT_TRUE(frame->CanSelectAll());
    EXPECT_FALSE(frame->CanCutSelection());
    frame->SelectAll();
    EXPECT_EQ(Selection().Count(), 2);
    EXPECT_TRUE(frame->CanDeleteSelection());
    frame->CutSelection();
    EXPECT_TRUE(frame->GetReps()->IsEmpty());
    EXPECT_TRUE(Selection().IsEmpty());
    // The report still announces itself even though CanStartModelReport answers false.
    EXPECT_FALSE(frame->CanStartModelReport());
    frame->StartModelReport();
    EXPECT_EQ(TestDialogs().MessageTexts(), QStringList{"Jetzt sollte der Modellreport starten."});
}

TEST_F(GraphicFrameTest, SavingThePictureWritesABitmapWhereTheUserChoseAndSaysWhere)
{
    frame->AddBox(5, 2, 2, 2);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plan"));
    // The answer has no extension, and the frame appends .bmp when it writes.
    TestDialogs().SaveFileAnswers = {path};
    frame->Speichern1()->trigger();
    ASSERT_EQ(TestDialogs().SaveSuggestions.size(), 1);
    EXPECT_EQ(TestDialogs().SaveSuggestions.first(), QDir(QDir::tempPath()).filePath("Grafikansicht.bmp"));
    const QImage saved(path + ".bmp", "BMP");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), Box()->size());
    const QPoint inside = Pixel(6, 3);
    EXPECT_EQ(RgbAt(saved, inside.x(), inside.y()), 0x30A060);
    EXPECT_TRUE(frame->GetStatusText().contains(QDir::toNativeSeparators(path + ".bmp")));
    EXPECT_TRUE(TestDialogs().Messages.empty());
}

TEST_F(GraphicFrameTest, APictureThatCannotBeWrittenGetsAClearMessage)
{
    QTemporaryDir folder;
    // The subfolder does not exist, so the write fails, an error names the path and no file
    // appears.
    const QString path = folder.filePath(QStringLiteral("fehlt/plan.bmp"));
    TestDialogs().SaveFileAnswers = {path};
    frame->Speichern1()->trigger();
    ASSERT_EQ(TestDialogs().Messages.size(), 1u);
    EXPECT_TRUE(TestDialogs().Messages[0].text.startsWith("Die Grafik konnte nicht gespeichert werden"));
    EXPECT_TRUE(TestDialogs().Messages[0].text.contains(QDir::toNativeSeparators(path)));
    EXPECT_EQ(TestDialogs().Messages[0].kind, MDialogs::MessageKind::Error);
    EXPECT_TRUE(frame->GetStatusText().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(GraphicFrameTest, CancellingTheSaveDialogWritesNothing)
{
    // No answer is queued, so the dialog yields nothing, which the frame treats as cancelled.
    frame->Speichern1()->trigger();
    EXPECT_TRUE(TestDialogs().Messages.empty());
    EXPECT_TRUE(frame->GetStatusText().isEmpty());
}

TEST_F(GraphicFrameTest, MouseInputReachesTheNewestInteractorWithButtonsAndKeys)
{
    auto* recorder = new RecordingIA(frame);
    // The flags carry the held button while it is down or dragged, plus any modifier; a release
    // logs 0.
    Press({10, 20}, Qt::LeftButton, Qt::ShiftModifier);
    Move({11, 21});
    Release({11, 21});
    Press({12, 22}, Qt::RightButton);
    Release({12, 22}, Qt::RightButton);
    Press({13, 23}, Qt::MiddleButton, Qt::ControlModifier);
    Release({13, 23}, Qt::MiddleButton);
    const auto flags = [](MShiftState s) { return QString::number(int(s)); };
    EXPECT_EQ(recorder->Events,
              QStringList({"LD 10,20 " + flags(MShiftFlag::Shift | MShiftFlag::Left),
                           "MV 11,21 " + flags(MShiftFlag::Left), "LU 11,21 0",
                           "RD 12,22 " + flags(MShiftFlag::Right), "RU 12,22 0",
                           "MD 13,23 " + flags(MShiftFlag::Ctrl | MShiftFlag::Middle), "MU 13,23 0"}));
    // The address is kept so that the check compares pointers only and never touches the freed
    // object.
    const MBaseInteractor* address = recorder;
    delete recorder;
    EXPECT_TRUE(frame->Removed.back() == address) << "the frame heard of the removal";
}

TEST_F(GraphicFrameTest, ScrollingPansTheDrawingAndKeepsTheRulersInPlace)
{
    BoxTestRep* box = frame->AddBox(5, 2, 2, 2);
    // Six zooms of 1.2 give the horizontal bar more than 100 pixels of range.
    for (int i = 0; i < 6; ++i)
        frame->PaintBoxDblClick();
    QScrollBar* bar = frame->ScrollBox()->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 100);
    // The top 34 rows hold the horizontal ruler.
    const QImage rulersBefore = Box()->Image().copy(0, 0, Box()->width(), 34);
    const int before = View().WorldToScreenX(box->X);
    bar->setValue(100);
    // Scrolling by 100 moves the world 100 pixels left through the view's origin.
    EXPECT_EQ(View().WorldToScreenX(box->X), before - 100);
    const QPoint inside = Pixel(6, 3);
    // After zooming, the box may lie off the paint box, so its colour is checked only while
    // visible.
    if (Box()->rect().contains(inside)) {
        EXPECT_EQ(RgbAt(Box()->Image(), inside.x(), inside.y()), 0x30A060);
    }
    const QImage rulersAfter = Box()->Image().copy(0, 0, Box()->width(), 34);
    // The ruler frame stays where it was; only its labels change with the world under it.
    EXPECT_EQ(rulersAfter.pixelColor(4, 4), rulersBefore.pixelColor(4, 4));
    EXPECT_EQ(RgbAt(rulersAfter, 300, 30), 192 + 256 * 192 + 65536 * 192);
    // Zooming after scrolling keeps the model reachable: scrolling back to the start shows the
    // model's left edge where the zoomed fit puts it.
    frame->PaintBoxDblClick();
    // After another zoom, scrolling back to 0 must show world x = 0 at or right of the left edge.
    bar->setValue(0);
    EXPECT_GE(View().WorldToScreenX(0), 0);
}

TEST_F(GraphicFrameTest, ResizingRepaintsTheWholeNewArea)
{
    frame->AddBox(5, 2, 2, 2);
    host.resize(800, 500);
    // The resize arrives through the event loop, so pending events are processed first.
    QApplication::processEvents();
    const QImage& image = Box()->Image();
    EXPECT_EQ(image.size(), Box()->size());
    EXPECT_EQ(RgbAt(image, image.width() - 10, image.height() - 10), 0xF0F0F0);
}

TEST_F(GraphicFrameTest, TheScreenShowsTheBackingStore)
{
    frame->AddBox(1, 1, 2, 1.5);
    BoxTestRep* second = frame->AddBox(4, 2, 1.5, 3);
    frame->AddBox(8, 4, 2.5, 2);
    frame->AddBox(6.5, 0.5, 1, 1);
    frame->SelectOnly(second);
    frame->SetStatusText(QStringLiteral("Element ausgewählt"));
    // grab renders the frame as shown on screen, so it must match the backing image.
    const QImage shot = frame->grab().toImage();
    // A folder in TAVRINO_SCREENSHOTS receives a copy of the grab.
    if (const QByteArray folder = qgetenv("TAVRINO_SCREENSHOTS"); !folder.isEmpty())
        shot.save(QString::fromLocal8Bit(folder) + QStringLiteral("/graphic-frame.png"));
    // The paint box's top-left in frame coordinates turns paint-box pixels into grab pixels, and
    // (4.75, 3.5) is the second box's centre.
    const QPoint offset = Box()->mapTo(frame, QPoint(0, 0));
    const QPoint inside = Pixel(4.75, 3.5) + offset;
    EXPECT_EQ(RgbAt(shot, inside.x(), inside.y()), 0x30A060);
    EXPECT_EQ(RgbAt(shot, offset.x() + 200, offset.y() + 6), 192 + 256 * 192 + 65536 * 192);
}
