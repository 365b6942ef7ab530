#pragma once
// Ordered lists of representations. MBaseStructur holds them without owning them (selections,
// temporary lists) and draws, hit-tests and measures them; MStructur owns its items and keeps
// removed representations alive in its Removed list until it is itself destroyed.
//
// Both are safe against representations freed elsewhere: a representation leaves every list it
// is in when it is freed, and a destroyed list forgets its items.

#include <functional>
#include <vector>

class MBaseRep;
class MObjTypeManager;
class MVirtualView;

class MBaseStructur {
public:
    MBaseStructur() = default;
    // Never frees its items (use FreeAll for that).
    virtual ~MBaseStructur();
    MBaseStructur(const MBaseStructur&) = delete;
    MBaseStructur& operator=(const MBaseStructur&) = delete;

    // --- The list.
    int Count() const { return static_cast<int>(Items.size()); }
    bool IsEmpty() const { return Items.empty(); }
    // nullptr for an index outside 0 .. Count() - 1.
    MBaseRep* GetRep(int index) const;
    int IndexOf(const MBaseRep* rep) const; // -1 when absent
    bool Contains(const MBaseRep* rep) const { return IndexOf(rep) >= 0; }
    // Appends (a null rep is ignored); the list does not take ownership.
    void Add(MBaseRep* rep);
    // Takes the first occurrence out of the list without freeing it; false when absent.
    bool Remove(MBaseRep* rep);
    // Moves the item at `from` to position `to`, shifting the items between; out-of-range
    // indexes change nothing.
    void Move(int from, int to);
    // Empties the list without freeing anything.
    void Clear();
    // Frees every item, then empties the list.
    void FreeAll();

    std::vector<MBaseRep*>::const_iterator begin() const { return Items.begin(); }
    std::vector<MBaseRep*>::const_iterator end() const { return Items.end(); }

    // The catalogue that SetObject of the items looks in; not owned.
    void SetTypeManager(MObjTypeManager* manager) { TypeManager = manager; }
    MObjTypeManager* GetTypeManager() const { return TypeManager; }

    // --- Drawing, in layer order: Layer < 0, then 0, then 1, then all > 1, each pass in list
    // order. Nothing is drawn when the view has no canvas.
    virtual void DrawAll(MVirtualView& view);
    virtual void DrawAll3D(MVirtualView& view);
    // Visits every representation in that drawing order, for drawing onto other surfaces (PDF).
    void ForEachInLayerOrder(const std::function<void(MBaseRep&)>& visit) const;

    // The representation that contains the point, the last in the list first; nullptr if none.
    MBaseRep* FindAt(double x, double y) const;
    // Appends every representation lying strictly inside the rectangle to `target`, walking
    // from the last item to the first.
    void CollectInRect(MBaseStructur& target, double x1, double y1, double x2, double y2) const;
    // Extent of the boxes (offsets ignored). An empty list gives min 2147483647.0 and
    // max -2147483647.0.
    void GetBounds(double& minX, double& minY, double& maxX, double& maxY) const;
    // GetBounds into the view's world extent.
    void FitViewToContents(MVirtualView& view) const;

private:
    MObjTypeManager* TypeManager = nullptr;
    friend class MBaseRep;
    // Drops every entry of `rep` without touching its memberships (the rep is being freed).
    void Forget(const MBaseRep* rep);

    std::vector<MBaseRep*> Items;
};

class MStructur : public MBaseStructur {
public:
    MStructur() = default;
    // Frees the removed representations, then the list's own.
    ~MStructur() override;

    // Takes `rep` out of the list into Removed, where it stays alive. A representation that is
    // not in the list is left alone.
    void RemoveRep(MBaseRep* rep);
    // RemoveRep for every non-null entry of the selection, in selection order; the selection
    // itself is not changed.
    void RemoveSelected(const MBaseStructur& selection);
    // Moves the first representation whose RepTyp is one of the four to the end of the list
    // (drawn last within its layer); only that one, and only if it is not last already.
    void MoveTypeToTop(int t1, int t2, int t3, int t4);

    // Representations removed from the model; freed with the structure.
    MBaseStructur Removed;
};
