/*
 * Checks the behaviour every representation shares, through BoxTestRep: joining an owning
 * MStructur, hit tests that subtract the offsets, moving, and catalogue lookup through the owner
 * list's type manager. It also covers saving and loading the base fields in MKremontaRegistry,
 * including a store that cannot be opened, and a fixed 48-byte little-endian stream record.
 * Drawing, pen and brush setup are checked on recording canvases. ModuleObj is the smallest
 * catalogue object SetObject can find, and the two byte helpers build the expected record without
 * using QDataStream.
 */
#include "graphics/BoxTestRep.h"

#include "graphics/MObjType.h"
#include "platform/MRecordingCanvas.h"
#include "platform/MRecordingPdfEngine.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

namespace {
// Every persistence and list override is empty: only the type and id matter here, so that a lookup
// has something to find.
class ModuleObj : public MBaseObj {
public:
    using MBaseObj::MBaseObj;
    MBaseObj* Clone() const override { return new ModuleObj(ObjType, ObjId); }
    void LoadFromRegistry(MKremontaRegistry&, const QString&) override {}
    void SaveToRegistry(MKremontaRegistry&, const QString&) override {}
    void ReadFromStream(QDataStream&) override {}
    void WriteToStream(QDataStream&) const override {}
    void SetupListColumns(QTreeWidget&) const override {}
    void FillListItem(QTreeWidgetItem&) const override {}
};

// qToLittleEndian writes the lowest byte first whatever the host order, so the expected bytes are
// the same on any machine.
template <typename T>
void AppendLittleEndian(QByteArray& bytes, T value)
{
    char raw[sizeof(T)];
    qToLittleEndian(value, raw);
    bytes.append(raw, sizeof(T));
}

// Copying the double's bits into a 64-bit integer writes its IEEE 754 pattern low byte first. For
// example, 1.5 is 0x3FF8000000000000, so its last two bytes are F8 and 3F.
void AppendDouble(QByteArray& bytes, double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    AppendLittleEndian(bytes, bits);
}
} // namespace

// Constructing with a list registers the representation at index 0. Every other field starts
// cleared, and the base creates no dialog frame.
TEST(MBaseRep, ConstructorJoinsTheOwnerListWithClearedFields)
{
    MStructur list;
    BoxTestRep rep(&list, 1.0, 2.0);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetRep(0), &rep);
    EXPECT_EQ(rep.OwnerList, &list);
    EXPECT_EQ(rep.OwnerList, &list);
    EXPECT_EQ(rep.DialogFrame, nullptr);
    EXPECT_EQ(rep.CatalogueObject, nullptr);
    EXPECT_EQ(rep.ObjectTypeNum, 0);
    EXPECT_EQ(rep.ObjektID, 0);
    EXPECT_EQ(rep.OffsetX, 0.0);
    EXPECT_EQ(rep.OffsetY, 0.0);
    EXPECT_EQ(rep.Rotation, 0.0);
    EXPECT_EQ(rep.Layer, 0);
    EXPECT_EQ(rep.GetDepth(), 0.0);
    EXPECT_TRUE(rep.GetCaption().isEmpty());
    EXPECT_EQ(rep.CreateDialogFrame(nullptr, nullptr, nullptr), nullptr);
}

// Label becomes the test name through the lambda passed to INSTANTIATE_TEST_SUITE_P.
struct PointCase {
    const char* Label;
    double X, Y;
    bool Inside;
};

class ContainsPoint : public ::testing::TestWithParam<PointCase> {};

// Box 10..14 x 20..23, probe displaced by the offsets (1, -2).
TEST_P(ContainsPoint, IsStrictAndSubtractsTheOffsets)
{
    const PointCase& c = GetParam();
    BoxTestRep rep(nullptr, 10.0, 20.0, 4.0, 3.0);
    rep.OffsetX = 1.0;
    rep.OffsetY = -2.0;
    // The offsets are subtracted from the probe, and the result must lie strictly inside. The
    // centre (13, 19.5) becomes (12, 21.5), inside 10..14 by 20..23; (11, 19.5) becomes (10,
    // 21.5), which lies on the left edge and so is outside.
    EXPECT_EQ(rep.ContainsPoint(c.X, c.Y), c.Inside);
}

