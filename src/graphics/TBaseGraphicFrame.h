#pragma once
// The on-screen host of one graphic model, embedded by module frames on one of their panels: a
// scroll box with the paint box the model is drawn on, the status line, the interactor stack
// that receives the paint box's mouse input, the selection, and the list that owns the model.
// It repaints the model, offers the three context menus (nothing, one or several selected),
// zooms, changes the background colour, saves the picture and opens the properties dialog.
//
// What a subclass does in its InitFrame, after the base: create its model into GetTopList() and
// hand it to SetModel, set its background colour, hide PanelLeft() if it wants no status line,
// call FitModelToPaintBox() and create its interactors (they register with
// GetInteractorStack()). The command hooks below form the frame's command interface.

#include "common/StoredValues.h"
#include "graphics/MInteractorOwner.h"
#include "graphics/MShiftState.h"
#include "shell/TBaseFrame.h"

#include <Qt>
#include <memory>
#include <span>

class MBaseInteractorStack;
class MBaseRep;
class MModelRep;
class MPaintBox;
class MScrollBox;
class MSelectionList;
class MStructur;
class MVirtualView;
class QAction;
class QLabel;
class QMenu;

class TBaseGraphicFrame : public TBaseFrame, public MInteractorOwner {
    Q_OBJECT
public:
    // The zoom step of a double click on the drawing.
    static constexpr double DoubleClickZoom = 1.2;

    explicit TBaseGraphicFrame(QWidget* owner = nullptr);
    // Frees the interactors first (they may still draw while leaving), then the model.
    ~TBaseGraphicFrame() override;

    void InitFrame(QWidget* parent, TBaseFrame* ownerFrame, int frameId, TBaseFrameFactory* factory) override;
    // Frees the interactors and the model; the frame draws nothing afterwards.
    void BeforeDestroy() override;
    void RefreshView() override { Paint(); }

    // --- Command interface.
    virtual void StartModelReport() = 0;
    virtual void CutSelection() = 0;
    virtual void DeleteSelection() = 0;
    virtual void SelectAll() = 0;
    virtual bool CanStartModelReport() = 0;
    virtual bool CanCutSelection() = 0;
    virtual bool CanDeleteSelection() = 0;
    virtual bool CanSelectAll() = 0;

    // Pops up the menu for the selection (none, one, several selected) at the paint-box pixel
    // (x, y). Returns 0.
    virtual int ShowContextMenu(int x, int y, const MSelectionList& selection);
    void InteractorRemoved(MBaseInteractor*) override {}
    // Drawn over the model on every Paint while ShowRulers is set; nothing in the base.
    virtual void DrawOverlay() {}
    // Background, DrawModel, the overlay, all into the paint box's backing store; then the
    // screen is updated. Nothing without a model.
    virtual void Paint();
    // The model in layer order, then the selection frame and handles.
    virtual void DrawModel(MVirtualView& view);

    // --- The model and its parts; null while there is no model (or the model has no view).
    MBaseInteractorStack* GetInteractorStack() const { return InteractorStack.get(); }
    MModelRep* GetModel() const { return Model; }
    MStructur* GetReps() const;
    MVirtualView* GetView() const;
    MSelectionList& GetSelection() const { return *Selection; }

    void SetStatusText(const QString& text);
    QString GetStatusText() const;
    // Colour red + 256 * green + 65536 * blue; setting it repaints.
    void SetBackgroundColor(int colour);
    int GetBackgroundColor() const { return BackgroundColor; }
    // The frame's values in its settings section, listed by the subclass (GraphicBackgroundColor
    // below reaches the background colour).
    using StoredTable = std::span<const Stored::Value<TBaseGraphicFrame>>;
    void LoadFrameValues(const QString& section, StoredTable table);
    void SaveFrameValues(const QString& section, StoredTable table) const;
    // The cursor over the drawing.
    void SetCursor(Qt::CursorShape cursor);
    Qt::CursorShape GetCursor() const;
    void Redraw() { Paint(); }
    // After the user changed the plan (moved, deleted, changed properties): the handles follow
    // the selection, the drawing is redone, and the owner frame hears of it when it is an
    // MPlanChangeListener.
    void PlanChanged();

