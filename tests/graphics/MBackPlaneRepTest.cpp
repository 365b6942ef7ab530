/*
 * Tests the background plane rep: its defaults, picture loading from raster files and SVG in its
 * constructor, and what is left when a file is missing or unreadable. Draw and DrawPdf are checked
 * on recording back ends for the stretched target box. They are also checked for boxes too large
 * or invalid to draw, and for a view without a canvas. Clone and the registry round trip both keep
 * the file name and load the picture again from it. The PictureFiles fixture writes its inputs
 * into a temporary folder that is removed with each test.
 */
#include "graphics/MBackPlaneRep.h"

#include "common/MKremontaRegistry.h"
#include "graphics/MBaseStructur.h"
#include "graphics/MVirtualView.h"
#include "platform/MRecordingCanvas.h"
#include "platform/MRecordingPdfEngine.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Writes picture files of known sizes into a temporary folder.
class PictureFiles : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return Dir.filePath(name); }

    // Filling the image gives a full RGB32 raster of the given size. A failed save marks the test
    // as failed but still returns the path.
    QString WriteRaster(const QString& name, const char* format, QSize size) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = Path(name);
        EXPECT_TRUE(image.save(path, format)) << name.toStdString();
        return path;
    }

    // Writes the raw bytes as given, with no check that they form a picture.
    QString WriteFile(const QString& name, const QByteArray& bytes) const
    {
        const QString path = Path(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Its width and height match the 40 x 30 expected by the Svg case.
    QString WriteSvg(const QString& name) const
    {
        return WriteFile(name, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\">"
                               "<rect x=\"0\" y=\"0\" width=\"40\" height=\"30\" fill=\"blue\"/></svg>");
    }

    QTemporaryDir Dir;
};

TEST(MBackPlaneRep, DefaultsAfterConstruction)
{
    MStructur list;
    MBackPlaneRep plane(&list, 1.5, 2.5, 3, 4, QString());
    EXPECT_EQ(plane.RepTyp, 10);
    EXPECT_EQ(plane.X, 1.5);
    EXPECT_EQ(plane.Y, 2.5);
    EXPECT_EQ(plane.Z, 0.0);
    // The sizes are fixed defaults, independent of the constructor arguments.
    EXPECT_EQ(plane.XSize, 2629.12);
    EXPECT_EQ(plane.YSize, 2174.08);
    EXPECT_EQ(plane.ZSize, 10.0);
    EXPECT_EQ(plane.PenColor, 255);
    EXPECT_EQ(plane.BrushColor, 255 * 65536);
    EXPECT_EQ(plane.PenWidth, 1);
    EXPECT_EQ(plane.PenStyle, 0);
    // The third and fourth constructor arguments become ObjectTypeNum and ObjektID.
    EXPECT_EQ(plane.ObjectTypeNum, 3);
    EXPECT_EQ(plane.ObjektID, 4);
    EXPECT_TRUE(plane.FileName.isEmpty());
    EXPECT_FALSE(plane.PictureLoaded);
    EXPECT_TRUE(plane.Picture.isNull());
    // Passing a list registers the plane there as its first rep.
    EXPECT_EQ(list.GetRep(0), &plane);
}

struct PictureCase {
    const char* Label;
    const char* FileName;
    const char* Format; // written by QImage; nullptr: an SVG file of 40 x 30
    QSize Size;
};

class PictureFormats : public PictureFiles, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PictureFormats, AreLoadedByTheConstructor)
{
    const PictureCase& c = GetParam();
    const QString name = QString::fromLatin1(c.FileName);
    const QString path = c.Format ? WriteRaster(name, c.Format, c.Size) : WriteSvg(name);
    // A null list is accepted, and the picture loads from the path alone.
    MBackPlaneRep plane(nullptr, 0.0, 0.0, 0, 0, path);
    EXPECT_EQ(plane.FileName, path);
    EXPECT_TRUE(plane.PictureLoaded);
    // Picture keeps the file's own pixel size, not the box size.
    EXPECT_EQ(plane.Picture.size(), c.Size);
}

INSTANTIATE_TEST_SUITE_P(
    MBackPlaneRep, PictureFormats,
    ::testing::Values(PictureCase{"Png", "plan.png", "PNG", {40, 30}},
                      PictureCase{"Jpeg", "foto.jpg", "JPEG", {32, 24}},
                      PictureCase{"Bitmap", "plan.bmp", "BMP", {20, 10}},
                      // A JPEG behind a bitmap name: the content decides.
                      PictureCase{"JpegNamedBmp", "foto.bmp", "JPEG", {16, 8}},
                      PictureCase{"Svg", "plan.svg", nullptr, {40, 30}}),
    [](const auto& info) { return std::string(info.param.Label); });

