#pragma once
// One grip handle of the selection frame: a small black square centred on a world point. The
// selection list creates eight of them (corners and edge middles) and draws them with the pixel
// size of the selection's bounding box, which decides how big they are and whether the edge
// middles are shown at all.

class MVirtualView;

class MTracker {
public:
    MTracker(int size, double x, double y, bool skipIfNarrow, bool skipIfShort);

    // widthPx, heightPx: the selection's bounding box in pixels. Small selections get smaller
    // handles; the size is kept in the tracker, so handles that shrank at a small zoom stay
    // small until the selection is rebuilt. An edge-middle handle is left out where the
    // selection is too narrow (SkipIfNarrow) or too short (SkipIfShort) to hold it beside the
    // corners. Nothing is drawn without a canvas.
    void Draw(MVirtualView& view, int widthPx, int heightPx);
    void MoveBy(double dx, double dy);

    double X = 0.0;    // world position of the handle centre
    double Y = 0.0;
    int Size = 0;      // half the side of the square, pixels
    bool SkipIfNarrow = false;
    bool SkipIfShort = false;

private:
    void AdjustSize(int widthPx, int heightPx);
};
