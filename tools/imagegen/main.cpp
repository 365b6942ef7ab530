// Run: cmake -S . -B build-tools -G Ninja -DTAVRINO_TOOLS=ON && ninja -C build-tools tavrino_imagegen &&
//      build-tools/tools/imagegen/tavrino_imagegen assets [data-folder]
// The data folder holds the raw outline of Germany (germany-outline.geojson, germany-states.geojson)
// for the irradiation slide; by default the shared data folder beside the project (../shared/data).
// Writes every picture of the image library, the start page banners, the icons, the wall
// textures and the roof planner's tiles and modules below the given assets folder. The output
// is committed; the program never draws these pictures itself.

#include "AssetWriter.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    // Text outlines and painted text need a font database, hence a GUI application (offscreen).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2 && arguments.size() != 3) {
        err << "Aufruf: tavrino_imagegen <assets-Ordner> [Daten-Ordner]\n";
        return 2;
    }
    const QString assets = arguments.at(1);
    const QString data = arguments.size() == 3 ? arguments.at(2) : assets + QStringLiteral("/../../shared/data");
    AssetWriter writer(assets, data);
    const bool written = writer.WriteAll();
    for (const QString& problem : writer.Problems())
        err << problem << '\n';
    return written ? 0 : 1;
}
