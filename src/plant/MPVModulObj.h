#pragma once
// A catalogue entry of the PV module type: name, size, module type code and rated power.

#include "graphics/MObjType.h"

class MPVModulObj : public MBaseObj {
public:
    // Appends itself to objType's objects with the defaults of a fresh module type: 30 x 25 x 5,
    // 100 Wp, red and blue, pen width 1, solid, no name.
    MPVModulObj(MObjType* objType, int objId);

    // Same type and ID with the defaults; nothing else is copied.
    MBaseObj* Clone() const override;
    // "ObjID", "ObjName", "xsize", "ysize", "zsize", "ModulTyp", "ModulLeistung"; a failing
    // write ends the save silently.
    void LoadFromRegistry(MKremontaRegistry& store, const QString& section) override;
    void SaveToRegistry(MKremontaRegistry& store, const QString& section) override;
    // The two colours as 32-bit little-endian integers, first colour first. An incomplete record
    // changes nothing.
    void ReadFromStream(QDataStream& stream) override;
    void WriteToStream(QDataStream& stream) const override;
    // Columns ID, Name, Typ, Addr, ModulTyp, Leistung and the three sizes.
    void SetupListColumns(QTreeWidget& listView) const override;
    // The item's texts for those columns; "Addr " shows the item's own Qt::UserRole value.
    void FillListItem(QTreeWidgetItem& item) const override;

    int ModulTyp = 0;
    double ModulLeistung = 100.0; // Wp
};
