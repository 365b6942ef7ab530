/*
 * Covers the PV module object type, number 20, and its module objects. CreateObject builds a
 * module with fixed defaults, enters it into the type's Objects list and raises MaxId only for a
 * larger ID. Clone keeps only the type and ID and returns to the defaults. Registry load and save
 * use fixed value names, the two colours are streamed as a fixed little-endian record, and the
 * list view gets nine columns with set captions, widths and text formats.
 */
#include "plant/MObjTypePVModul.h"
#include "plant/MPVModulObj.h"

#include "common/MKremontaRegistry.h"

#include <QDataStream>
#include <QIODevice>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

namespace {
TEST(MObjTypePVModul, IsTypeTwentyStoredBelowObjects)
{
    // A new type has no objects yet and MaxId 0.
    MObjTypePVModul type;
    EXPECT_EQ(type.TypeNum, 20);
    EXPECT_EQ(type.TypeName, "PV Module");
    EXPECT_EQ(type.RegistryKey, "Objects\\20");
    EXPECT_EQ(type.MaxId, 0);
    EXPECT_EQ(type.Objects.Count(), 0);
}

TEST(MObjTypePVModul, CreateObjectRaisesMaxIdAndReturnsAModuleWithItsDefaults)
{
    MObjTypePVModul type;
    // CreateObject returns a base pointer; the dynamic_cast shows that it is an MPVModulObj, and
    // FindObject finds it under the ID just passed.
    auto* module = dynamic_cast<MPVModulObj*>(type.CreateObject(1014));
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(type.MaxId, 1014);
    EXPECT_EQ(type.FindObject(1014), module);
    EXPECT_EQ(module->ObjType, &type);
    EXPECT_EQ(module->ObjId, 1014);
    EXPECT_EQ(module->GetTypeNum(), 20);
    // The defaults of a new module: 30 x 25 x 5, power 100, Color1 255, Color2 16711680, pen width
    // 1 and style 0, empty name.
    EXPECT_EQ(module->XSize, 30.0);
    EXPECT_EQ(module->YSize, 25.0);
    EXPECT_EQ(module->ZSize, 5.0);
    EXPECT_EQ(module->ModulTyp, 0);
    EXPECT_EQ(module->ModulLeistung, 100.0);
    EXPECT_EQ(module->Color1, 255);
    EXPECT_EQ(module->Color2, 16711680);
    EXPECT_EQ(module->PenWidth, 1);
    EXPECT_EQ(module->PenStyle, 0);
    EXPECT_TRUE(module->ObjName.isEmpty());

    // ID 5 is below 1014, so MaxId keeps 1014, yet the object is still entered: the count becomes
    // 2.
    ASSERT_NE(type.CreateObject(5), nullptr);
    EXPECT_EQ(type.MaxId, 1014) << "a smaller ID leaves MaxId";
    EXPECT_EQ(type.Objects.Count(), 2);
}

TEST(MPVModulObj, CloneHasTypeAndIdButTheDefaults)
{
    MObjTypePVModul type;
    auto* module = static_cast<MPVModulObj*>(type.CreateObject(7));
    module->ObjName = QStringLiteral("Modul A");
    module->ModulLeistung = 250.0;
    module->XSize = 1.6;
    module->Color1 = 3;
    // Name, power, size and colour were changed before cloning; the checks below show that none of
    // them reaches the copy.
    auto* copy = dynamic_cast<MPVModulObj*>(module->Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, module);
    EXPECT_EQ(copy->ObjType, &type);
    EXPECT_EQ(copy->ObjId, 7);
    EXPECT_TRUE(copy->ObjName.isEmpty());
    EXPECT_EQ(copy->ModulLeistung, 100.0);
    EXPECT_EQ(copy->XSize, 30.0);
    EXPECT_EQ(copy->Color1, 255);
    // The copy is entered into the same type as a second object, next to the original.
    EXPECT_EQ(type.Objects.Count(), 2) << "the copy belongs to the type";
}

// Shared section of the registry round trip below, under the type's Objects\20 key.
const QString Section = QStringLiteral("Objects\\20\\1");

TEST(MPVModulObjRegistry, EmptySectionReadsAnEmptyNameNotTheDefault)
{
    MObjTypePVModul type;
    auto* module = static_cast<MPVModulObj*>(type.CreateObject(9));
    module->ObjName = QStringLiteral("vorher");
    MKremontaRegistry store;
    // The section was never written, so each read falls back to its own default: ObjId 0, an empty
    // name and zero sizes and power, not the 30, 25, 5 and 100 of a new module.
    module->LoadFromRegistry(store, QStringLiteral("Objects\\20\\leer"));
    EXPECT_EQ(module->ObjId, 0);
    EXPECT_EQ(module->ObjName, QString());
    EXPECT_EQ(module->XSize, 0.0);
    EXPECT_EQ(module->YSize, 0.0);
    EXPECT_EQ(module->ZSize, 0.0);
    EXPECT_EQ(module->ModulTyp, 0);
    EXPECT_EQ(module->ModulLeistung, 0.0);
}

TEST(MPVModulObjRegistry, RoundTripUsesTheExactValueNames)
{
    MObjTypePVModul type;
    auto* module = static_cast<MPVModulObj*>(type.CreateObject(1014));
    module->ObjName = QStringLiteral("Sonnenmodul 250");
    module->XSize = 1.65;
    module->YSize = 0.99;
    module->ZSize = 0.04;
    module->ModulTyp = 3;
    module->ModulLeistung = 250.5;
    {
        MKremontaRegistry store;
        // Saving runs in its own scope and the reads come from a second store instance, so the
        // values are checked as stored.
        module->SaveToRegistry(store, Section);
    }
    {
        MKremontaRegistry store;
        // Each read uses -1 as default, so a wrong value name would show as -1 instead of the
        // stored value; the size names are lower case.
        EXPECT_EQ(store.ReadInteger(Section, QStringLiteral("ObjID"), -1), 1014);
        EXPECT_EQ(store.ReadString(Section, QStringLiteral("ObjName"), QString()), "Sonnenmodul 250");
        EXPECT_EQ(store.ReadFloat(Section, QStringLiteral("xsize"), -1), 1.65);
        EXPECT_EQ(store.ReadFloat(Section, QStringLiteral("ysize"), -1), 0.99);
        EXPECT_EQ(store.ReadFloat(Section, QStringLiteral("zsize"), -1), 0.04);
        EXPECT_EQ(store.ReadInteger(Section, QStringLiteral("ModulTyp"), -1), 3);
        EXPECT_EQ(store.ReadFloat(Section, QStringLiteral("ModulLeistung"), -1), 250.5);
    }
    // The object is created as ID 1; loading replaces its ObjId with the stored 1014.
    auto* loaded = static_cast<MPVModulObj*>(type.CreateObject(1));
    MKremontaRegistry store;
    loaded->LoadFromRegistry(store, Section);
    EXPECT_EQ(loaded->ObjId, 1014);
    EXPECT_EQ(loaded->ObjName, "Sonnenmodul 250");
    EXPECT_EQ(loaded->XSize, 1.65);
    EXPECT_EQ(loaded->ModulTyp, 3);
    EXPECT_EQ(loaded->ModulLeistung, 250.5);
}

TEST(MPVModulObj, StreamsTheTwoColoursAsEightLittleEndianBytes)
{
    MObjTypePVModul type;
    auto* module = static_cast<MPVModulObj*>(type.CreateObject(1));
    module->Color1 = 0x01020304;
    module->Color2 = -2;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The record is written little-endian even though the stream is set to big-endian:
        // 0x01020304 comes out as 04 03 02 01 and -2 as fe ff ff ff, four bytes per colour.
        out.setByteOrder(QDataStream::BigEndian); // the record ignores the caller's setting
        module->WriteToStream(out);
    }
    EXPECT_EQ(bytes, QByteArray::fromHex("04030201feffffff"));