TEST_F(PictureFiles, UnreadableFilesLeaveThePlaneWithoutPicture)
{
    // Three written files that hold no complete picture, one path that does not exist, and the
    // folder path itself.
    const QStringList paths = {WriteFile(QStringLiteral("kaputt.png"), "kein Bild, nur Text"),
                               WriteFile(QStringLiteral("leer.jpg"), QByteArray()),
                               WriteFile(QStringLiteral("abgeschnitten.png"), QByteArray("\x89PNG\r\n\x1a\n\0\0", 10)),
                               Path(QStringLiteral("fehlt.png")), Dir.path()};
    for (const QString& path : paths) {
        MRecordingCanvas canvas;
        MVirtualView view(&canvas);
        MBackPlaneRep plane(nullptr, 0.0, 0.0, 0, 0, path);
        EXPECT_FALSE(plane.PictureLoaded) << path.toStdString();
        plane.Draw(view);
        // With no picture, Draw makes no canvas call at all.
        EXPECT_TRUE(canvas.Calls().isEmpty()) << path.toStdString();
    }
}

TEST_F(PictureFiles, DrawStretchesThePictureIntoTheBoxWithoutFrame)
{
    MRecordingCanvas canvas;
    MVirtualView view(&canvas);
    view.OriginX = 10;
    view.OriginY = 400;
    view.ScaleX = 2.0;
    view.ScaleY = 2.0;
    MBackPlaneRep plane(nullptr, 5.0, 10.0, 0, 0, WriteRaster(QStringLiteral("plan.png"), "PNG", {40, 30}));
    plane.XSize = 50.0;
    plane.YSize = 30.0;
    plane.Draw(view);

    ASSERT_EQ(canvas.Calls().size(), 1);
    const auto& call = canvas.Calls()[0];
    EXPECT_EQ(call.Op, QStringLiteral("StretchDraw"));
    // left sx(5) = 20, right sx(55) = 120, top sy(40) = 320, bottom sy(10) = 380
    EXPECT_EQ(call.Rect, QRect(20, 320, 100, 60));
    // StretchDraw gets the picture at its own 40 x 30 size together with the 100 x 60 target,
    // which is twice the 50 x 30 world box.
    EXPECT_EQ(call.ImageSize, QSize(40, 30));
    EXPECT_EQ(canvas.Font().Name, QStringLiteral("Arial"));
    EXPECT_EQ(canvas.Font().Size, -12);

    MRecordingPdfEngine pdf;
    plane.DrawPdf(view, pdf);
    const auto stretched = pdf.CallsOf(MRecordingPdfEngine::Op::StretchDraw);
    ASSERT_EQ(stretched.size(), 1u);
    // The PDF path gets the same corners as a floating-point rectangle.
    EXPECT_EQ(stretched[0].rect, QRectF(QPointF(20, 320), QPointF(120, 380)));
    EXPECT_EQ(stretched[0].imageSize, QSize(40, 30));
    EXPECT_EQ(pdf.Font().Name, QStringLiteral("Arial"));
    EXPECT_EQ(pdf.Font().Size, -12);
}

TEST_F(PictureFiles, AbsurdBoxesDrawNothingAndDoNotOverflow)
{
    const QString path = WriteRaster(QStringLiteral("plan.png"), "PNG", {4, 4});
    // The sizes are zero, the largest positive and negative doubles, and NaN. With X at -1e308,
    // the right edge X + XSize can overflow or become NaN, and no StretchDraw may result.
    for (const double size : {0.0, 1e308, -1e308, std::numeric_limits<double>::quiet_NaN()}) {
        MRecordingCanvas canvas;
        MVirtualView view(&canvas);
        MBackPlaneRep plane(nullptr, -1e308, 0.0, 0, 0, path);
        plane.XSize = size;
        plane.YSize = size;
        plane.Draw(view);
        EXPECT_TRUE(canvas.CallsOf(QStringLiteral("StretchDraw")).isEmpty()) << size;
    }
}

TEST_F(PictureFiles, WithoutCanvasDrawsNothing)
{
    MRecordingCanvas canvas;
    // The view has no canvas, so Draw has nothing to paint on and is expected to return without a
    // crash.
    MVirtualView view(nullptr);
    MBackPlaneRep plane(nullptr, 0.0, 0.0, 0, 0, WriteRaster(QStringLiteral("plan.png"), "PNG", {4, 4}));
    plane.Draw(view);
    EXPECT_TRUE(canvas.Calls().isEmpty());
}

