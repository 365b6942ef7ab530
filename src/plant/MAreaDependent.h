#pragma once
// What roof and blocked areas expect from the representations that depend on their shape (the
// module group): after an area moved, each of them recomputes its own state against the areas of
// its owner list; a new blocked area marks the modules it forbids. The areas find them by their
// RepTyp and this interface.

class MSperrFlaecheRep;

class MAreaDependent {
public:
    // RepTyp of the module group, the one kind of representation an area re-evaluates.
    static constexpr int ModuleGroupRepTyp = 510;

    virtual ~MAreaDependent() = default;
    // Recomputes the inside and blocked states against the representations of the owner list.
    virtual void Reevaluate() = 0;
    // Marks every module that the blocked area forbids as blocked; never unblocks one.
    virtual void ApplyBlockedArea(const MSperrFlaecheRep& area) = 0;
};
