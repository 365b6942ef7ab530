/*
 * Reads the postal-code CSV into one PostalCode per five-digit code and formats each code as a
 * quoted record line. ReadPostalCodes checks the header, splits each line with CsvFields, checks
 * the code, coordinates and state, and groups the rows by code. Rows whose place names a company
 * or authority are left out of their group, so a code made only of such rows disappears. Each
 * remaining code gets the mean position of its rows and the majority state, or else the state
 * polygon around that mean. PostalRecord then projects the position to a picture pixel, rejects
 * pixels off the image and codes without a state, and formats the record with the table's offsets.
 */
#include "PostalCodes.h"

#include "GeneratorError.h"
#include "Regions.h"

#include "addresses/MapGeometry.h"
#include "addresses/PostalCodeTable.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace {
// The column order must match the header that ReadPostalCodes checks; ColumnCount is the expected
// number of fields.
enum Column { ColumnCode, ColumnPlace, ColumnState, ColumnCommunity, ColumnLatitude, ColumnLongitude, ColumnCount };

// Legal forms, written as companies write them (case matters: "AG" is a form, "Ag" is not).
const QRegularExpression LegalForm(QStringLiteral(R"(\b(GmbH|gGmbH|AG|KG|KGaA|OHG|eG|SE|mbH|Co)\b|e\.\s?V\.|e\.\s?K\.)"));
// Words of companies and authorities that no German town name contains. Courts are listed by
// kind because "Freigericht" and "Linsengericht" are towns; "Amt" alone is not a word here
// because of "Amt Neuhaus".
const QRegularExpression OrganisationWord(
    QStringLiteral("bank|versicherung|verlag|finanzamt|verwaltung|landratsamt|agentur für arbeit|universität|"
                   "hochschule|klinik|krankenhaus|deutsche post|telekom|berufsgenossenschaft|krankenkasse|"
                   "unfallkasse|sparkasse|gesellschaft|verband|ministerium|institut|rundfunk|druckerei|versand|"
                   "service|holding|auswärtiges amt|\\bbundes|landesamt|landeskasse|polizei|behörde|zentrale|"
                   "bibliothek|justiz|(amts|land|verwaltungs|arbeits|sozial|finanz|ober|kammer|verfassungs)gericht"),
    QRegularExpression::CaseInsensitiveOption);

// Germany with a margin; a row outside has its columns mixed up.
constexpr double MinLatitude = 47.0, MaxLatitude = 55.2, MinLongitude = 5.5, MaxLongitude = 15.2;

// The fields of one CSV line: commas separate, double quotes enclose fields with commas.
QStringList CsvFields(const QString& line)
{
    // A doubled quote inside quotes becomes one quote character, and a quote outside quotes starts
    // quoting even in the middle of a field; the enclosing quotes are dropped. For a,"b,c",""""
    // the fields are a, then b,c, then a single ". A trailing comma adds an empty last field.
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields.append(field);
            field.clear();
        } else {
            field += c;
        }
    }
    fields.append(field);
    return fields;
}

// Rejects text that does not parse and values outside [low, high], naming the file line in the
// message.
double Coordinate(const QString& text, double low, double high, const QString& where)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || value < low || value > high)
        throw GeneratorError(QStringLiteral("%1: Koordinate '%2' ungültig").arg(where, text));
    return value;
}

// Three parallel lists, one entry per kept row of a code.
struct CodeRows {
    QList<GeoPoint> Places;
    QList<int> Regions; // of the place rows, 0 where the state column is empty
    QStringList Names;
};

// The most frequent non-zero region of the rows, the first at a tie; 0 when all are 0.
int MajorityRegion(const QList<int>& regions)
{
    // Each region is counted over the whole list. Because only a strictly greater count replaces
    // the best, the earlier region wins a tie: for {3, 5, 5, 3, 0}, region 3 reaches a count of 2
    // first, region 5 only equals it, and the result is 3.
    int best = 0;
    qsizetype bestCount = 0;
    for (int region : regions)
        if (region > 0 && regions.count(region) > bestCount) {
            best = region;
            bestCount = regions.count(region);
        }
    return best;
}
} // namespace

bool NamesAnOrganisation(const QString& place)
{
    return LegalForm.match(place).hasMatch() || OrganisationWord.match(place).hasMatch();
}

