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
    explicit AssetWriter(const QString& assetsFolder);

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
    void CheckLibraryTable();

    void SaveSvg(const QString& relativePath, const QString& svg);
    void SaveImage(const QString& relativePath, const QImage& image);
    QString PathOf(const QString& relativePath) const;

    QDir m_root;
    QStringList m_problems;
};
