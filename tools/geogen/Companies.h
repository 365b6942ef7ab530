#pragma once
// The trade directory that ships with the program: 45 invented renewable-energy companies in
// towns all over Germany, and three test records beside it. Names, streets, telephone numbers
// and addresses are fictional; every mail and web address lies on the reserved .example domain.
// Companies with a logo in the image library take their name and web address from that list.

#include "PostalCodes.h"

#include <QMap>
#include <QStringList>

// The directory records (25 fields of comma text and a closing comma), record numbers 1 … 45.
// The map position of each record is the table pixel of its postal code. Throws GeneratorError
// when an entry is malformed: an unknown postal code, a town that the code does not name, a
// logo number without a logo, a non-.example address, or a state without any company.
QStringList DirectoryRecords(const QMap<int, PostalCode>& codes, const MapProjection& projection);
// The three test records in the same layout.
QStringList TestDirectoryRecords(const QMap<int, PostalCode>& codes, const MapProjection& projection);
