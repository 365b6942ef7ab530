/*
 * Builds the faces of the net in house metres, which the screen and PDF drawing then map through a
 * NetTransform. Every function here except RoofSheet first takes a Bounded copy of the parameters.
 * RoofSheet instead relies on RoofSlopeLength and RoofEaveLength, which bound the values
 * themselves. Walls, floor and gables are placed by adding up L and W along x. HouseWall copies
 * one wall's picture, switches and door data by index, and PlainFace makes a bare rectangle.
 */
#include "paper/NetFaces.h"

namespace {
// Expects bounded parameters; index 0..3 selects wall 1..4. The picture is copied only while that
// wall's switch is on; otherwise it stays null. Y stays 0, so every wall stands on the base line.
WallFace HouseWall(const PaperHouseParameters& b, const std::array<QImage, 4>& wallPictures, std::size_t index,
                   double x, double width)
{
    WallFace face;
    face.X = x;
    face.Width = width;
    face.Height = b.Haushoehe;
    if (b.GrafikAnzeigen[index])
        face.Picture = wallPictures[index];
    face.Elements = b.ElementeAnzeigen[index];
    face.DoorCount = b.TuerAnzahl[index];
    face.DoorPosition = b.TuerPosition[index];
    return face;
}

WallFace PlainFace(double x, double y, double width, double height)
{
    WallFace face;
    face.X = x;
    face.Y = y;
    face.Width = width;
    face.Height = height;
    return face;
}
} // namespace

std::array<WallFace, 4> HouseNetWalls(const PaperHouseParameters& house, const std::array<QImage, 4>& wallPictures)
{
    const PaperHouseParameters b = house.Bounded();
    const double l = b.Hauslaenge;
    const double w = b.Hausbreite;
    // Walls lie end to end at x = 0, L, L + W and 2L + W. With the defaults (L 10, W 7.2) that is
    // 0, 10, 17.2 and 27.2, and the strip ends at 34.4 m.
    std::array<WallFace, 4> walls{HouseWall(b, wallPictures, 0, 0, l), HouseWall(b, wallPictures, 1, l, w),
                                  HouseWall(b, wallPictures, 2, l + w, l), HouseWall(b, wallPictures, 3, 2 * l + w, w)};
    // Only wall 1's left edge gets a flap; it is the one that meets wall 4's right edge when the
    // strip is closed.
    walls[0].Flaps.Left = true;
    return walls;
}

WallFace HouseNetFloor(const PaperHouseParameters& house)
{
    const PaperHouseParameters b = house.Bounded();
    // The floor spans y from -W to 0 below wall 1, sharing wall 1's lower edge, so only its three
    // free edges carry flaps.
    WallFace floor = PlainFace(0, -b.Hausbreite, b.Hauslaenge, b.Hausbreite);
    floor.Flaps.Left = floor.Flaps.Bottom = floor.Flaps.Right = true;
    return floor;
}

std::array<GableFace, 2> HouseNetGables(const PaperHouseParameters& house)
{
    const PaperHouseParameters b = house.Bounded();
    // Y = H puts each gable's base on its wall's top edge. Gable 2 mirrors the apex, so a share of
    // 30 becomes 70.
    return {GableFace{b.ApexShare, b.Hausbreite, b.Hauslaenge, b.Haushoehe},
            GableFace{100 - b.ApexShare, b.Hausbreite, 2 * b.Hauslaenge + b.Hausbreite, b.Haushoehe}};
}

bool WallStripOverflowsPage(const PaperHouseParameters& house, double pageWidthMm)
{
    const PaperHouseParameters b = house.Bounded();
    // Compared in paper millimetres. With the defaults, 34.4 m at 1:125 is 34.4 * 8 = 275.2 mm,
    // which is wider than a 210 mm page.
    return 2 * (b.Hauslaenge + b.Hausbreite) * PaperMmPerMetre(b.Massstab) > pageWidthMm;
}

OverflowPageFaces HouseNetOverflowPage(const PaperHouseParameters& house, const std::array<QImage, 4>& wallPictures)
{
    const PaperHouseParameters b = house.Bounded();
    // Walls 3 and 4 restart at x = 0 on the extra page, and the gable sits at x = L on wall 4 with
    // the same mirrored apex as gable 2.
    OverflowPageFaces page{HouseWall(b, wallPictures, 2, 0, b.Hauslaenge),
                           HouseWall(b, wallPictures, 3, b.Hauslaenge, b.Hausbreite),
                           GableFace{100 - b.ApexShare, b.Hausbreite, b.Hauslaenge, b.Haushoehe}};
    // Wall 3 now begins the strip, so it takes the left flap.
    page.Wall3.Flaps.Left = true;
    return page;
}

RoofSheetFaces RoofSheet(const PaperHouseParameters& house)
{
    const double c = RoofSlopeLength(house);
    const double b = RoofEaveLength(house);
    // Upper faces span y 0..c above the ridge and lower ones -c..0 below it; the backing pair
    // repeats them at x = b. With the defaults, c = 3.6 / cos 30° + 0.6 ≈ 4.757 m and b = 10 + 1.2
    // = 11.2 m.
    return {PlainFace(0, 0, b, c), PlainFace(0, -c, b, c), PlainFace(b, 0, b, c), PlainFace(b, -c, b, c), b};
}
