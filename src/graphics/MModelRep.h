#pragma once
// A representation that contains other representations: the model of every graphic frame, and
// the base of the module group and the building. It owns the list of its contents (Reps) and
// may hold the view through which they are drawn, and it stores its contents in the settings
// store as numbered sub-sections ("<section>\0", "<section>\1", ...).
//
// View ownership: a model either borrows a view that someone else keeps alive (SetView) or
// shares ownership of one (SetSharedView, used by models that create their own view). A clone
// shares the view of its original in the same way, so the view lives as long as the last model
// that owns a share of it, whichever of them is freed first.

#include "graphics/MBaseRep.h"
#include "graphics/MBaseStructur.h"

#include <memory>

class MModelRep : public MBaseRep {
public:
    static constexpr int ModelRepTyp = 40;
    // Entries read by a load at most: models hold a few hundred representations, and an absurd
    // stored count must not make the load read (and create) millions of sub-sections.
    static constexpr int MaxStoredReps = 10000;

    MModelRep(MBaseStructur* ownerList, double x, double y, int typeNum, int objId);
    // Frees Reps with every contained representation; a shared view loses this model's share.
    ~MModelRep() override;

    // A new model in `target` with position, catalogue numbers and the four colours; it uses
    // this model's view. The contents are not copied.
    MBaseRep* Clone(MBaseStructur& target) const override;
    // The contents' depths (a model has no depth of its own).
    void ComputeDepth(const MVirtualView* view) override;
    // A plain model cannot rebuild its contents: it shows a message and loads nothing. Models
    // that can (the PV model) override it with LoadModelFromRegistry.
    void LoadFromRegistry(MKremontaRegistry& store, const QString& section) override;
    // The model layout: name, ID, count and view keys in `section`, then each contained
    // representation in its numbered sub-section. A failing write ends the save silently.
    void SaveToRegistry(MKremontaRegistry& store, const QString& section) override;
    void ReadFromStream(QDataStream& stream) override;
    void WriteToStream(QDataStream& stream) const override;
    // The frame rectangle of the box (not the contents), then the caption font.
    void DrawPdf(const MVirtualView& view, MPdfEngine& pdf) override;
    void Draw(MVirtualView& view) override;
    // Draw3D of every contained representation in list order.
    void Draw3D(MVirtualView& view) override;

    // The view the contents are drawn through, or nullptr.
    virtual MVirtualView* GetView() const { return View; }
    // Uses a view that the caller keeps alive (nullptr: no view); drops any owned share.
    void SetView(MVirtualView* view);
    // Takes a share of the view's ownership (nullptr: no view).
    void SetSharedView(std::shared_ptr<MVirtualView> view);


    MStructur Reps;  // the contained representations, owned
    int ModelID = 0;

protected:
    // The loader of models that rebuild their contents (the PV model calls it from its
    // LoadFromRegistry): frees the current contents (they leave every list, a selection
    // included), reads name, ID and view keys, creates each stored entry through CreateStoredRep and lets it load its common and
    // own keys, then fits the view's extent to the contents. A stored scale of 0 (a model saved
    // without a view) leaves the model without a view; a stored scale that is not a number
    // loads as 1. At most MaxStoredReps entries are read.
    void LoadModelFromRegistry(MKremontaRegistry& store, const QString& section);
    // Creates the representation of a stored RepTyp in Reps at (0, 0) with catalogue numbers
    // 0, or returns nullptr for a code this model does not know. The base knows the framework's
    // codes 10 (background plane, picture from "FileName" of `subSection`), 40 (model) and 110
    // (scale bar); subclasses add theirs and call the base for the rest.
    virtual MBaseRep* CreateStoredRep(int repTyp, MKremontaRegistry& store, const QString& subSection);

    // Uses the view of `source` the way `source` does (borrowed or shared), as a clone does.
    void UseViewOf(const MModelRep& source);

    // "<section>\<index>", the sub-section of entry `index`.
    static QString SubSection(const QString& section, int index);

private:
    void SaveViewKeys(MKremontaRegistry& store, const QString& section) const;
    void LoadViewKeys(MKremontaRegistry& store, const QString& section);

    MVirtualView* View = nullptr;
    std::shared_ptr<MVirtualView> SharedView; // set when View is (partly) owned by this model
};
