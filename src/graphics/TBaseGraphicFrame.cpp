/*
 * Builds the graphic view: a paint box inside a scroll box on the main panel, a status label on
 * the left panel moved to the bottom, and three context menus chosen by the selection size. Paint
 * fills the paint box's image with the background and draws the model's reps, the selection and,
 * with ShowRulers, the overlay through the model's view, while mouse input is routed to the
 * interactor stack. Zooming, fitting and scrolling keep the view's origin and scale in step with
 * the scroll ranges. Changes to the plan end in PlanChanged, which refreshes trackers, repaints
 * and tells an owner that listens.
 */
#include "graphics/TBaseGraphicFrame.h"

#include "common/Colors.h"
#include "common/Numbers.h"
#include "graphics/MBaseInteractorStack.h"
#include "graphics/MModelRep.h"
#include "graphics/MPaintBox.h"
#include "graphics/MPlanChangeListener.h"
#include "graphics/MScrollBox.h"
#include "graphics/MSelectionList.h"
#include "graphics/MVirtualView.h"
#include "graphics/TRepEigenschaftenDlg.h"
#include "platform/MAlignLayout.h"
#include "platform/MDialogs.h"
#include "resources/TInterfaceFrame.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QSaveFile>
#include <cmath>

namespace {
constexpr int StatusPanelHeight = 33;
constexpr int Red = 255;

QAction* NewAction(QObject* parent, const char* name, const QString& text)
{
    auto* action = new QAction(text, parent);
    action->setObjectName(QLatin1String(name));
    return action;
}

QMenu* NewMenu(QWidget* parent, const char* name)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

// A range or origin scaled by f, rounded to nearest and kept in the int range.
int Scaled(int value, double f)
{
    return near(value * f);
}
} // namespace

TBaseGraphicFrame::TBaseGraphicFrame(QWidget* owner)
    : TBaseFrame(owner)
    , Selection(std::make_unique<MSelectionList>())
    , InteractorStack(std::make_unique<MBaseInteractorStack>(this, QStringLiteral("Tavrino")))
    , TopList(std::make_unique<MStructur>())
{
    setObjectName(QStringLiteral("GraphicFrame"));
    PanelFrameTop()->hide();

    PaintBoxWidget = new MPaintBox;
    PaintBoxWidget->SetPainter([this] { Paint(); });
    Scroll = new MScrollBox(PaintBoxWidget, PanelMain());
    MAlignLayout::SetAlign(Scroll, MAlign::Client);
    // Red is passed as the int colour; SetBackgroundColor also colours the scroll box and calls
    // Redraw, so Scroll must exist before this line.
    SetBackgroundColor(Red);

    // The left panel becomes a status strip 33 pixels high, docked at the bottom.
    PanelLeft()->resize(PanelLeft()->width(), StatusPanelHeight);
    MAlignLayout::SetAlign(PanelLeft(), MAlign::Bottom);
    StatusLabel = new QLabel(PanelLeft());
    StatusLabel->setObjectName(QStringLiteral("LabelStatustext"));
    StatusLabel->setContentsMargins(8, 0, 8, 0);
    StatusLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    MAlignLayout::SetAlign(StatusLabel, MAlign::Client);
    MAlignLayout::SetAlign(PanelMain(), MAlign::Client);

    CreateMenus();

    connect(PaintBoxWidget, &MPaintBox::MousePressed, this, &TBaseGraphicFrame::RouteMousePress);
    connect(PaintBoxWidget, &MPaintBox::MouseMoved, this, &TBaseGraphicFrame::RouteMouseMove);
    connect(PaintBoxWidget, &MPaintBox::MouseReleased, this, &TBaseGraphicFrame::RouteMouseRelease);
    connect(PaintBoxWidget, &MPaintBox::DoubleClicked, this, &TBaseGraphicFrame::RouteDoubleClick);
    connect(Scroll, &MScrollBox::Scrolled, this, &TBaseGraphicFrame::ContentScrolled);
}

