#pragma once
// The faces of the paper house net in metres of the house: where each wall, the floor, the two
// gables and the roof sheet lie, with their flaps, pictures and elements. The screen net and the
// PDF pages draw these same faces.

#include "paper/PaperHouseParameters.h"

#include <QImage>
#include <array>

struct NetFlaps {
    bool Left = false;
    bool Top = false;
    bool Right = false;
    bool Bottom = false;
};

// A rectangular face with its lower left corner at (X, Y).
struct WallFace {
    double X = 0;
    double Y = 0;
    double Width = 0;
    double Height = 0;
    QImage Picture;        // stretched over the face; none when null
    bool Elements = false; // plinth, doors and windows
    int DoorCount = 0;
    int DoorPosition = 50; // percent along the wall
    NetFlaps Flaps;
};

// A gable triangle whose base runs from (X, Y) to (X + BaseWidth, Y), the apex at ApexShare
// percent of the base from the left.
struct GableFace {
    int ApexShare = 50;
    double BaseWidth = 0;
    double X = 0;
    double Y = 0;
};

// Walls 1..4 side by side from (0, 0); wall 1 carries the flap that closes the strip into a
// ring. Wall n shows wallPictures[n - 1] only while its "Grafik anzeigen" switch is on.
std::array<WallFace, 4> HouseNetWalls(const PaperHouseParameters& house, const std::array<QImage, 4>& wallPictures);
// The floor below wall 1, with flaps on its left, bottom and right edges.
WallFace HouseNetFloor(const PaperHouseParameters& house);
// Gable 1 on wall 2 and gable 2 (apex mirrored) on wall 4.
std::array<GableFace, 2> HouseNetGables(const PaperHouseParameters& house);

// True when the wall strip (2 (L + W) at the house's scale) is wider than the page, so walls 3
// and 4 and gable 2 are repeated on a page of their own.
bool WallStripOverflowsPage(const PaperHouseParameters& house, double pageWidthMm);

// The extra page for a strip wider than the page: wall 3 (with the closing flap) and wall 4 from
// (0, 0), and gable 2 on wall 4.
struct OverflowPageFaces {
    WallFace Wall3;
    WallFace Wall4;
    GableFace Gable;
};
OverflowPageFaces HouseNetOverflowPage(const PaperHouseParameters& house, const std::array<QImage, 4>& wallPictures);

// The roof sheet: two roof faces of RoofEaveLength x RoofSlopeLength above and below the ridge
// (y = 0) and their blank backing copy to the right. No flaps, no elements.
struct RoofSheetFaces {
    WallFace Upper;
    WallFace Lower;
    WallFace BackingUpper;
    WallFace BackingLower;
    double RidgeLength = 0; // the ridge runs from (0, 0) to (RidgeLength, 0)
};
RoofSheetFaces RoofSheet(const PaperHouseParameters& house);
