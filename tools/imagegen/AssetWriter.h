#pragma once
// Writes every generated file below the assets folder (library, banners, icons, wall textures,
// roof tiles, module pictures, shape sketches) and checks that each picture the library table
// names was written.

#include <QDir>
#include <QImage>
#include <QString>
#include <QStringList>

class AssetWriter {
public:
    // `dataFolder` holds the raw geographic data (the outline of Germany for the irradiation slide).
    AssetWriter(const QString& assetsFolder, const QString& dataFolder);

    // False when any file could not be written; Problems() then says which.
    bool WriteAll();
    const QStringList& Problems() const { return m_problems; }

private:
    void WriteLibrary();
    void WriteBanners();
    void WriteIcons();
    void WriteWallTextures();
    void WriteRoofPlanPictures();
    // The shape sketches of the area property frame.
    void WriteSketches();
    // The slides of the self-consumption presentation and its orientation icons.
    void WriteSlides();
    void CheckLibraryTable();

    void SaveSvg(const QString& relativePath, const QString& svg);
    void SaveImage(const QString& relativePath, const QImage& image);
    QString PathOf(const QString& relativePath) const;

    QDir m_root;
    QDir m_data;
    QStringList m_problems;
};
