// Run: cmake -S . -B build-tools -G Ninja -DTAVRINO_TOOLS=ON && ninja -C build-tools tavrino_geogen &&
//      build-tools/tools/geogen/tavrino_geogen <project-folder> <data-folder>
// The data folder holds the raw sources: de-postal-codes.csv (GeoNames), germany-outline.geojson
// and germany-states.geojson (Natural Earth). Writes into the project folder
//   data/postal_codes.txt          the postal-code table ("PLZ","x","y","region")
//   data/solar_directory.txt       the trade directory's 45 companies
//   data/solar_directory_test.txt  its three test records
//   assets/map/deutschland.png     the map picture, in the projection of the table
// Fails with a message and exit code 1 on malformed input or a record it would write wrongly;
// nothing is written then. The output is committed; the program compiles it in.

#include "Companies.h"
#include "GeneratorError.h"
#include "MapPicture.h"
#include "PostalCodes.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

namespace {
void WriteLines(const QString& path, const QStringList& lines)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw GeneratorError(QStringLiteral("%1 lässt sich nicht schreiben: %2").arg(path, file.errorString()));
    file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    if (!file.commit())
        throw GeneratorError(QStringLiteral("%1 lässt sich nicht schreiben: %2").arg(path, file.errorString()));
}

void WritePicture(const QString& path, const QImage& picture)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG") || !file.commit())
        throw GeneratorError(QStringLiteral("%1 lässt sich nicht schreiben").arg(path));
}

void Generate(const QDir& project, const QDir& data, QTextStream& out)
{
    const QList<GeoState> states = ReadGeoStates(data.filePath(QStringLiteral("germany-states.geojson")));
    const QList<GeoPolygon> outline = ReadGeoPolygons(data.filePath(QStringLiteral("germany-outline.geojson")));
    QList<GeoPoint> country;
    for (const GeoPolygon& polygon : outline)
        country.append(polygon.first());
    const MapProjection projection(country);
    const QMap<int, PostalCode> codes = ReadPostalCodes(data.filePath(QStringLiteral("de-postal-codes.csv")), states);

    QStringList postalRecords;
    for (const PostalCode& code : codes)
        postalRecords.append(PostalRecord(code, projection));
    const QStringList directory = DirectoryRecords(codes, projection);
    const QStringList tests = TestDirectoryRecords(codes, projection);
    QList<GeoPoint> places;
    for (const PostalCode& code : codes)
        places.append(code.Position);
    const QImage map = DrawGermanyMap(projection, outline, states, places);

    if (!project.mkpath(QStringLiteral("data")) || !project.mkpath(QStringLiteral("assets/map")))
        throw GeneratorError(QStringLiteral("Ordner in %1 lassen sich nicht anlegen").arg(project.path()));
    WriteLines(project.filePath(QStringLiteral("data/postal_codes.txt")), postalRecords);
    WriteLines(project.filePath(QStringLiteral("data/solar_directory.txt")), directory);
    WriteLines(project.filePath(QStringLiteral("data/solar_directory_test.txt")), tests);
    WritePicture(project.filePath(QStringLiteral("assets/map/deutschland.png")), map);
    out << "Bildursprung des Kartenmittelpunkts: " << projection.Origin().x() << ", " << projection.Origin().y() << "\n"
        << postalRecords.size() << " Postleitzahlen, " << directory.size() << " Firmen, " << tests.size()
        << " Testdatensätze geschrieben\n";
}
} // namespace

int main(int argc, char** argv)
{
    // Painted text needs a font database, hence a GUI application (offscreen).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3) {
        err << "Aufruf: tavrino_geogen <Projektordner> <Datenordner>\n";
        return 2;
    }
    try {
        Generate(QDir(arguments.at(1)), QDir(arguments.at(2)), out);
    } catch (const GeneratorError& error) {
        err << "tavrino_geogen: " << QString::fromUtf8(error.what()) << "\n";
        return 1;
    }
    return 0;
}