TBaseGraphicFrame::~TBaseGraphicFrame()
{
    // The interactor stack was handed this frame; freeing its interactors in the body lets them go
    // while the frame and the selection still exist.
    InteractorStack->FreeAll();
    Model = nullptr;
}

void TBaseGraphicFrame::CreateMenus()
{
    Eigenschaften = NewAction(this, "ActionEigenschaften", QStringLiteral("&Eigenschaften..."));
    Hintergrundfarbe = NewAction(this, "ActionHintergrundfarbe", QStringLiteral("&Hintergrundfarbe..."));
    Ansicht100Prozent = NewAction(this, "ActionAnsicht100Prozent", QStringLiteral("&Ansicht 100%"));
    RepLoeschen = NewAction(this, "ActionRepLoeschen", QStringLiteral("&Löschen"));
    Speichern = NewAction(this, "Speichern1", QStringLiteral("&Speichern"));
    connect(Eigenschaften, &QAction::triggered, this, &TBaseGraphicFrame::ActionEigenschaftenExecute);
    connect(Hintergrundfarbe, &QAction::triggered, this, &TBaseGraphicFrame::ActionHintergrundfarbeExecute);
    connect(Ansicht100Prozent, &QAction::triggered, this, &TBaseGraphicFrame::ActionAnsicht100ProzentExecute);
    connect(RepLoeschen, &QAction::triggered, this, &TBaseGraphicFrame::ActionRepLoeschenExecute);
    connect(Speichern, &QAction::triggered, this, &TBaseGraphicFrame::Speichern1Click);

    MenuNothingSelected = NewMenu(this, "GraphicPopupMenu");
    MenuNothingSelected->addAction(Hintergrundfarbe);
    MenuNothingSelected->addAction(Speichern);
    MenuNothingSelected->addAction(Ansicht100Prozent);

    MenuOneSelected = NewMenu(this, "PopupMenuEinzelneRep");
    MenuOneSelected->addAction(RepLoeschen);
    MenuOneSelected->addSeparator()->setObjectName(QStringLiteral("N1"));
    MenuOneSelected->addAction(Eigenschaften);

    MenuSeveralSelected = NewMenu(this, "RepListPopupMenu");
    // Deleting several representations works like deleting one: an entry that offers to
    // delete and does nothing would leave the user believing they were gone.
    QAction* deleteSeveral = MenuSeveralSelected->addAction(QStringLiteral("Löschen"));
    deleteSeveral->setObjectName(QStringLiteral("Lschen1"));
    connect(deleteSeveral, &QAction::triggered, this, &TBaseGraphicFrame::ActionRepLoeschenExecute);
    // The same Eigenschaften action sits in the single and the several menu; both open the
    // properties dialog for the whole selection.
    MenuSeveralSelected->addAction(Eigenschaften);
}

void TBaseGraphicFrame::InitFrame(QWidget* parent, TBaseFrame* ownerFrame, int frameId, TBaseFrameFactory* factory)
{
    TBaseFrame::InitFrame(parent, ownerFrame, frameId, factory);
    SetFrameName(QStringLiteral("Grafikansicht"));
    SetFrameDescription(QStringLiteral("Basisfunktionalität für Grafikansicht"));
    ShowRulers = true;
    PanelLeft()->show();
    MAlignLayout::SetAlign(PanelMain(), MAlign::Client);
    SetBackgroundColor(Red);
    // Embedded frames are not shown by the factory: the panel they are put on shows them.
    show();
}

void TBaseGraphicFrame::BeforeDestroy()
{
    // Tears the lists down before the base frame does: interactors, then selection, then the model
    // reference, then TopList. The destructor repeats FreeAll and the Model reset.
    InteractorStack->FreeAll();
    Selection->Clear();
    Model = nullptr;
    TopList->FreeAll();
    TBaseFrame::BeforeDestroy();
}