TEST_F(PictureFiles, CloneCopiesFileNameAndLoadsItAgain)
{
    MStructur list;
    MBackPlaneRep plane(&list, 1.0, 2.0, 3, 4, WriteRaster(QStringLiteral("plan.png"), "PNG", {40, 30}));
    plane.XSize = 5.0;
    plane.PenColor = 11;
    plane.AuxColor1 = 12;
    plane.BrushColor = 13;
    plane.AuxColor2 = 14;
    MStructur target;
    // Clone returns the base type, and the cast confirms that the copy is a background plane.
    auto* copy = dynamic_cast<MBackPlaneRep*>(plane.Clone(target));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(target.GetRep(0), copy);
    EXPECT_EQ(copy->FileName, plane.FileName);
    EXPECT_TRUE(copy->PictureLoaded);
    EXPECT_EQ(copy->Picture.size(), QSize(40, 30));
    EXPECT_EQ(copy->X, 1.0);
    EXPECT_EQ(copy->Y, 2.0);
    EXPECT_EQ(copy->ObjectTypeNum, 3);
    EXPECT_EQ(copy->ObjektID, 4);
    EXPECT_EQ(copy->PenColor, 11);
    EXPECT_EQ(copy->AuxColor1, 12);
    EXPECT_EQ(copy->BrushColor, 13);
    EXPECT_EQ(copy->AuxColor2, 14);
    // The copy takes the constructor's default size, not the 5.0 set on the source.
    EXPECT_EQ(copy->XSize, 2629.12);
}

TEST_F(PictureFiles, RegistryStoresAndLoadsTheFileName)
{
    const QString section = QStringLiteral("TestBackPlane");
    const QString path = WriteRaster(QStringLiteral("plan.png"), "PNG", {40, 30});
    {
        MKremontaRegistry store;
        MBackPlaneRep plane(nullptr, 0.0, 0.0, 0, 0, path);
        plane.SaveToRegistry(store, section);
    }
    MKremontaRegistry store;
    // The fallback "?" would show that the key was never written.
    EXPECT_EQ(store.ReadString(section, QStringLiteral("BackBitmapFilename"), QStringLiteral("?")), path);
    MBackPlaneRep loaded(nullptr, 0.0, 0.0, 0, 0, QString());
    loaded.LoadFromRegistry(store, section);
    EXPECT_EQ(loaded.FileName, path);
    EXPECT_TRUE(loaded.PictureLoaded);
    EXPECT_EQ(loaded.Picture.size(), QSize(40, 30));
}

TEST_F(PictureFiles, LoadingAMissingOrUnreadableFileLeavesNoPicture)
{
    const QString missing = Path(QStringLiteral("fehlt.png"));
    const QString garbage = WriteFile(QStringLiteral("kaputt.jpg"), "kein Bild");
    MKremontaRegistry store;
    // Two sections: one names a missing file and one names a file of text.
    store.WriteString(QStringLiteral("TestBackPlane\\Fehlt"), QStringLiteral("BackBitmapFilename"), missing);
    store.WriteString(QStringLiteral("TestBackPlane\\Kaputt"), QStringLiteral("BackBitmapFilename"), garbage);

    MBackPlaneRep fresh(nullptr, 0.0, 0.0, 0, 0, QString());
    fresh.LoadFromRegistry(store, QStringLiteral("TestBackPlane\\Fehlt"));
    // The name is taken over even when the file does not exist.
    EXPECT_EQ(fresh.FileName, missing);
    EXPECT_FALSE(fresh.PictureLoaded);

    // An existing file that cannot be read replaces a picture loaded before.
    MBackPlaneRep loaded(nullptr, 0.0, 0.0, 0, 0, WriteRaster(QStringLiteral("plan.png"), "PNG", {4, 4}));
    ASSERT_TRUE(loaded.PictureLoaded);
    loaded.LoadFromRegistry(store, QStringLiteral("TestBackPlane\\Kaputt"));
    EXPECT_EQ(loaded.FileName, garbage);
    EXPECT_FALSE(loaded.PictureLoaded);
}

TEST(MBackPlaneRep, LoadingAnEmptySectionClearsTheFileName)
{
    MKremontaRegistry store;
    MBackPlaneRep plane(nullptr, 0.0, 0.0, 0, 0, QStringLiteral("/gibt/es/nicht.png"));
    // Nothing was written under this section, so FileName becomes empty and the earlier path is
    // dropped.
    plane.LoadFromRegistry(store, QStringLiteral("TestBackPlane\\Leer"));
    EXPECT_TRUE(plane.FileName.isEmpty());
    EXPECT_FALSE(plane.PictureLoaded);
}
} // namespace
