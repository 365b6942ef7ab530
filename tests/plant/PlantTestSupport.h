#pragma once
// Shared fixtures of the plant tests: roof areas built with the common 12 x 8 shape, and a
// representation that records when a roof area asks it to re-evaluate.

#include "graphics/MBaseStructur.h"
#include "graphics/MVirtualView.h"
#include "plant/MAreaDependent.h"
#include "plant/MStandardFlaecheRep.h"

#include <QDataStream>
#include <vector>

// A rectangle (or the given shape) of Laenge1 x Breite1 at (x, y), built.
inline MStandardFlaecheRep* MakeArea(MBaseStructur* list, int form, double length, double width,
                                     double inset = 0.5, double x = 0.0, double y = 0.0)
{
    auto* area = new MStandardFlaecheRep(list, x, y, 0, 0);
    area->Laenge1 = length;
    area->Breite1 = width;
    area->Innenabstand1 = inset;
    area->BuildShape(form);
    return area;
}

// A view with a readable transform: screen x = 100 + near(x * scale), y = 500 - near(y * scale).
inline void SetTestTransform(MVirtualView& view, double scale)
{
    view.OriginX = 100;
    view.OriginY = 500;
    view.ScaleX = scale;
    view.ScaleY = scale;
}

// Stands in for the module group: appends its Tag to a journal when re-evaluated, and the
// blocked areas applied to it to Applied.
class GroupStandIn : public MBaseRep, public MAreaDependent {
public:
    GroupStandIn(MBaseStructur* list, int repTyp, int tag, std::vector<int>& journal)
        : MBaseRep(list)
        , Tag(tag)
        , Journal(journal)
    {
        RepTyp = repTyp;
    }

    void Reevaluate() override { Journal.push_back(Tag); }
    void ApplyBlockedArea(const MSperrFlaecheRep& area) override { Applied.push_back(&area); }

    MBaseRep* Clone(MBaseStructur& target) const override { return new GroupStandIn(&target, RepTyp, Tag, Journal); }
    void ComputeDepth(const MVirtualView*) override {}
    void LoadFromRegistry(MKremontaRegistry&, const QString&) override {}
    void SaveToRegistry(MKremontaRegistry&, const QString&) override {}
    void ReadFromStream(QDataStream& stream) override { ReadStreamRecord(stream); }
    void WriteToStream(QDataStream& stream) const override { WriteStreamRecord(stream); }
    void DrawPdf(const MVirtualView&, MPdfEngine&) override {}
    void Draw(MVirtualView&) override {}

    int Tag;
    std::vector<int>& Journal;
    std::vector<const MSperrFlaecheRep*> Applied;
};