MStructur* TBaseGraphicFrame::GetReps() const
{
    // Null without a model; callers test the result before use.
    return Model ? &Model->Reps : nullptr;
}

MVirtualView* TBaseGraphicFrame::GetView() const
{
    return Model ? Model->GetView() : nullptr;
}

void TBaseGraphicFrame::Paint()
{
    MVirtualView* view = GetView();
    // Without a view nothing is drawn, not even the background.
    if (!view)
        return;
    MCanvas& canvas = PaintBoxWidget->Canvas();
    canvas.SetBrush(MBrush{BackgroundColor, MBrushStyle::Solid});
    // The whole backing image is filled, so nothing of the previous picture survives.
    canvas.FillRect(QRect(QPoint(0, 0), PaintBoxWidget->Image().size()));
    // A view from GetView implies a model, which DrawModel relies on when it reads Model->Reps
    // directly.
    DrawModel(*view);
    if (ShowRulers)
        DrawOverlay();
    // Drawing went into the backing image; update() schedules the widget to show it.
    PaintBoxWidget->update();
}

void TBaseGraphicFrame::DrawModel(MVirtualView& view)
{
    // Reps first, then the selection, so handles lie on top of the shapes.
    Model->Reps.DrawAll(view);
    Selection->DrawAll(view);
}

int TBaseGraphicFrame::ShowContextMenu(int x, int y, const MSelectionList& selection)
{
    QMenu* menu = MenuSeveralSelected;
    // No selection gives the background menu, one the single-rep menu, two or more the list menu.
    if (selection.Count() == 0)
        menu = MenuNothingSelected;
    else if (selection.Count() == 1)
        menu = MenuOneSelected;
    // popup does not block; the return value is always 0.
    menu->popup(PaintBoxWidget->mapToGlobal(QPoint(x, y)));
    return 0;
}

void TBaseGraphicFrame::SetStatusText(const QString& text)
{
    StatusLabel->setText(text);
}

QString TBaseGraphicFrame::GetStatusText() const
{
    return StatusLabel->text();
}

void TBaseGraphicFrame::LoadFrameValues(const QString& section, StoredTable table)
{
    MKremontaRegistry store;
    Stored::LoadValues(store, section, *this, table);
}

void TBaseGraphicFrame::SaveFrameValues(const QString& section, StoredTable table) const
{
    MKremontaRegistry store;
    Stored::SaveValues(store, section, *this, table);
}

void TBaseGraphicFrame::SetBackgroundColor(int colour)
{
    BackgroundColor = colour;
    SetPanelColor(Scroll, colour);
    Redraw();
}

void TBaseGraphicFrame::SetCursor(Qt::CursorShape cursor)
{
    Scroll->setCursor(cursor);
}

Qt::CursorShape TBaseGraphicFrame::GetCursor() const
{
    return Scroll->cursor().shape();
}

void TBaseGraphicFrame::ClearSelection()
{
    // Repaints only when Clear returns false; AddToSelection follows the same rule, while
    // SelectOnly always repaints.
    if (!Selection->Clear())
        Invalidate();
}

void TBaseGraphicFrame::SelectOnly(MBaseRep* rep)
{
    Selection->SelectOnly(rep);
    Invalidate();
}

void TBaseGraphicFrame::AddToSelection(MBaseRep* rep)
{
    if (!Selection->AddToSelection(rep))
        Invalidate();
}

