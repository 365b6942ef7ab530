#include "app/ProgramLocale.h"

QLocale ProgramLocale(const QLocale& systemLocale)
{
    if (systemLocale.language() == QLocale::German)
        return systemLocale;
    return QLocale(QLocale::German, QLocale::Germany);
}
