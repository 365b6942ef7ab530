#pragma once
// The object catalogue: a manager of object types, each type holding its catalogue objects.
// A representation refers to one catalogue object by (type number, object ID); the PV module
// type derives from MObjType and MBaseObj.
//
// Ownership: the manager owns its types, a type owns its objects (MBaseObj's constructor
// appends the object to its type's list, the type frees them when it is destroyed); the list
// MObjStructur itself never frees anything.

#include <QString>
#include <memory>
#include <vector>

class MBaseObj;
class MKremontaRegistry;
class QDataStream;
class QTreeWidget;
class QTreeWidgetItem;

// A plain, non-owning list of catalogue objects.
class MObjStructur {
public:
    MObjStructur() = default;
    MObjStructur(const MObjStructur&) = delete;
    MObjStructur& operator=(const MObjStructur&) = delete;

    int Count() const { return static_cast<int>(Items.size()); }
    // nullptr for an index outside 0 .. Count() - 1.
    MBaseObj* GetObject(int index) const;
    void Add(MBaseObj* object) { Items.push_back(object); }
    // Takes the first occurrence out of the list; nothing when it is not there.
    void Remove(MBaseObj* object);

    std::vector<MBaseObj*>::const_iterator begin() const { return Items.begin(); }
    std::vector<MBaseObj*>::const_iterator end() const { return Items.end(); }

private:
    friend class MObjType;
    std::vector<MBaseObj*> Items;
};

class MObjType {
public:
    MObjType(int typeNum, const QString& typeName);
    // Frees every object of the type.
    virtual ~MObjType();
    MObjType(const MObjType&) = delete;
    MObjType& operator=(const MObjType&) = delete;

    // The base only raises MaxId to objId and returns nullptr; a subclass calls it and then
    // creates and returns its own kind of object (which the type owns).
    virtual MBaseObj* CreateObject(int objId);
    // The first object with that ID, or nullptr.
    MBaseObj* FindObject(int objId) const;

    int MaxId = 0;          // the largest object ID registered so far
    int TypeNum = 0;
    QString TypeName;
    QString RegistryKey;    // settings section of the type's objects; set by subclasses
    MObjStructur Objects;
};

class MBaseObj {
public:
    // Appends the object to objType's Objects (when objType is not null); the type owns it.
    MBaseObj(MObjType* objType, int objId);
    // Takes the object out of its type's list, so freeing one object directly is safe too.
    virtual ~MBaseObj();
    MBaseObj(const MBaseObj&) = delete;
    MBaseObj& operator=(const MBaseObj&) = delete;

    // A new object of the same kind with the same type and ID (owned by the type).
    virtual MBaseObj* Clone() const = 0;
    virtual void LoadFromRegistry(MKremontaRegistry& store, const QString& section) = 0;
    virtual void SaveToRegistry(MKremontaRegistry& store, const QString& section) = 0;
    virtual void ReadFromStream(QDataStream& stream) = 0;
    virtual void WriteToStream(QDataStream& stream) const = 0;
    // Replaces the columns of the list view with those FillListItem fills.
    virtual void SetupListColumns(QTreeWidget& listView) const = 0;
    virtual void FillListItem(QTreeWidgetItem& item) const = 0;

    // TypeNum of the type, 0 without a type.
    int GetTypeNum() const;

    MObjType* ObjType = nullptr;
    int ObjId = 0;
    QString ObjName;
    double XSize = 0.0;
    double YSize = 0.0;
    double ZSize = 0.0;
    int Color1 = 0;
    int Color2 = 0;
    int PenWidth = 0;
    unsigned char PenStyle = 0;
};

class MObjTypeManager {
public:
    MObjTypeManager() = default;
    ~MObjTypeManager() { FreeAll(); }
    MObjTypeManager(const MObjTypeManager&) = delete;
    MObjTypeManager& operator=(const MObjTypeManager&) = delete;

    // Takes ownership and returns the added type.
    MObjType* AddType(std::unique_ptr<MObjType> type);
    int Count() const { return static_cast<int>(Types.size()); }
    // nullptr for an index outside 0 .. Count() - 1.
    MObjType* GetType(int index) const;
    // The first type with that number in list order, or nullptr.
    MObjType* FindType(int typeNum) const;
    // FindType, then that type's FindObject; nullptr when either finds nothing.
    MBaseObj* FindObject(int typeNum, int objId) const;
    // Frees every type (and with it its objects), then empties the list.
    void FreeAll();

private:
    std::vector<std::unique_ptr<MObjType>> Types;
};