// "without_offset_would_be_inside" (12, 21.5) lies in the raw box but becomes (11, 23.5), above
// the top edge at 23. NaN fails every comparison and so is never inside.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContainsPoint,
    ::testing::Values(PointCase{"centre", 13.0, 19.5, true},
                      PointCase{"left_border", 11.0, 19.5, false},
                      PointCase{"right_border", 15.0, 19.5, false},
                      PointCase{"bottom_border", 13.0, 18.0, false},
                      PointCase{"top_border", 13.0, 21.0, false},
                      PointCase{"just_inside_corner", 11.001, 18.001, true},
                      PointCase{"without_offset_would_be_inside", 12.0, 21.5, false},
                      PointCase{"nan", std::numeric_limits<double>::quiet_NaN(), 19.5, false}),
    [](const ::testing::TestParamInfo<PointCase>& info) { return std::string(info.param.Label); });

// The anchor is 0 and the size -5, yet -2 is not contained although it lies between -5 and 0, so a
// negative size is not turned round. A NaN size makes every comparison false, for the point test
// and the rectangle test alike.
TEST(MBaseRep, ContainsNothingWithANegativeOrNanSize)
{
    BoxTestRep negative(nullptr, 0.0, 0.0, -5.0, -5.0);
    EXPECT_FALSE(negative.ContainsPoint(-2.0, -2.0));
    BoxTestRep nan(nullptr, 0.0, 0.0, std::nan(""), 1.0);
    EXPECT_FALSE(nan.ContainsPoint(0.5, 0.5));
    EXPECT_FALSE(nan.IsInsideRect(-100, -100, 100, 100));
}

struct RectCase {
    const char* Label;
    double X1, Y1, X2, Y2;
    bool Inside;
};

class IsInsideRect : public ::testing::TestWithParam<RectCase> {};

// Box 10..14 x 20..23.
TEST_P(IsInsideRect, NeedsTheBoxStrictlyInsideInAnyCornerOrder)
{
    const RectCase& c = GetParam();
    BoxTestRep rep(nullptr, 10.0, 20.0, 4.0, 3.0);
    // The corners may come in any order, but the box must lie strictly inside the rectangle. A
    // rectangle that coincides with the box or shares one of its edges does not count.
    EXPECT_EQ(rep.IsInsideRect(c.X1, c.Y1, c.X2, c.Y2), c.Inside);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IsInsideRect,
    ::testing::Values(RectCase{"lower_left_upper_right", 9, 19, 15, 24, true},
                      RectCase{"upper_right_lower_left", 15, 24, 9, 19, true},
                      RectCase{"upper_left_lower_right", 9, 24, 15, 19, true},
                      RectCase{"lower_right_upper_left", 15, 19, 9, 24, true},
                      RectCase{"coincides_with_the_box", 10, 20, 14, 23, false},
                      RectCase{"coincides_reversed", 14, 23, 10, 20, false},
                      RectCase{"touches_left_edge", 10, 19, 15, 24, false},
                      RectCase{"touches_top_edge", 9, 19, 15, 23, false},
                      RectCase{"overlaps_only", 12, 19, 15, 24, false},
                      RectCase{"far_away", 100, 100, 200, 200, false}),
    [](const ::testing::TestParamInfo<RectCase>& info) { return std::string(info.param.Label); });

// The offsets (100, 50) are subtracted from both corners: (109, 69)-(115, 74) becomes (9, 19)-(15,
// 24), which encloses the box. The unshifted rectangle, shifted the same way, no longer does.
TEST(MBaseRep, IsInsideRectSubtractsTheOffsetsFromBothCorners)
{
    BoxTestRep rep(nullptr, 10.0, 20.0, 4.0, 3.0);
    rep.OffsetX = 100.0;
    rep.OffsetY = 50.0;
    EXPECT_TRUE(rep.IsInsideRect(109, 69, 115, 74));
    EXPECT_FALSE(rep.IsInsideRect(9, 19, 15, 24));
}

