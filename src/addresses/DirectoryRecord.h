#pragma once
// One company of the trade directory as a line of comma text with 25 fields:
//   0 record number → ID, 1 not read, 2 LogoId, 3 Column3, 4 LetterAllowed, 5 Branchen,
//   6 RelatedFrameId, 7 Column7, 8/9 MapX/MapY (map pixels), 10 … 24 Name1, Name2, Name3,
//   Strasse, Plz, Ort, Tel, Fax, Mobil, EMail, Internet, EMail2, Internet2, Bemerkung1,
//   Bemerkung2.

#include "addresses/MAdresse.h"

#include <QString>

inline constexpr int DirectoryRecordFields = 25;

// The address of one record: Marked and InRadius false, Distance 0. Throws EConvertError when a
// numeric column is not a whole number or the line has fewer than 25 fields.
MAdresse ParseDirectoryRecord(const QString& line);
