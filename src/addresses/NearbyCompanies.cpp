/*
 * Decides nearness by map pixels, not kilometres: each entry's postal code text is parsed, placed
 * on the map through the caller's position function and compared with the own code's position by
 * squared distance.
 */
#include "addresses/NearbyCompanies.h"

namespace Nearby {

bool IsNear(QPoint own, QPoint company)
{
    const int dx = own.x() - company.x();
    const int dy = own.y() - company.y();
    return dx * dx + dy * dy <= MaxSquaredDistance;
}

std::optional<int> PostalCodeNumber(const QString& text)
{
    bool ok = false;
    // Surrounding spaces are trimmed and base 10 is used, so " 01234 " gives 1234.
    const int number = text.trimmed().toInt(&ok);
    if (!ok || number < LowestPostalCode || number > HighestPostalCode)
        return std::nullopt;
    return number;
}

QList<const MAdresse*> CompaniesNear(int ownPostalCode, const QList<MAdresse*>& entries, const MapPosition& positionOf)
{
    QList<const MAdresse*> near;
    const QPoint own = positionOf(ownPostalCode);
    for (const MAdresse* entry : entries) {
        const std::optional<int> code = PostalCodeNumber(entry->Plz);
        if (code && IsNear(own, positionOf(*code)))
            near.append(entry);
    }
    return near;
}

} // namespace Nearby