TEST(MBaseRep, MoveByShiftsTheAnchorOnly)
{
    BoxTestRep rep(nullptr, 1.0, 2.0, 3.0, 4.0);
    // MoveBy adds to X and Y and leaves the sizes unchanged.
    rep.MoveBy(0.5, -3.0);
    EXPECT_EQ(rep.X, 1.5);
    EXPECT_EQ(rep.Y, -1.0);
    EXPECT_EQ(rep.XSize, 3.0);
    EXPECT_EQ(rep.YSize, 4.0);
}

TEST(MBaseRep, SetObjectLooksInTheOwnerListsCatalogue)
{
    MObjTypeManager manager;
    MObjType* type = manager.AddType(std::make_unique<MObjType>(20, QStringLiteral("PV Module")));
    auto* module = new ModuleObj(type, 1014); // owned by the type

    MStructur list;
    auto* rep = new BoxTestRep(&list, 0.0, 0.0);
    EXPECT_EQ(rep->GetTypeManager(), nullptr);
    // The type number and id are stored even when there is no manager to look them up in.
    EXPECT_EQ(rep->SetObject(20, 1014), nullptr); // no manager yet
    EXPECT_EQ(rep->ObjectTypeNum, 20);
    EXPECT_EQ(rep->ObjektID, 1014);

    // GetTypeManager follows a manager set on the list after the representation joined it.
    list.SetTypeManager(&manager);
    EXPECT_EQ(rep->GetTypeManager(), &manager);
    EXPECT_EQ(rep->SetObject(20, 1014), module);
    EXPECT_EQ(rep->CatalogueObject, module);

    // A miss also replaces the stored type and id with the new ones.
    EXPECT_EQ(rep->SetObject(20, 1), nullptr); // a miss clears the previous object
    EXPECT_EQ(rep->CatalogueObject, nullptr);
    EXPECT_EQ(rep->ObjectTypeNum, 20);
    EXPECT_EQ(rep->ObjektID, 1);
}

TEST(MBaseRep, WithoutOwnerListThereIsNoCatalogue)
{
    BoxTestRep rep(nullptr, 0.0, 0.0);
    EXPECT_EQ(rep.GetTypeManager(), nullptr);
    EXPECT_EQ(rep.SetObject(20, 1014), nullptr);
}

TEST(MBaseRep, LoadBaseFromAnEmptySectionGivesTheDefaults)
{
    // Every field set here is overwritten by the default of a key missing from the section.
    BoxTestRep rep(nullptr, 5.0, 6.0, 7.0, 8.0);
    rep.RepTyp = 610;
    rep.RepID = 3;
    rep.ObjectTypeNum = 20;
    rep.ObjektID = 1014;
    rep.Name1 = QStringLiteral("alt");
    rep.Name2 = QStringLiteral("alt");
    MKremontaRegistry store;
    rep.LoadBaseFromRegistry(store, QStringLiteral("GraphicsTest\\Empty"));

    // Defaults: 1 for RepTyp and for every coordinate and size, 0 for RepID and the object keys,
    // and empty names.
    EXPECT_EQ(rep.RepTyp, 1);
    EXPECT_EQ(rep.RepID, 0);
    EXPECT_EQ(rep.X, 1.0);
    EXPECT_EQ(rep.Y, 1.0);
    EXPECT_EQ(rep.Z, 1.0);
    EXPECT_EQ(rep.XSize, 1.0);
    EXPECT_EQ(rep.YSize, 1.0);
    EXPECT_EQ(rep.ZSize, 1.0);
    EXPECT_EQ(rep.ObjectTypeNum, 0);
    EXPECT_EQ(rep.ObjektID, 0);
    EXPECT_TRUE(rep.Name1.isEmpty());
    EXPECT_TRUE(rep.Name2.isEmpty());
}