QMap<int, PostalCode> ReadPostalCodes(const QString& csvPath, const QList<GeoState>& states)
{
    QFile file(csvPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw GeneratorError(QStringLiteral("%1 lässt sich nicht lesen: %2").arg(csvPath, file.errorString()));
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    // The header is compared field by field, so a renamed or reordered column stops the run before
    // any row is read.
    const QString header = in.readLine();
    if (CsvFields(header) != QStringList{"zipcode", "place", "state", "community", "latitude", "longitude"})
        throw GeneratorError(QStringLiteral("%1: unerwartete Kopfzeile '%2'").arg(csvPath, header));

    static const QRegularExpression fiveDigits(QStringLiteral("^\\d{5}$"));
    QMap<int, CodeRows> rows;
    for (int lineNumber = 2; !in.atEnd(); ++lineNumber) {
        const QString line = in.readLine();
        if (line.trimmed().isEmpty())
            continue;
        const QString where = QStringLiteral("%1:%2").arg(csvPath).arg(lineNumber);
        const QStringList fields = CsvFields(line);
        if (fields.size() != ColumnCount)
            throw GeneratorError(QStringLiteral("%1: %2 statt %3 Felder").arg(where).arg(fields.size()).arg(ColumnCount));
        const QString codeText = fields.at(ColumnCode);
        const int code = codeText.toInt();
        // The pattern allows exactly five digits, and code < 1 rejects 00000.
        if (!fiveDigits.match(codeText).hasMatch() || code < 1)
            throw GeneratorError(QStringLiteral("%1: Postleitzahl '%2' ungültig").arg(where, codeText));
        // GeoPoint takes longitude first, so the longitude column is read first here.
        const GeoPoint position{Coordinate(fields.at(ColumnLongitude), MinLongitude, MaxLongitude, where),
                                Coordinate(fields.at(ColumnLatitude), MinLatitude, MaxLatitude, where)};
        const int region = RegionOfStateName(fields.at(ColumnState));
        // A negative result means an unknown state name; an empty state column gives 0, is kept,
        // and is settled after all rows are read.
        if (region < 0)
            throw GeneratorError(QStringLiteral("%1: unbekanntes Land '%2'").arg(where, fields.at(ColumnState)));
        // The entry is created even when the row is dropped just below, so a code whose rows all
        // name organisations ends up with no places and is skipped later.
        CodeRows& entry = rows[code];
        if (NamesAnOrganisation(fields.at(ColumnPlace)))
            continue;
        entry.Places.append(position);
        entry.Regions.append(region);
        entry.Names.append(fields.at(ColumnPlace));
    }

    QMap<int, PostalCode> codes;
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        const CodeRows& entry = it.value();
        if (entry.Places.isEmpty())
            continue; // a large customer's code
        PostalCode code;
        code.Code = it.key();
        double longitude = 0, latitude = 0;
        for (const GeoPoint& place : entry.Places) {
            longitude += place.Longitude;
            latitude += place.Latitude;
        }
        // This is the plain mean of longitudes and latitudes: rows at (9.0, 50.0) and (9.2, 50.4)
        // give (9.1, 50.2).
        code.Position = {longitude / double(entry.Places.size()), latitude / double(entry.Places.size())};
        code.Region = MajorityRegion(entry.Regions);
        if (code.Region == 0)
            code.Region = RegionAt(states, code.Position);
        code.Places = entry.Names;
        codes.insert(code.Code, code);
    }
    return codes;
}

QPoint PicturePixel(const PostalCode& code, const MapProjection& projection)
{
    // toPoint rounds each coordinate to the nearest integer pixel.
    return projection.ToPicture(code.Position).toPoint();
}

QString PostalRecord(const PostalCode& code, const MapProjection& projection)
{
    const QPoint pixel = PicturePixel(code, projection);
    // A pixel outside the picture stops the run instead of writing a record that points off the
    // map.
    if (pixel.x() < 0 || pixel.x() >= MapPictureWidth || pixel.y() < 0 || pixel.y() >= MapPictureHeight)
        throw GeneratorError(QStringLiteral("Postleitzahl %1 liegt außerhalb des Bildes (%2, %3)")
                                 .arg(code.Code, 5, 10, QLatin1Char('0')).arg(pixel.x()).arg(pixel.y()));
    if (code.Region < 1 || code.Region > RegionCount)
        throw GeneratorError(QStringLiteral("Postleitzahl %1 hat kein Land").arg(code.Code, 5, 10, QLatin1Char('0')));
    // The code is padded with zeros to five digits, so 1067 becomes "01067", and the table's
    // offsets are added to the picture pixel.
    return QStringLiteral("\"%1\",\"%2\",\"%3\",\"%4\"")
        .arg(code.Code, 5, 10, QLatin1Char('0'))
        .arg(pixel.x() + PostalCodeTable::RecordOffsetX)
        .arg(pixel.y() + PostalCodeTable::RecordOffsetY)
        .arg(code.Region);
}