    // Selection changes that repaint when something visible changed.
    void ClearSelection();
    void SelectOnly(MBaseRep* rep);
    void AddToSelection(MBaseRep* rep);
    // Scales the view so that the frame's width shows the world's width at `percent`; a world
    // without width or a view without scale keeps the view unchanged.
    void ZoomToPercent(double percent);

    // --- Event handlers.
    void PaintBoxDblClick();
    // Saves the drawing as a picture, by default as a bitmap in the temporary folder.
    void Speichern1Click();
    void ActionAnsicht100ProzentExecute() { ZoomToPercent(100); }
    void ActionEigenschaftenExecute();
    void ActionHintergrundfarbeExecute();
    void ActionRepLoeschenExecute();

    // --- Controls.
    MScrollBox* ScrollBox() const { return Scroll; }
    MPaintBox* PaintBox() const { return PaintBoxWidget; }
    QLabel* LabelStatustext() const { return StatusLabel; }
    QMenu* GraphicPopupMenu() const { return MenuNothingSelected; }
    QMenu* PopupMenuEinzelneRep() const { return MenuOneSelected; }
    QMenu* RepListPopupMenu() const { return MenuSeveralSelected; }
    QAction* ActionEigenschaften() const { return Eigenschaften; }
    QAction* ActionHintergrundfarbe() const { return Hintergrundfarbe; }
    QAction* ActionAnsicht100Prozent() const { return Ansicht100Prozent; }
    QAction* ActionRepLoeschen() const { return RepLoeschen; }
    QAction* Speichern1() const { return Speichern; }

    bool ShowRulers = false;

protected:
    // The list the model is created in; it owns the model.
    MStructur& GetTopList() const { return *TopList; }
    // Makes `model` (created into GetTopList()) the frame's model.
    void SetModel(MModelRep* model) { Model = model; }
    // Fits the model's view to the paint box at 100 % (the frame's client size, as the
    // embedding frames lay it out), sets the scroll ranges from the world extent and scrolls
    // to the top-left. Subclasses call it after creating the model and after its extent changed.
    void FitModelToPaintBox();
    // Scroll ranges from the view's world extent and scale.
    void UpdateScrollRanges();

private:
    void CreateMenus();
    void RouteMousePress(Qt::MouseButton button, MShiftState shift, int x, int y);
    void RouteMouseMove(MShiftState shift, int x, int y);
    void RouteMouseRelease(Qt::MouseButton button, MShiftState shift, int x, int y);
    void RouteDoubleClick(MShiftState shift, int x, int y);
    // The content moved by (dx, dy) on the screen: the view follows and the drawing is redone.
    void ContentScrolled(int dx, int dy);
    // Multiplies scales, content origin and scroll ranges by f, about the content's top-left.
    void ScaleViewBy(double f);
    // Paints now (so not-xor feedback drawn next lands on current pixels) and shows it.
    void Invalidate() { Paint(); }
    QString SavePictureFolder() const;

    std::unique_ptr<MSelectionList> Selection;
    std::unique_ptr<MBaseInteractorStack> InteractorStack;
    std::unique_ptr<MStructur> TopList;
    MModelRep* Model = nullptr;
    int BackgroundColor = 255;

    MPaintBox* PaintBoxWidget = nullptr;
    MScrollBox* Scroll = nullptr;
    QLabel* StatusLabel = nullptr;
    QMenu* MenuNothingSelected = nullptr;
    QMenu* MenuOneSelected = nullptr;
    QMenu* MenuSeveralSelected = nullptr;
    QAction* Eigenschaften = nullptr;
    QAction* Hintergrundfarbe = nullptr;
    QAction* Ansicht100Prozent = nullptr;
    QAction* RepLoeschen = nullptr;
    QAction* Speichern = nullptr;
};

// The background colour as a stored value, for the tables of the graphic frames.
inline constexpr Stored::Accessor<TBaseGraphicFrame, int> GraphicBackgroundColor{
    [](const TBaseGraphicFrame& frame) { return frame.GetBackgroundColor(); },
    [](TBaseGraphicFrame& frame, int colour) { frame.SetBackgroundColor(colour); }};