TEST(MBaseRep, SaveBaseAndLoadBaseRoundTripThroughTheStore)
{
    // The first store goes out of scope before a second one is built the same way, so the values
    // must be read back from what the first one wrote rather than from the same instance.
    const QString section = QStringLiteral("Modell\\GraphicsTest\\0");
    {
        BoxTestRep saved(nullptr, 1.25, -2.5, 30.0, 25.0);
        saved.RepTyp = 610;
        saved.RepID = 42;
        saved.Z = 0.75;
        saved.ZSize = 5.0;
        saved.ObjectTypeNum = 20;
        saved.ObjektID = 1014;
        saved.Name1 = QStringLiteral("Dachfläche Süd");
        saved.Name2 = QStringLiteral("zweite\\Zeile");
        saved.Layer = 4;          // not a stored key
        saved.OffsetX = 9.0;      // not a stored key
        MKremontaRegistry store;
        saved.SaveBaseToRegistry(store, section);
    }
    MKremontaRegistry store;
    // Spot checks on the key names RepTyp and XPos, read straight from the store.
    EXPECT_EQ(store.ReadInteger(section, QStringLiteral("RepTyp"), 0), 610);
    EXPECT_EQ(store.ReadFloat(section, QStringLiteral("XPos"), 0.0), 1.25);

    BoxTestRep loaded(nullptr, 0.0, 0.0);
    loaded.LoadBaseFromRegistry(store, section);
    EXPECT_EQ(loaded.RepTyp, 610);
    EXPECT_EQ(loaded.RepID, 42);
    EXPECT_EQ(loaded.X, 1.25);
    EXPECT_EQ(loaded.Y, -2.5);
    EXPECT_EQ(loaded.Z, 0.75);
    EXPECT_EQ(loaded.XSize, 30.0);
    EXPECT_EQ(loaded.YSize, 25.0);
    EXPECT_EQ(loaded.ZSize, 5.0);
    EXPECT_EQ(loaded.ObjectTypeNum, 20);
    EXPECT_EQ(loaded.ObjektID, 1014);
    EXPECT_EQ(loaded.Name1, "Dachfläche Süd");
    EXPECT_EQ(loaded.Name2, "zweite\\Zeile");
    EXPECT_EQ(loaded.Layer, 0);
    EXPECT_EQ(loaded.OffsetX, 0.0);
    // Only the type number and id come back; no lookup happens during loading.
    EXPECT_EQ(loaded.CatalogueObject, nullptr); // loading does not look the object up
}

TEST(MBaseRep, StrangeStoredValuesLoadAsStored)
{
    // Values out of any sensible range load unchanged. Only the string stored under RepTyp, the
    // wrong type, falls back to the default 1.
    const QString section = QStringLiteral("GraphicsTest\\Strange");
    {
        MKremontaRegistry store;
        store.WriteFloat(section, QStringLiteral("XPos"), std::numeric_limits<double>::quiet_NaN());
        store.WriteFloat(section, QStringLiteral("YPos"), 1e308);
        store.WriteFloat(section, QStringLiteral("XSize"), -4.0);
        store.WriteFloat(section, QStringLiteral("YSize"), std::numeric_limits<double>::infinity());
        store.WriteString(section, QStringLiteral("RepTyp"), QStringLiteral("kein Integer"));
    }
    MKremontaRegistry store;
    BoxTestRep rep(nullptr, 0.0, 0.0);
    rep.LoadBaseFromRegistry(store, section);
    EXPECT_TRUE(std::isnan(rep.X));
    EXPECT_EQ(rep.Y, 1e308);
    EXPECT_EQ(rep.XSize, -4.0);
    EXPECT_TRUE(std::isinf(rep.YSize));
    EXPECT_EQ(rep.RepTyp, 1); // wrong type: the default

    // Such a representation draws and hit-tests without failing.
    MRecordingCanvas canvas;
    MVirtualView view(&canvas);
    rep.Draw(view);
    rep.Draw3D(view);
    rep.DrawMoveOutline(view, 1.0, 1.0);
    EXPECT_FALSE(rep.ContainsPoint(0.0, 0.0));
    // Draw and DrawMoveOutline each draw one rectangle, and Draw3D draws the one polygon.
    EXPECT_EQ(canvas.CallsOf("Rectangle").size(), 2);
    EXPECT_EQ(canvas.CallsOf("Polygon").size(), 1);
}

