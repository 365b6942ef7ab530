#include "resources/TavrinoResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void RegisterResources()
{
    Q_INIT_RESOURCE(resources);
}

void InitTavrinoResources()
{
    static const bool registered = (RegisterResources(), true);
    (void)registered;
}
