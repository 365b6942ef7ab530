#pragma once
// What a roof area expects from the representations that depend on its shape (the module
// group): after the area moved, each of them recomputes its own state against the areas of its
// owner list. The area finds them by their RepTyp and this interface.

class MAreaDependent {
public:
    // RepTyp of the module group, the one kind of representation an area re-evaluates.
    static constexpr int ModuleGroupRepTyp = 510;

    virtual ~MAreaDependent() = default;
    // Recomputes the inside and blocked states against the representations of the owner list.
    virtual void Reevaluate() = 0;
};