TEST(MBaseRep, AFailingStoreEndsTheTransferSilently)
{
    // A file where the store's folder should be: the store cannot be opened, so WriteString
    // raises; the base transfer must swallow that.
    QTemporaryDir dir;
    QFile blocker(dir.filePath("Orbelk"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    MKremontaRegistry broken(dir.filePath("Orbelk/Tavrino/registry.sqlite3"));
    // This precondition makes sure the store really fails; otherwise the checks below would prove
    // nothing.
    ASSERT_THROW(broken.WriteString("S", "probe", "x"), ERegistryException);

    BoxTestRep rep(nullptr, 3.0, 4.0);
    rep.Name1 = QStringLiteral("bleibt");
    EXPECT_NO_THROW(rep.SaveBaseToRegistry(broken, QStringLiteral("S")));
    EXPECT_NO_THROW(rep.LoadBaseFromRegistry(broken, QStringLiteral("S")));
    EXPECT_EQ(rep.RepTyp, 1); // unreadable values give the defaults
    EXPECT_EQ(rep.X, 1.0);
}

TEST(MBaseRep, StreamRecordIs48LittleEndianBytesInFieldOrder)
{
    // The record holds X, Y, OffsetX and OffsetY as 8-byte doubles, followed by PenColor,
    // AuxColor1, BrushColor and AuxColor2 as 32-bit integers: 4 × 8 + 4 × 4 = 48 bytes.
    BoxTestRep rep(nullptr, 1.5, -2.0);
    rep.OffsetX = 0.25;
    rep.OffsetY = 1e300;
    rep.PenColor = 255;
    rep.AuxColor1 = 0x008000;
    rep.BrushColor = 15785200;
    rep.AuxColor2 = -1;
    rep.XSize = 99.0; // not streamed
    rep.Name1 = QStringLiteral("nicht im Strom");

    QByteArray expected;
    AppendDouble(expected, 1.5);
    AppendDouble(expected, -2.0);
    AppendDouble(expected, 0.25);
    AppendDouble(expected, 1e300);
    AppendLittleEndian<qint32>(expected, 255);
    AppendLittleEndian<qint32>(expected, 0x008000);
    AppendLittleEndian<qint32>(expected, 15785200);
    AppendLittleEndian<qint32>(expected, -1);
    ASSERT_EQ(expected.size(), BoxTestRep::StreamRecordSize);
    // Spot checks that do not depend on the helpers above.
    EXPECT_EQ(static_cast<unsigned char>(expected[6]), 0xF8); // 1.5 = 3FF8 0000 0000 0000
    EXPECT_EQ(static_cast<unsigned char>(expected[7]), 0x3F);

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::BigEndian); // the record ignores the caller's settings
        // Single precision would shorten doubles written with operator<<. The record still holds
        // 8-byte doubles, so this setting does not reach it.
        out.setFloatingPointPrecision(QDataStream::SinglePrecision);
        rep.WriteToStream(out);
    }
    EXPECT_EQ(bytes.size(), 48);
    EXPECT_EQ(bytes.toHex(' '), expected.toHex(' '));
    // PenColor begins at offset 32, after the four doubles.
    EXPECT_EQ(static_cast<unsigned char>(bytes[32]), 0xFF); // PenColor 255, low byte first
    EXPECT_EQ(static_cast<unsigned char>(bytes[33]), 0x00);

    BoxTestRep copy(nullptr, 0.0, 0.0);
    QDataStream in(bytes);
    copy.ReadFromStream(in);
    EXPECT_EQ(copy.X, 1.5);
    EXPECT_EQ(copy.Y, -2.0);
    EXPECT_EQ(copy.OffsetX, 0.25);
    EXPECT_EQ(copy.OffsetY, 1e300);
    EXPECT_EQ(copy.PenColor, 255);
    EXPECT_EQ(copy.AuxColor1, 0x008000);
    EXPECT_EQ(copy.BrushColor, 15785200);
    EXPECT_EQ(copy.AuxColor2, -1);
    // XSize is not part of the record, so the copy keeps the 1.0 it had before reading.
    EXPECT_EQ(copy.XSize, 1.0);
    // atEnd shows that reading consumes exactly the 48 bytes.
    EXPECT_TRUE(in.atEnd());
}

