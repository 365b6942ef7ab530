// The house module's 3D preview painted for real: the default house with its default colours
// and view angles on an 800 x 600 image, checked by its pixels and written as a PNG.

#include "graphics/MVirtualView.h"
#include "plant/MGebaeudeRep.h"
#include "plant/Preview3DProjection.h"
#include "platform/MCanvas.h"
#include "platform/MImageCanvas.h"

#include <QDir>
#include <QImage>
#include <QRect>
#include <gtest/gtest.h>

namespace {
constexpr int Background = 15459275; // RGB 203, 227, 235
constexpr int WallColour = 11793399;
constexpr int GableColour = 8445676;
constexpr int RoofColour = 33023;
constexpr int SolarColour = 16711680;
constexpr int GroundColour = 12566463;

struct ColourArea {
    int Pixels = 0;
    QRect Bounds;
};

ColourArea AreaOf(const QImage& image, int colour)
{
    const QRgb wanted = MCanvas::ToQColor(colour).rgb();
    ColourArea area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == wanted) {
                ++area.Pixels;
                area.Bounds |= QRect(x, y, 1, 1);
            }
    return area;
}

// Pixels of the colour in one row.
int RowWidth(const QImage& image, int colour, int y)
{
    const QRgb wanted = MCanvas::ToQColor(colour).rgb();
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += image.pixel(x, y) == wanted ? 1 : 0;
    return count;
}

// The house with the house module's defaults, painted as its preview does: depth, then sort and
// draw; the view set from tilt 20, view angle 165 and size 52.
QImage PaintDefaultPreview()
{
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(MCanvas::ToQColor(Background));
    MImageCanvas canvas(&image);
    MVirtualView view(&canvas);
    view.Origin3DX = 400;
    view.Origin3DY = 520;
    SetPreviewProjection(view, 20, 165, 52);

    MStructur model;
    auto* house = new MGebaeudeRep(&model, 0.0, 0.0, 0, 0);
    house->SetFaceColors(WallColour, GableColour, RoofColour, SolarColour, GroundColour);
    house->SetDimensions(10.0, 7.2, 5.8, 0.6, 0.6, 30.0);
    house->BuildFaces(0);
    house->ComputeDepth(&view);
    model.DrawAll3D(view);
    return image;
}

TEST(MGebaeudeRepPreview, DefaultHouseShowsWallsGableRoofAndPanel)
{
    const QImage image = PaintDefaultPreview();
    const QString path = QDir::temp().filePath(QStringLiteral("tavrino-haus-3d.png"));
    ASSERT_TRUE(image.save(path, "PNG"));
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), image);

    const ColourArea walls = AreaOf(image, WallColour);
    const ColourArea gable = AreaOf(image, GableColour);
    const ColourArea roof = AreaOf(image, RoofColour);
    const ColourArea panel = AreaOf(image, SolarColour);
    const ColourArea ground = AreaOf(image, GroundColour);
    EXPECT_GT(walls.Pixels, 20000);
    EXPECT_GT(gable.Pixels, 3000);
    EXPECT_GT(roof.Pixels, 5000);
    EXPECT_GT(panel.Pixels, 10000);
    EXPECT_GT(ground.Pixels, 50000);

    // A gable roof: the gable is a triangle that widens from the ridge downwards, and the roof
    // (with its overhang) reaches as high as the gable and lower than its foot.
    EXPECT_LT(RowWidth(image, GableColour, gable.Bounds.top() + 3) * 4,
              RowWidth(image, GableColour, gable.Bounds.center().y()));
    EXPECT_LE(roof.Bounds.top(), gable.Bounds.top());
    EXPECT_GT(roof.Bounds.bottom(), gable.Bounds.bottom());
    // The panel lies on the roof: inside its outline, not over the sky or the walls.
    EXPECT_TRUE(roof.Bounds.contains(panel.Bounds)) << "panel outside the roof";
    EXPECT_GT(panel.Bounds.top(), roof.Bounds.top());
    // Sky above the house, ground below it.
    EXPECT_EQ(image.pixel(400, 5), MCanvas::ToQColor(Background).rgb());
    EXPECT_EQ(image.pixel(400, 595), MCanvas::ToQColor(GroundColour).rgb());
}
} // namespace
