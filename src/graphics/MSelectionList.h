#pragma once
// The current selection of a graphic frame: the selected representations (not owned) and the
// eight grip handles around their bounding box. Drawing a selection draws its frame and handles,
// not the representations themselves.
//
// SelectOnly and AddToSelection rebuild the handles; representations appended by other means
// (a rubber-band selection collects straight into the list) show the frame without handles.
// Moving the selection moves the handles along (MoveTrackersBy) instead of rebuilding them. A
// selected representation that is freed leaves the selection by itself.

#include "graphics/MBaseStructur.h"
#include "graphics/MTracker.h"

#include <vector>

class MSelectionList : public MBaseStructur {
public:
    MSelectionList() = default;

    // True when the selection was empty already; otherwise empties it and returns false. The
    // handles go in every case.
    bool Clear();
    // Selects `rep` alone and rebuilds the handles; returns 0. A null rep clears the selection.
    int SelectOnly(MBaseRep* rep);
    // Appends `rep` and rebuilds the handles, returning false; returns true and changes nothing
    // when `rep` is selected already or null.
    bool AddToSelection(MBaseRep* rep);
    // True when nothing is selected or the world point is not strictly inside the bounding box
    // of the selection (a point on its border is outside); false when it is inside.
    bool PointOutsideSelection(double x, double y) const;
    // Moves the handles with the selected representations, which the caller moves.
    void MoveTrackersBy(double dx, double dy);
    // After the selected representations changed their size or place by other means: the handles
    // follow their bounding box now. A selection shown without handles stays without.
    void UpdateTrackers();

    // The frame around the selection's bounding box, HandleSize pixels outside it, then the
    // handles; the canvas pen and brush are restored afterwards. An empty selection draws
    // nothing.
    void DrawAll(MVirtualView& view) override;

    // True when there were no handles.
    bool ClearTrackers();
    // Replaces the handles with eight of HandleSize: the corners (minX, minY), (maxX, minY),
    // (maxX, maxY), (minX, maxY), then the middles of the bottom and top edges (left out on
    // narrow selections), then those of the left and right edges (left out on short ones).
    void BuildTrackers(double minX, double minY, double maxX, double maxY);
    // Draws the handles for the selection's pixel size; true when there is nothing to draw.
    bool DrawTrackers(MVirtualView& view);

    const std::vector<MTracker>& GetTrackers() const { return Trackers; }

    int HandleSize = 6; // initial half side of the handles and the frame's distance, pixels

private:
    // The handles of the current bounding box, none for an empty selection.
    void RebuildTrackers();

    std::vector<MTracker> Trackers;
};
