/*
 * Representation lists kept linked both ways. Add and Remove update Items together with the item's
 * Memberships, a freed item calls Forget on each list it is in, and a destroyed list strips itself
 * from its items. Drawing runs four layer passes inside one canvas batch, and hit tests walk the
 * list from the end. MStructur moves removed items into Removed and frees both lists when it is
 * destroyed.
 */
#include "graphics/MBaseStructur.h"

#include "graphics/MBaseRep.h"
#include "graphics/MVirtualView.h"
#include "platform/MCanvas.h"

#include <algorithm>

namespace {
// Start values of GetBounds: any box lowers the minimum and raises the maximum.
constexpr double BoundsStart = 2147483647.0;
} // namespace

MBaseStructur::~MBaseStructur()
{
    // Erases every copy of this list, because an item records one entry per occurrence. It also
    // clears OwnerList, so the item no longer reaches this destroyed list.
    for (MBaseRep* rep : Items) {
        auto& lists = rep->Memberships;
        lists.erase(std::remove(lists.begin(), lists.end(), this), lists.end());
        if (rep->OwnerList == this)
            rep->OwnerList = nullptr;
    }
}

MBaseRep* MBaseStructur::GetRep(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return Items[static_cast<std::size_t>(index)];
}

int MBaseStructur::IndexOf(const MBaseRep* rep) const
{
    const auto it = std::find(Items.begin(), Items.end(), rep);
    return it == Items.end() ? -1 : static_cast<int>(it - Items.begin());
}

void MBaseStructur::Add(MBaseRep* rep)
{
    if (!rep)
        return;
    Items.push_back(rep);
    rep->Memberships.push_back(this);
}

bool MBaseStructur::Remove(MBaseRep* rep)
{
    const auto it = std::find(Items.begin(), Items.end(), rep);
    if (it == Items.end())
        return false;
    Items.erase(it);
    auto& lists = rep->Memberships;
    if (const auto entry = std::find(lists.begin(), lists.end(), this); entry != lists.end())
        lists.erase(entry);
    return true;
}

void MBaseStructur::Move(int from, int to)
{
    if (from < 0 || from >= Count() || to < 0 || to >= Count() || from == to)
        return;
    // Moving from 1 to 3 in [A,B,C,D] rotates [B,C,D] to [C,D,B], giving [A,C,D,B]. Moving from 3
    // to 1 turns [B,C,D] into [D,B,C], giving [A,D,B,C].
    const auto first = Items.begin();
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
}

void MBaseStructur::Clear()
{
    // Goes through Remove rather than Items.clear(), so each item's Memberships loses its entry
    // for this list.
    while (!Items.empty())
        Remove(Items.back());
}

void MBaseStructur::FreeAll()
{
    // Each representation leaves this list (and every other) in its destructor.
    while (!Items.empty())
        delete Items.back();
}

void MBaseStructur::Forget(const MBaseRep* rep)
{
    // FreeAll frees from the back: a representation that is in the list once and last leaves
    // without a walk over the whole list, so freeing a large list stays linear.
    const auto& lists = rep->Memberships;
    // An item listed twice counts 2 and takes the full erase, which drops both entries at once;
    // the destructor's second Forget call for this list then finds nothing.
    if (!Items.empty() && Items.back() == rep && std::count(lists.begin(), lists.end(), this) == 1) {
        Items.pop_back();
        return;
    }
    Items.erase(std::remove(Items.begin(), Items.end(), rep), Items.end());
}

void MBaseStructur::ForEachInLayerOrder(const std::function<void(MBaseRep&)>& visit) const
{
    // Four full passes over the list; items with Layer 2 and Layer 7 share the last pass and keep
    // their list order.
    const auto pass = [&](auto inLayer) {
        // By index, so that a Draw that adds to the list never walks a stale iterator.
        for (std::size_t i = 0; i < Items.size(); ++i)
            if (inLayer(Items[i]->Layer))
                visit(*Items[i]);
    };
    pass([](int layer) { return layer < 0; });
    pass([](int layer) { return layer == 0; });
    pass([](int layer) { return layer == 1; });
    pass([](int layer) { return layer > 1; });
}

void MBaseStructur::DrawAll(MVirtualView& view)
{
    if (!view.Canvas)
        return;
    const MCanvasBatch batch(*view.Canvas);
    ForEachInLayerOrder([&view](MBaseRep& rep) { rep.Draw(view); });
}

void MBaseStructur::DrawAll3D(MVirtualView& view)
{
    if (!view.Canvas)
        return;
    const MCanvasBatch batch(*view.Canvas);
    ForEachInLayerOrder([&view](MBaseRep& rep) { rep.Draw3D(view); });
}

MBaseRep* MBaseStructur::FindAt(double x, double y) const
{
    // Walks from the end, so when boxes overlap the item later in the list wins.
    for (auto it = Items.rbegin(); it != Items.rend(); ++it)
        if ((*it)->ContainsPoint(x, y))
            return *it;
    return nullptr;
}

void MBaseStructur::CollectInRect(MBaseStructur& target, double x1, double y1, double x2, double y2) const
{
    if (&target == this)
        return; // collecting into the list being walked would grow it without end
    for (auto it = Items.rbegin(); it != Items.rend(); ++it)
        if ((*it)->IsInsideRect(x1, y1, x2, y2))
            target.Add(*it);
}

void MBaseStructur::GetBounds(double& minX, double& minY, double& maxX, double& maxY) const
{
    minX = BoundsStart;
    minY = BoundsStart;
    maxX = -BoundsStart;
    maxY = -BoundsStart;
    for (const MBaseRep* rep : Items) {
        minX = std::min(minX, rep->X);
        maxX = std::max(maxX, rep->X + rep->XSize);
        minY = std::min(minY, rep->Y);
        maxY = std::max(maxY, rep->Y + rep->YSize);
    }
}

void MBaseStructur::FitViewToContents(MVirtualView& view) const
{
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    GetBounds(minX, minY, maxX, maxY);
    view.SetWorldBounds(minX, minY, maxX, maxY);
}

MStructur::~MStructur()
{
    // Removed is freed first, and each freed item leaves every list through Forget. The member
    // Removed is therefore empty when its own destructor runs after this body.
    Removed.FreeAll();
    FreeAll();
}

void MStructur::RemoveRep(MBaseRep* rep)
{
    if (!Remove(rep))
        return;
    Removed.Add(rep);
}

void MStructur::RemoveSelected(const MBaseStructur& selection)
{
    // A copy of the entries: the selection might be this structure's own Removed list.
    const std::vector<MBaseRep*> entries(selection.begin(), selection.end());
    for (MBaseRep* rep : entries)
        if (rep)
            RemoveRep(rep);
}

void MStructur::MoveTypeToTop(int t1, int t2, int t3, int t4)
{
    // With types [5,2,5] and t1 = 5, index 0 moves to the end, giving [2,5,5]; the second 5 is
    // never looked at.
    for (int i = 0; i < Count(); ++i) {
        const int typ = GetRep(i)->RepTyp;
        if (typ == t1 || typ == t2 || typ == t3 || typ == t4) {
            Move(i, Count() - 1);
            return;
        }
    }
}