    auto* read = static_cast<MPVModulObj*>(type.CreateObject(2));
    QDataStream in(bytes);
    read->ReadFromStream(in);
    EXPECT_EQ(read->Color1, 0x01020304);
    EXPECT_EQ(read->Color2, -2);

    auto* untouched = static_cast<MPVModulObj*>(type.CreateObject(3));
    // Only six of the eight bytes are offered, so the read fails and neither colour changes, not
    // even Color1, whose four bytes were complete.
    QDataStream shortIn(bytes.left(6));
    untouched->ReadFromStream(shortIn);
    EXPECT_EQ(untouched->Color1, 255) << "an incomplete record changes nothing";
    EXPECT_EQ(untouched->Color2, 16711680);
}

TEST(MPVModulObj, SetupListColumnsReplacesTheColumns)
{
    MObjTypePVModul type;
    auto* module = type.CreateObject(1);
    QTreeWidget list;
    // Ten old header labels are set first, so the count of nine afterwards shows the old columns
    // were replaced, not extended.
    list.setHeaderLabels({QStringLiteral("alt1"), QStringLiteral("alt2"), QStringLiteral("alt3"),
                          QStringLiteral("alt4"), QStringLiteral("alt5"), QStringLiteral("alt6"),
                          QStringLiteral("alt7"), QStringLiteral("alt8"), QStringLiteral("alt9"),
                          QStringLiteral("alt10")});
    module->SetupListColumns(list);
    // Two captions end with a space, and the check compares them exactly.
    const QStringList captions = {"ID", "Name", "Typ ", "Addr ", "ModulTyp", "Leistung", "xSize", "ySize", "zSize"};
    const int widths[] = {40, 160, 40, 80, 78, 70, 60, 60, 60};
    ASSERT_EQ(list.columnCount(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(list.headerItem()->text(i), captions[i]) << i;
        EXPECT_EQ(list.columnWidth(i), widths[i]) << i;
    }
}

TEST(MPVModulObj, FillListItemFormatsEveryColumn)
{
    MObjTypePVModul type;
    auto* module = static_cast<MPVModulObj*>(type.CreateObject(1014));
    module->ObjName = QStringLiteral("Sonnenmodul");
    module->ModulTyp = 3;
    module->ModulLeistung = 250.25;
    module->XSize = 1.25;
    module->YSize = 0.5;
    module->ZSize = 0.04;
    QTreeWidgetItem item;
    // The integer in column 0 under Qt::UserRole is what column 3 shows, here " 77".
    item.setData(0, Qt::UserRole, 77);
    module->FillListItem(item);
    // Numbers get a leading space and the floats one decimal with a comma: 250.25 shows as "
    // 250,3", 1.25 as " 1,3", 0.04 as " 0,0"; column 2 shows the type number 20.
    const QStringList expected = {"1014", "Sonnenmodul", " 20", " 77", " 3", " 250,3", " 1,3", " 0,5", " 0,0"};
    ASSERT_EQ(item.columnCount(), 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(item.text(i), expected[i]) << i;

    QTreeWidgetItem plain;
    module->FillListItem(plain);
    // Without UserRole data in column 0, column 3 shows " 0".
    EXPECT_EQ(plain.text(3), " 0") << "an item without data shows 0";
}
} // namespace
