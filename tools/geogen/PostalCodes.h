#pragma once
// The postal codes of the GeoNames table (zipcode,place,state,community,latitude,longitude):
// one position per code, the average of its place rows, with its state number. Codes whose
// rows all name a company or an authority (large customers with a code of their own) are left
// out, and so are those rows in codes that also name a place: their coordinates are the
// company's seat, which can lie anywhere in the country.

#include "GeoShapes.h"

#include <QMap>
#include <QString>
#include <QStringList>

struct PostalCode {
    int Code = 0;       // 1 … 99999
    GeoPoint Position;  // average of the place rows
    int Region = 0;     // 1 … 16
    QStringList Places; // the place names of the code
};

// Whether a place column names a company or an authority rather than a town.
bool NamesAnOrganisation(const QString& place);

// The codes of the table by code. An empty state column is taken from the state borders.
// Throws GeneratorError on a row that is not six fields, a code that is not five digits,
// coordinates that are not numbers or lie outside Germany's rough box, or an unknown state.
QMap<int, PostalCode> ReadPostalCodes(const QString& csvPath, const QList<GeoState>& states);

// The record "PLZ","x","y","region" of `code`, x and y the picture pixel plus the record offsets.
// Throws GeneratorError when the pixel lies outside the picture.
QString PostalRecord(const PostalCode& code, const MapProjection& projection);
// The picture pixel of a code's position.
QPoint PicturePixel(const PostalCode& code, const MapProjection& projection);
