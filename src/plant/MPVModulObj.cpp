#include "plant/MPVModulObj.h"

#include "common/Format.h"
#include "common/MKremontaRegistry.h"
#include "platform/MCanvas.h"

#include <QDataStream>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <exception>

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

void MPVModulObj::LoadFromRegistry(MKremontaRegistry& store, const QString& section)
{
    try {
        ObjId = store.ReadInteger(section, QStringLiteral("ObjID"), 0);
        ObjName = store.ReadString(section, QStringLiteral("ObjName"), QStringLiteral("OrbelkObjekt"));
        XSize = store.ReadFloat(section, QStringLiteral("xsize"), 0.0);
        YSize = store.ReadFloat(section, QStringLiteral("ysize"), 0.0);
        ZSize = store.ReadFloat(section, QStringLiteral("zsize"), 0.0);
        ModulTyp = store.ReadInteger(section, QStringLiteral("ModulTyp"), 0);
        ModulLeistung = store.ReadFloat(section, QStringLiteral("ModulLeistung"), 0.0);
    } catch (const std::exception&) {
        // A failing store ends the load; what was read so far stays.
    }
}

void MPVModulObj::SaveToRegistry(MKremontaRegistry& store, const QString& section)
{
    try {
        store.WriteInteger(section, QStringLiteral("ObjID"), ObjId);
        store.WriteString(section, QStringLiteral("ObjName"), ObjName);
        store.WriteFloat(section, QStringLiteral("xsize"), XSize);
        store.WriteFloat(section, QStringLiteral("ysize"), YSize);
        store.WriteFloat(section, QStringLiteral("zsize"), ZSize);
        store.WriteInteger(section, QStringLiteral("ModulTyp"), ModulTyp);
        store.WriteFloat(section, QStringLiteral("ModulLeistung"), ModulLeistung);
    } catch (const std::exception&) {
        // A failing store ends the save; what was written so far stays.
    }
}

void MPVModulObj::ReadFromStream(QDataStream& stream)
{
    PrepareStream(stream);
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
    const int ownData = item.data(0, Qt::UserRole).toInt();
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