void TBaseGraphicFrame::ScaleViewBy(double f)
{
    MVirtualView* view = GetView();
    if (!view)
        return;
    // Only the scales change, not the world extent, so a later UpdateScrollRanges gives about the
    // same ranges as the scaled ones below.
    view->ScaleX *= f;
    view->ScaleY *= f;
    // The view's origin is in paint-box pixels, which are the content's pixels moved by the
    // scroll position; the zoom scales the content's, so scrolling back reaches the model's edge.
    const int scrollX = Scroll->HorzPosition();
    const int scrollY = Scroll->VertPosition();
    // Example: OriginX −100 with scroll 300 is content pixel 200; at f = 2 that becomes 400, minus
    // 300 gives 100.
    view->OriginX = Scaled(view->OriginX + scrollX, f) - scrollX;
    view->OriginY = Scaled(view->OriginY + scrollY, f) - scrollY;
    // A range of 1000 at f = 2 becomes 2000, keeping the scrollable area in step with the content.
    Scroll->SetRanges(Scaled(Scroll->HorzRange(), f), Scaled(Scroll->VertRange(), f));
    Invalidate();
}

void TBaseGraphicFrame::ZoomToPercent(double percent)
{
    const MVirtualView* view = GetView();
    if (!view)
        return;
    // f makes the world width fill the frame width at percent: width 800, world 2000 and ScaleX
    // 0.2 at 100 % give 0.4 / 0.2 = 2.
    const double f = (width() / view->WorldWidth()) * (percent / 100.0) / view->ScaleX;
    // A world without width or a view without scale has no 100 %: keep what is shown.
    if (!std::isfinite(f) || f <= 0.0)
        return;
    ScaleViewBy(f);
}

void TBaseGraphicFrame::PaintBoxDblClick()
{
    // With nothing selected the double click zooms by DoubleClickZoom; otherwise it opens the
    // properties of the selection.
    if (Selection->IsEmpty())
        ScaleViewBy(DoubleClickZoom);
    else
        ActionEigenschaftenExecute();
}

void TBaseGraphicFrame::ActionEigenschaftenExecute()
{
    {
        // The inner block destroys the dialog before the repaint below.
        TRepEigenschaftenDlg dialog(window());
        dialog.Init(Factory(), *Selection);
        if (MDialogs::Instance().ExecModal(dialog) == QDialog::Accepted) {
            // Accepted changes go through PlanChanged, which repaints as well; a cancelled dialog
            // still gets a plain Paint.
            PlanChanged();
            return;
        }
    }
    Paint();
}

void TBaseGraphicFrame::ActionHintergrundfarbeExecute()
{
    int colour = BackgroundColor;
    // colour starts at the current background and is applied only when ChooseColor returns true.
    if (MDialogs::Instance().ChooseColor(colour))
        SetBackgroundColor(colour);
}

void TBaseGraphicFrame::ActionRepLoeschenExecute()
{
    // Without reps nothing is removed, but the selection is still cleared and both notifications
    // still go out.
    if (MStructur* reps = GetReps())
        reps->RemoveSelected(*Selection);
    ClearSelection();
    // The owning module shows properties of the selection; it must not keep showing a
    // representation that is gone.
    SelectionChanged();
    PlanChanged();
}

void TBaseGraphicFrame::PlanChanged()
{
    // Trackers first, so the handles drawn by Paint match the changed reps; the owner is told
    // last, and only if it implements MPlanChangeListener.
    Selection->UpdateTrackers();
    Paint();
    if (auto* listener = dynamic_cast<MPlanChangeListener*>(OwnerFrame()))
        listener->PlanChanged();
}

QString TBaseGraphicFrame::SavePictureFolder() const
{
    if (TInterfaceFrame* resources = InterfaceFrame())
        return resources->TempFolder();
    // Either folder is later joined with the file name through QDir::filePath.
    return QDir::tempPath() + QLatin1Char('/');
}