TEST(MBaseRep, ATruncatedStreamRecordChangesNothing)
{
    BoxTestRep source(nullptr, 7.0, 8.0);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        source.WriteToStream(out);
    }
    // With one byte missing, every field stays as it was. Fields read before the stream ran short
    // are not applied either.
    bytes.chop(1);
    BoxTestRep target(nullptr, 1.0, 2.0);
    target.PenColor = 5;
    QDataStream in(bytes);
    target.ReadFromStream(in);
    EXPECT_EQ(target.X, 1.0);
    EXPECT_EQ(target.Y, 2.0);
    EXPECT_EQ(target.PenColor, 5);
}

TEST(MBaseRep, Draw3DFillsTheProjectedTopFace)
{
    MRecordingCanvas canvas;
    MVirtualView view(&canvas);
    view.SetProjection(10.0, 0.0, 90.0); // plan view: (x, y) -> (10 - 10x, 400 - 10y)
    BoxTestRep rep(nullptr, 2.0, 1.0, 4.0, 2.0);
    rep.Z = 3.0;
    rep.ZSize = 1.0;
    rep.PenColor = 0x0000FF;
    rep.BrushColor = 0x00FF00;
    rep.PenWidth = 5;
    rep.PenStyle = 1;
    canvas.SetBrushStyle(MBrushStyle::Clear);

    rep.Draw3D(view);

    const auto polygons = canvas.CallsOf("Polygon");
    ASSERT_EQ(polygons.size(), 1);
    // x from X - XSize/2 = 0 to X + XSize/2 = 4, y from Y + YSize/2 = 2 to Y + 3 YSize/2 = 4.
    const QVector<QPoint> expected{{10, 380}, {-30, 380}, {-30, 360}, {10, 360}};
    EXPECT_EQ(polygons[0].Points, expected);
    EXPECT_EQ(polygons[0].Pen.Color, 0x0000FF);
    // The pen is forced to width 1 and solid despite PenWidth 5 and PenStyle 1. The brush is solid
    // with BrushColor even though the canvas brush was clear.
    EXPECT_EQ(polygons[0].Pen.Width, 1);
    EXPECT_EQ(polygons[0].Pen.Style, MPenStyle::Solid);
    EXPECT_EQ(polygons[0].Brush.Color, 0x00FF00);
    EXPECT_EQ(polygons[0].Brush.Style, MBrushStyle::Solid);
}

TEST(MBaseRep, Draw3DLiftsTheFaceByZPlusZSize)
{
    MRecordingCanvas canvas;
    MVirtualView view(&canvas);
    view.SetProjection(10.0, 0.0, 0.0); // side view: z goes straight up
    BoxTestRep rep(nullptr, 0.0, 0.0, 2.0, 2.0);
    rep.Z = 1.0;
    rep.ZSize = 2.0;
    rep.Draw3D(view);
    const auto polygons = canvas.CallsOf("Polygon");
    ASSERT_EQ(polygons.size(), 1);
    // In the side view, Z + ZSize = 3 at scale 10 lifts the face 30 above the 400 baseline, so
    // every point lands at y 370.
    for (const QPoint& p : polygons[0].Points)
        EXPECT_EQ(p.y(), 400 - 30);
}

