/*
 * Holds a PV module type of the catalogue: its fields go to the settings store through one key
 * table, its two colours go to a binary stream, and it fills a tree widget's header and rows.
 * SetupListColumns and FillListItem both follow the order of ListColumns, so the nine captions and
 * the nine texts line up by position.
 */
#include "plant/MPVModulObj.h"

#include "common/Format.h"
#include "common/StoredValues.h"
#include "platform/MCanvas.h"

#include <QDataStream>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <array>


namespace {
struct ListColumn {
    const char* Caption;
    int Width;
};

// The trailing blanks belong to the captions.
constexpr ListColumn ListColumns[] = {
    {"ID", 40},       {"Name", 160},     {"Typ ", 40},   {"Addr ", 80},   {"ModulTyp", 78},
    {"Leistung", 70}, {"xSize", 60},     {"ySize", 60},  {"zSize", 60},
};

// Both stream directions set little-endian order before touching any data, so a record reads back
// the same on any host.
void PrepareStream(QDataStream& stream)
{
    stream.setByteOrder(QDataStream::LittleEndian);
}
} // namespace

MPVModulObj::MPVModulObj(MObjType* objType, int objId)
    : MBaseObj(objType, objId)
{
    XSize = 30.0;
    YSize = 25.0;
    ZSize = 5.0;
    Color1 = 255;
    Color2 = 16711680;
    PenWidth = 1;
    PenStyle = static_cast<unsigned char>(MPenStyle::Solid);
}

MBaseObj* MPVModulObj::Clone() const
{
    return new MPVModulObj(ObjType, ObjId);
}

namespace {
// Keys missing from the store give these defaults, which differ from the constructor's: zero sizes
// and zero power.
constexpr std::array<Stored::Value<MPVModulObj>, 7> StoredKeys = {{
    {"ObjID", &MPVModulObj::ObjId, 0},
    {"ObjName", &MPVModulObj::ObjName, "OrbelkObjekt"},
    {"xsize", &MPVModulObj::XSize, 0.0},
    {"ysize", &MPVModulObj::YSize, 0.0},
    {"zsize", &MPVModulObj::ZSize, 0.0},
    {"ModulTyp", &MPVModulObj::ModulTyp, 0},
    {"ModulLeistung", &MPVModulObj::ModulLeistung, 0.0},
}};
} // namespace

void MPVModulObj::LoadFromRegistry(MKremontaRegistry& store, const QString& section)
{
    Stored::LoadValues(store, section, *this, StoredKeys);
}

void MPVModulObj::SaveToRegistry(MKremontaRegistry& store, const QString& section)
{
    Stored::SaveValues(store, section, *this, StoredKeys);
}

void MPVModulObj::ReadFromStream(QDataStream& stream)
{
    PrepareStream(stream);
    // Read into locals first, so a failed read never leaves one colour new and the other old.
    qint32 color1 = 0;
    qint32 color2 = 0;
    stream >> color1 >> color2;
    if (stream.status() != QDataStream::Ok)
        return;
    Color1 = color1;
    Color2 = color2;
}

void MPVModulObj::WriteToStream(QDataStream& stream) const
{
    PrepareStream(stream);
    stream << qint32(Color1) << qint32(Color2);
}

void MPVModulObj::SetupListColumns(QTreeWidget& listView) const
{
    // Clearing the columns first drops any earlier layout; setHeaderLabels then creates one column
    // per caption.
    listView.setColumnCount(0);
    QStringList captions;
    for (const ListColumn& column : ListColumns)
        captions.append(QString::fromLatin1(column.Caption));
    listView.setHeaderLabels(captions);
    int index = 0;
    for (const ListColumn& column : ListColumns)
        listView.setColumnWidth(index++, column.Width);
}

void MPVModulObj::FillListItem(QTreeWidgetItem& item) const
{
    // The item's own integer under Qt::UserRole; toInt gives 0 when the item holds none or a
    // non-number.
    const int ownData = item.data(0, Qt::UserRole).toInt();
    // Every text after the first two starts with a blank, as the list shows them.
    const QString texts[] = {
        Format(QStringLiteral("%d"), {ObjId}),
        Format(QStringLiteral("%s"), {ObjName}),
        Format(QStringLiteral(" %d"), {GetTypeNum()}),
        Format(QStringLiteral(" %d"), {ownData}),
        Format(QStringLiteral(" %d"), {ModulTyp}),
        Format(QStringLiteral(" %2.1f"), {ModulLeistung}),
        Format(QStringLiteral(" %2.1f"), {XSize}),
        Format(QStringLiteral(" %2.1f"), {YSize}),
        Format(QStringLiteral(" %2.1f"), {ZSize}),
    };
    int column = 0;
    for (const QString& text : texts)
        item.setText(column++, text);
}
