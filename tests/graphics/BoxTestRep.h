/*
 * Each constructor call raises the static Alive count and each destructor lowers it, so a test can
 * compare Alive before and after freeing a list. Draw and Draw3D push entries into a vector that
 * the test owns and passes in. Clones share that same vector, so the draws of originals and copies
 * land in one sequence. Only Tag goes through the registry, and streaming goes through the base
 * record helpers.
 */
#pragma once
// A small concrete representation for the framework tests: the base box with the abstract
// operations filled in, a journal of its Draw and Draw3D calls, and a counter of living
// instances so that ownership tests see exactly what was freed.

#include "common/MKremontaRegistry.h"
#include "graphics/MBaseRep.h"
#include "graphics/MBaseStructur.h"
#include "graphics/MVirtualView.h"
#include "platform/MCanvas.h"
#include "platform/MPdfEngine.h"

#include <QDataStream>
#include <vector>

class BoxTestRep : public MBaseRep {
public:
    // Written into RepTyp by every constructor, including the one that Clone uses.
    static constexpr int TestRepTyp = 77;

    BoxTestRep(MBaseStructur* list, double x, double y, double xSize = 1.0, double ySize = 1.0,
               std::vector<int>* journal = nullptr)
        : MBaseRep(list)
        , Journal(journal)
    {
        RepTyp = TestRepTyp;
        X = x;
        Y = y;
        XSize = xSize;
        YSize = ySize;
        ++Alive;
    }
    ~BoxTestRep() override { --Alive; }

    MBaseRep* Clone(MBaseStructur& target) const override
    {
        // The copy gets the same journal pointer, not a new vector, so its draws are recorded next
        // to the source's.
        auto* copy = new BoxTestRep(&target, X, Y, XSize, YSize, Journal);
        // Tag is not a constructor argument, so it is copied after construction.
        copy->Tag = Tag;
        return copy;
    }
    void ComputeDepth(const MVirtualView* view) override
    {
        // With a null view, Depth keeps its last value, which is 0.0 on a fresh box.
        if (view)
            Depth = view->DepthOf(X, Y, Z);
    }
    double GetDepth() const override { return Depth; }
    void LoadFromRegistry(MKremontaRegistry& store, const QString& section) override
    {
        // A missing key yields -1, not the field's initial 0.
        Tag = store.ReadInteger(section, QStringLiteral("Tag"), -1);
    }
    void SaveToRegistry(MKremontaRegistry& store, const QString& section) override
    {
        store.WriteInteger(section, QStringLiteral("Tag"), Tag);
    }
    void ReadFromStream(QDataStream& stream) override { ReadStreamRecord(stream); }
    void WriteToStream(QDataStream& stream) const override { WriteStreamRecord(stream); }
    void DrawPdf(const MVirtualView&, MPdfEngine& pdf) override
    {
        ApplyPenAndBrush(pdf);
        pdf.Rectangle(X, Y, X + XSize, Y + YSize);
    }
    void Draw(MVirtualView& view) override
    {
        // The entry is pushed before the canvas check, so a view without a canvas still records
        // the call.
        if (Journal)
            Journal->push_back(Tag);
        if (!view.Canvas)
            return;
        ApplyPenAndBrush(*view.Canvas);
        view.Canvas->Rectangle(view.WorldToScreenX(X), view.WorldToScreenY(Y),
                               view.WorldToScreenX(X + XSize), view.WorldToScreenY(Y + YSize));
    }
    void Draw3D(MVirtualView& view) override
    {
        // 3D calls are offset by 1000 so they can be told apart in the shared journal: Tag 5
        // records 1005.
        if (Journal)
            Journal->push_back(1000 + Tag);
        MBaseRep::Draw3D(view);
    }

    int Tag = 0;
    double Depth = 0.0;
    std::vector<int>* Journal = nullptr;
    static inline int Alive = 0;
};