TEST(MBaseRep, DrawMoveOutlineDrawsTheDisplacedBoxInTheCallersPenMode)
{
    MRecordingCanvas canvas;
    canvas.SetPenMode(MPenMode::NotXor);
    canvas.SetPenColor(0x123456);
    canvas.SetPenWidth(4);
    MVirtualView view(&canvas); // scale 0.5, origin (0, 0)
    BoxTestRep rep(nullptr, 10.0, 20.0, 30.0, 40.0);

    rep.DrawMoveOutline(view, 2.0, -4.0);

    const auto rectangles = canvas.CallsOf("Rectangle");
    ASSERT_EQ(rectangles.size(), 1);
    // The box 10..40 by 20..60, moved by (2, -4), spans 12..42 by 16..56. At scale 0.5 with y
    // turned over, that gives (6, -8) and (21, -28).
    const QVector<QPoint> expected{{6, -8}, {21, -28}};
    EXPECT_EQ(rectangles[0].Points, expected);
    // Pen and brush are reset to black, width 1, solid, over a clear white brush. Only the
    // caller's NotXor pen mode is kept.
    EXPECT_EQ(rectangles[0].Pen.Color, 0);
    EXPECT_EQ(rectangles[0].Pen.Width, 1);
    EXPECT_EQ(rectangles[0].Pen.Style, MPenStyle::Solid);
    EXPECT_EQ(rectangles[0].Pen.Mode, MPenMode::NotXor);
    EXPECT_EQ(rectangles[0].Brush.Style, MBrushStyle::Clear);
    EXPECT_EQ(rectangles[0].Brush.Color, 0xFFFFFF);
}

TEST(MBaseRep, DrawingWithoutCanvasDoesNothing)
{
    // With no canvas, each drawing call returns without failing.
    MVirtualView view(nullptr);
    BoxTestRep rep(nullptr, 1.0, 1.0);
    EXPECT_NO_FATAL_FAILURE(rep.Draw3D(view));
    EXPECT_NO_FATAL_FAILURE(rep.DrawMoveOutline(view, 1.0, 1.0));
    EXPECT_NO_FATAL_FAILURE(rep.Draw(view));
}

TEST(MBaseRep, PenAndBrushComeFromTheRepresentation)
{
    BoxTestRep rep(nullptr, 0.0, 0.0);
    rep.PenColor = 0x0000FF;
    rep.PenWidth = 3;
    rep.PenStyle = 2;
    rep.BrushColor = 0xF0DCF0;

    MRecordingCanvas canvas;
    canvas.SetBrushStyle(MBrushStyle::Clear);
    // Stored PenStyle 2 maps to Dot, and the brush is made solid even though the canvas brush was
    // clear.
    rep.ApplyPenAndBrush(canvas);
    EXPECT_EQ(canvas.Pen().Color, 0x0000FF);
    EXPECT_EQ(canvas.Pen().Width, 3);
    EXPECT_EQ(canvas.Pen().Style, MPenStyle::Dot);
    EXPECT_EQ(canvas.Brush().Color, 0xF0DCF0);
    EXPECT_EQ(canvas.Brush().Style, MBrushStyle::Solid);

    MRecordingPdfEngine pdf;
    // The same call accepts the recording PDF engine and sets the same pen colour, pen style and
    // brush colour.
    rep.ApplyPenAndBrush(pdf);
    EXPECT_EQ(pdf.Pen().Color, 0x0000FF);
    EXPECT_EQ(pdf.Pen().Style, MPenStyle::Dot);
    EXPECT_EQ(pdf.Brush().Color, 0xF0DCF0);
}

TEST(MBaseRep, UnknownStoredPenStylesDrawSolid)
{
    BoxTestRep rep(nullptr, 0.0, 0.0);
    // Stored values 0, 1, 2, 5 and 6 convert directly to MPenStyle.
    for (const int style : {0, 1, 2, 5, 6})
    {
        rep.PenStyle = static_cast<unsigned char>(style);
        EXPECT_EQ(rep.GetPenStyle(), static_cast<MPenStyle>(style));
    }
    // Any other stored value, such as 7, 200 or 255, gives Solid.
    for (const int style : {7, 200, 255})
    {
        rep.PenStyle = static_cast<unsigned char>(style);
        EXPECT_EQ(rep.GetPenStyle(), MPenStyle::Solid) << style;
    }
}
