#pragma once
// The transform between world coordinates of a model (metres, y up) and pixels of a drawing
// surface (y down), and the parallel projection of 3D model points for the previews. A view
// owns no picture: it only knows the canvas all drawing goes to.
//
// The conversions are plain arithmetic with one rounding (near: halves to even) and never
// allocate; results beyond the int range are clamped to it.

class MCanvas;

class MVirtualView {
public:
    // Defaults as listed below, then SetProjection(10.0, 20.0, 30.0). The canvas is not owned
    // and may be null: drawing through a view without a canvas draws nothing.
    explicit MVirtualView(MCanvas* canvas = nullptr);

    // A view is copied field by field through Assign, which leaves the canvas alone.
    MVirtualView(const MVirtualView&) = delete;
    MVirtualView& operator=(const MVirtualView&) = delete;

    // Copies origin, scale, world extent and the 3D parameters (not the canvas), then
    // recomputes the projection.
    void Assign(const MVirtualView& source);

    // Zooms about the screen origin: origin, scales and world extent times f.
    void ScaleBy(double f);

    int WorldToScreenX(double x) const;
    int WorldToScreenY(double y) const;
    // With a zero scale these return 0.0: there is no world point for a pixel then.
    double ScreenToWorldX(int px) const;
    double ScreenToWorldY(int py) const;

    double WorldWidth() const { return WorldMaxX - WorldMinX; }
    double WorldHeight() const { return WorldMaxY - WorldMinY; }
    void SetWorldBounds(double minX, double minY, double maxX, double maxY);

    // Fits the world extent (enlarged by 18 %) into widthPx x heightPx at `percent` with a uniform
    // scale, its top-left corner at a margin from the surface's top-left. The canvas is always
    // taken over; when the extent or the surface is empty, inverted or not finite (no usable
    // scale results) scale and origin keep their previous values.
    void FitToCanvas(MCanvas* canvas, int widthPx, int heightPx, double percent);

    // Sets ProjectionFactor and the projection coefficients and viewing direction from the
    // angles in degrees. Azimuth and Elevation are not written: callers that change the
    // angles store them first.
    void SetProjection(double factor, double azimuthDeg, double elevationDeg);
    int ProjectX(double x, double y) const;
    int ProjectY(double x, double y, double z) const;
    // Depth of a model point along the viewing direction (larger is farther away), for
    // painter's ordering of 3D faces.
    double DepthOf(double x, double y, double z) const { return ViewDirX * x + ViewDirY * y + ViewDirZ * z; }

    MCanvas* Canvas = nullptr;
    int OriginX = 0;          // screen x of world x = 0
    int OriginY = 0;          // screen y of world y = 0
    double ScaleX = 0.5;      // pixels per world unit
    double ScaleY = 0.5;
    double WorldMinX = 0.0;   // model extent, used by FitToCanvas, scroll ranges and the scale bar
    double WorldMinY = 0.0;
    double WorldMaxX = 2180.0;
    double WorldMaxY = 2960.0;
    double ProjectionFactor = 10.0; // pixels per world unit of the 3D projection
    double Azimuth = 20.0;    // degrees about the vertical axis
    double Elevation = 30.0;  // degrees; 0 looks horizontally, 90 straight down
    int Origin3DX = 10;       // screen position of the 3D origin
    int Origin3DY = 400;
    double ProjXX = 0.0;
    double ProjXY = 0.0;
    double ProjYX = 0.0;
    double ProjYY = 0.0;
    double ProjYZ = 0.0;
    double ViewDirX = 0.0;    // unit vector of the viewing direction
    double ViewDirY = 0.0;
    double ViewDirZ = 0.0;
};
