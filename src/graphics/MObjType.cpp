/*
 * Lookups are linear scans that return the first match or nullptr. Objects add themselves to their
 * type's list in their own constructor and remove themselves in their own destructor. A type
 * deletes the objects still listed when it is destroyed.
 */
#include "graphics/MObjType.h"

#include <algorithm>

MBaseObj* MObjStructur::GetObject(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return Items[static_cast<std::size_t>(index)];
}

void MObjStructur::Remove(MBaseObj* object)
{
    const auto it = std::find(Items.begin(), Items.end(), object);
    if (it != Items.end())
        Items.erase(it);
}

MObjType::MObjType(int typeNum, const QString& typeName)
    : TypeNum(typeNum)
    , TypeName(typeName)
{
}

MObjType::~MObjType()
{
    // Taken out first, so that the objects' destructors find nothing left to remove.
    const std::vector<MBaseObj*> objects = std::move(Objects.Items);
    Objects.Items.clear();
    for (MBaseObj* object : objects)
        delete object;
}

MBaseObj* MObjType::CreateObject(int objId)
{
    // This only tracks the largest ID seen: with MaxId at 3, an objId of 5 raises it to 5, and an
    // objId of 2 leaves it unchanged.
    if (objId > MaxId)
        MaxId = objId;
    return nullptr;
}

MBaseObj* MObjType::FindObject(int objId) const
{
    for (MBaseObj* object : Objects)
        if (object->ObjId == objId)
            return object;
    return nullptr;
}

MBaseObj::MBaseObj(MObjType* objType, int objId)
    : ObjType(objType)
    , ObjId(objId)
{
    if (ObjType)
        ObjType->Objects.Add(this);
}

MBaseObj::~MBaseObj()
{
    if (ObjType)
        ObjType->Objects.Remove(this);
}

int MBaseObj::GetTypeNum() const
{
    return ObjType ? ObjType->TypeNum : 0;
}

MObjType* MObjTypeManager::AddType(std::unique_ptr<MObjType> type)
{
    if (!type)
        return nullptr;
    Types.push_back(std::move(type));
    return Types.back().get();
}

MObjType* MObjTypeManager::GetType(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return Types[static_cast<std::size_t>(index)].get();
}

MObjType* MObjTypeManager::FindType(int typeNum) const
{
    for (const auto& type : Types)
        if (type->TypeNum == typeNum)
            return type.get();
    return nullptr;
}

MBaseObj* MObjTypeManager::FindObject(int typeNum, int objId) const
{
    const MObjType* type = FindType(typeNum);
    return type ? type->FindObject(objId) : nullptr;
}

void MObjTypeManager::FreeAll()
{
    Types.clear();
}
