/*
 * Turns one comma-text line of the directory into an MAdresse. It reads nine numeric columns by
 * fixed position and then fifteen texts, in a fixed order, from column 10 on.
 */
#include "addresses/DirectoryRecord.h"

#include "common/CommaText.h"
#include "common/EConvertError.h"
#include "common/Numbers.h"

namespace {
enum Column {
    ColumnId = 0,
    // Column 1 has no entry here and is never read.
    ColumnLogo = 2,
    ColumnThree = 3,
    ColumnLetter = 4,
    ColumnBranchen = 5,
    ColumnRelatedFrame = 6,
    ColumnSeven = 7,
    ColumnMapX = 8,
    ColumnMapY = 9,
    FirstTextColumn = 10,
};
} // namespace

MAdresse ParseDirectoryRecord(const QString& line)
{
    const QStringList fields = SplitCommaText(line);
    // The count is checked first, so every at() below stays in range; fields past the 25th are
    // ignored.
    if (fields.size() < DirectoryRecordFields)
        throw EConvertError(QStringLiteral("Der Adresseintrag hat %1 statt %2 Felder: %3")
                                .arg(fields.size()).arg(DirectoryRecordFields).arg(line));
    MAdresse address;
    address.ID = ParseInteger(fields.at(ColumnId));
    address.LogoId = ParseInteger(fields.at(ColumnLogo));
    address.Column3 = ParseInteger(fields.at(ColumnThree));
    address.LetterAllowed = ParseInteger(fields.at(ColumnLetter));
    address.Branchen = ParseInteger(fields.at(ColumnBranchen));
    address.RelatedFrameId = ParseInteger(fields.at(ColumnRelatedFrame));
    address.Column7 = ParseInteger(fields.at(ColumnSeven));
    address.MapX = ParseInteger(fields.at(ColumnMapX));
    address.MapY = ParseInteger(fields.at(ColumnMapY));
    // This order is the column order: the 15 texts from column 10 fill columns 10 to 24, and the
    // check above guarantees that the last of them exists.
    QString* const texts[] = {&address.Name1, &address.Name2, &address.Name3, &address.Strasse,
                              &address.Plz, &address.Ort, &address.Tel, &address.Fax, &address.Mobil,
                              &address.EMail, &address.Internet, &address.EMail2, &address.Internet2,
                              &address.Bemerkung1, &address.Bemerkung2};
    int column = FirstTextColumn;
    for (QString* text : texts)
        *text = fields.at(column++);
    return address;
}