void TBaseGraphicFrame::Speichern1Click()
{
    QString path = MDialogs::Instance().SaveFile(
        QStringLiteral("Grafik speichern"),
        QDir(SavePictureFolder()).filePath(QStringLiteral("Grafikansicht.bmp")),
        QStringLiteral("Bitmap (*.bmp);;PNG-Bild (*.png)"));
    // An empty path saves nothing.
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".bmp");
    // Only a png suffix, in any letter case, selects PNG; any other suffix, such as jpg, gets BMP
    // data under that name.
    const bool png = QFileInfo(path).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;

    // Repaints first so the saved image shows the current state.
    Paint();
    // Through QSaveFile: a failed write never leaves a damaged picture under the name.
    QSaveFile file(path);
    const bool saved = file.open(QIODevice::WriteOnly)
        && PaintBoxWidget->Image().save(&file, png ? "PNG" : "BMP") && file.commit();
    if (!saved) {
        MDialogs::Instance().ShowMessage(
            QStringLiteral("Die Grafik konnte nicht gespeichert werden:\n%1\n\n"
                           "Bitte wählen Sie einen Ordner, in dem Sie Dateien anlegen dürfen.")
                .arg(QDir::toNativeSeparators(path)),
            MDialogs::MessageKind::Error);
        return;
    }
    SetStatusText(QStringLiteral("Grafik gespeichert: %1").arg(QDir::toNativeSeparators(path)));
}

void TBaseGraphicFrame::FitModelToPaintBox()
{
    MVirtualView* view = GetView();
    if (!view)
        return;
    Scroll->SetRanges(0, 0); // back to the top-left before the view is fitted there
    // Fits to the frame's size, not the paint box's, at 100 %; with an empty or unusable extent
    // FitToCanvas keeps the old scale and origin.
    view->FitToCanvas(&PaintBoxWidget->Canvas(), width(), height(), 100);
    UpdateScrollRanges();
    Invalidate();
}

void TBaseGraphicFrame::UpdateScrollRanges()
{
    const MVirtualView* view = GetView();
    if (!view)
        return;
    // Content size in pixels: the default 2180-unit width at scale 0.229 gives a range of about
    // 499.
    Scroll->SetRanges(near(view->WorldWidth() * view->ScaleX), near(view->WorldHeight() * view->ScaleY));
}

void TBaseGraphicFrame::ContentScrolled(int dx, int dy)
{
    if (MVirtualView* view = GetView()) {
        // The origin takes the scroll delta, so world points stay on the same content pixels while
        // another part is shown.
        view->OriginX += dx;
        view->OriginY += dy;
    }
    Invalidate();
}

void TBaseGraphicFrame::RouteMousePress(Qt::MouseButton button, MShiftState shift, int x, int y)
{
    // Buttons other than left, right and middle reach no interactor, but the paint box is still
    // updated.
    if (button == Qt::LeftButton)
        InteractorStack->DispatchLeftDown(PaintBoxWidget, shift, x, y);
    else if (button == Qt::RightButton)
        InteractorStack->DispatchRightDown(PaintBoxWidget, shift, x, y);
    else if (button == Qt::MiddleButton)
        InteractorStack->DispatchMiddleDown(PaintBoxWidget, shift, x, y);
    PaintBoxWidget->update(); // feedback drawn into the backing store
}

void TBaseGraphicFrame::RouteMouseMove(MShiftState shift, int x, int y)
{
    InteractorStack->DispatchMove(PaintBoxWidget, shift, x, y);
    PaintBoxWidget->update();
}

void TBaseGraphicFrame::RouteMouseRelease(Qt::MouseButton button, MShiftState shift, int x, int y)
{
    if (button == Qt::LeftButton)
        InteractorStack->DispatchLeftUp(PaintBoxWidget, shift, x, y);
    else if (button == Qt::RightButton)
        InteractorStack->DispatchRightUp(PaintBoxWidget, shift, x, y);
    else if (button == Qt::MiddleButton)
        InteractorStack->DispatchMiddleUp(PaintBoxWidget, shift, x, y);
    PaintBoxWidget->update();
}

void TBaseGraphicFrame::RouteDoubleClick(MShiftState shift, int x, int y)
{
    // Zoom or the properties dialog happen before the interactors see the press.
    PaintBoxDblClick();
    // The second press of a double click is a press for the interactors too, so that every
    // release they see follows a press.
    RouteMousePress(Qt::LeftButton, shift, x, y);
}
