/*
 * Registers the PV module kind under "Objects\20" in the store and makes its catalogue objects as
 * MPVModulObj.
 */
#include "plant/MObjTypePVModul.h"

#include "plant/MPVModulObj.h"

MObjTypePVModul::MObjTypePVModul()
    : MObjType(PVModulTypeNum, QStringLiteral("PV Module"))
{
    RegistryKey = QStringLiteral("Objects\\") + QString::number(TypeNum);
}

MBaseObj* MObjTypePVModul::CreateObject(int objId)
{
    MObjType::CreateObject(objId);
    return new MPVModulObj(this, objId);
}
