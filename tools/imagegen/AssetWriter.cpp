/*
 * Produces every generated asset by calling one writer per group in turn; each writer composes its
 * content and hands it to SaveSvg or SaveImage. Failures never stop the run: each is appended to
 * m_problems and the next file is tried, so one call of WriteAll reports all missing or unwritable
 * files together. CheckLibraryTable runs last because it looks on disk for each file the library
 * table names.
 */
#include "AssetWriter.h"

#include "LibraryRasters.h"
#include "Banners.h"
#include "Icons.h"
#include "Logos.h"
#include "ModulePictures.h"
#include "Raster.h"
#include "RoofTiles.h"
#include "ShapeSketches.h"
#include "Slides.h"
#include "WallTextures.h"
#include "paper/WallStructureTable.h"
#include "resources/ImageLibraryTable.h"
#include "roofplan/PVModuleTypes.h"
#include "roofplan/RoofCoverings.h"
#include "resources/SolarCompanies.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {
// Resource paths ":/library/x.svg" live in assets/library/x.svg.
QString AssetPathOfResource(const char* resource) { return QString::fromLatin1(resource).mid(2); }

constexpr int BannerWidth = 400;
constexpr int BannerHeight = 40;
} // namespace

AssetWriter::AssetWriter(const QString& assetsFolder, const QString& dataFolder)
    : m_root(assetsFolder), m_data(dataFolder)
{
}

bool AssetWriter::WriteAll()
{
    // A folder that cannot be created is recorded and the run goes on; the writes into it then
    // fail and add their own entries. Creating icons/toolbar also creates icons, where the program
    // icon goes.
    for (const char* folder : {"library", "banners", "icons/toolbar", "walls", "roofplan", "sketches", "slides"})
        if (!m_root.mkpath(QString::fromLatin1(folder)))
            m_problems << QStringLiteral("Ordner nicht angelegt: %1").arg(PathOf(QString::fromLatin1(folder)));
    WriteLibrary();
    WriteBanners();
    WriteIcons();
    WriteWallTextures();
    WriteRoofPlanPictures();
    WriteSketches();
    WriteSlides();
    CheckLibraryTable();
    // True only when no step, including the final check, recorded a problem.
    return m_problems.isEmpty();
}

void AssetWriter::WriteLibrary()
{
    QSet<QString> written;
    for (const ImageLibraryEntryInfo& entry : ImageLibraryEntries()) {
        const QString path = AssetPathOfResource(entry.Resource);
        // Deduplication is by asset path, so two entries with different tags but the same resource
        // are written only from the first entry's tag.
        if (written.contains(path))
            continue; // a picture listed twice is written once
        written.insert(path);
        // Tags from SolarCompanyLogoTagBase upward carry a company index, tag minus base. An index
        // FindSolarCompany does not know yields an empty document, which SaveSvg reports.
        if (entry.Tag >= SolarCompanyLogoTagBase) {
            const SolarCompany* company = FindSolarCompany(entry.Tag - SolarCompanyLogoTagBase);
            SaveSvg(path, company ? CompanyLogoSvg(*company) : QString());
        } else if (path.endsWith(QLatin1String(".svg"))) {
            // An empty brand logo falls back to the house symbol; if that is empty too, the tag
            // has no design and SaveSvg records it.
            const QString brand = BrandLogoSvg(entry.Tag);
            SaveSvg(path, brand.isEmpty() ? HouseSymbolSvg(entry.Tag) : brand);
        } else {
            SaveImage(path, PaintLibraryRaster(entry.Tag));
        }
    }
}

void AssetWriter::WriteBanners()
{
    const std::pair<const char*, QString> banners[] = {
        {"banners/MarkierungPVAnlagen.png", QStringLiteral("PV-Anlagen")},
        {"banners/MarkierungListen.png", QStringLiteral("Ertrag & Eigenverbrauch")},
        {"banners/MarkierungRessourcen.png", QStringLiteral("Ressourcen")},
    };
    for (const auto& [path, title] : banners)
        SaveImage(QString::fromLatin1(path), PaintBanner(title, BannerWidth, BannerHeight));
}

void AssetWriter::WriteIcons()
{
    for (const NamedSvg& icon : ToolBarIcons())
        SaveSvg(QStringLiteral("icons/toolbar/") + icon.FileName, icon.Svg);
    SaveSvg(QStringLiteral("icons/tavrino.svg"), ProgramIconSvg());
}

void AssetWriter::WriteWallTextures()
{
    // Index 0 gets no texture; files are written for 1 up to WallStructureCount − 1.
    for (int index = 1; index < WallStructureCount; ++index)
        SaveImage(QStringLiteral("walls/") + WallTextureFileName(index), PaintWallTexture(index));
}

void AssetWriter::WriteRoofPlanPictures()
{
    for (int index = 0; index < RoofCoveringCount; ++index)
        SaveImage(QStringLiteral("roofplan/") + RoofCoveringAt(index).PictureFile, PaintRoofTile(index));
    for (int index = 0; index < PVModuleTypeCount; ++index)
        SaveImage(QStringLiteral("roofplan/") + PVModuleTypeAt(index).PictureFile, PaintModulePicture(index));
}

void AssetWriter::WriteSketches()
{
    for (const NamedSvg& sketch : ShapeSketches())
        SaveSvg(QStringLiteral("sketches/") + sketch.FileName, sketch.Svg);
}

void AssetWriter::WriteSlides()
{
    const auto slides = PresentationSlides(m_data.filePath(QStringLiteral("germany-outline.geojson")),
                                           m_data.filePath(QStringLiteral("germany-states.geojson")));
    for (const SlideFile& slide : slides)
        SaveSvg(QStringLiteral("slides/") + slide.FileName, slide.Svg);
    for (const SlideFile& icon : OrientationIcons())
        SaveSvg(QStringLiteral("slides/") + icon.FileName, icon.Svg);
}

void AssetWriter::CheckLibraryTable()
{
    for (const ImageLibraryEntryInfo& entry : ImageLibraryEntries()) {
        const QString path = PathOf(AssetPathOfResource(entry.Resource));
        // Only existence is checked, so a file left in place by an earlier run also passes.
        if (!QFileInfo::exists(path))
            m_problems << QStringLiteral("Bild zu Tag %1 fehlt: %2").arg(entry.Tag).arg(path);
    }
}

void AssetWriter::SaveSvg(const QString& relativePath, const QString& svg)
{
    // Empty content means no design exists for the path; it is reported instead of writing an
    // empty file.
    if (svg.isEmpty()) {
        m_problems << QStringLiteral("Kein Entwurf für %1").arg(relativePath);
        return;
    }
    QFile file(PathOf(relativePath));
    // Truncate makes a shorter document replace an older, longer file completely.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(svg.toUtf8()) < 0)
        m_problems << QStringLiteral("Nicht geschrieben: %1").arg(file.fileName());
}

void AssetWriter::SaveImage(const QString& relativePath, const QImage& image)
{
    if (image.isNull()) {
        m_problems << QStringLiteral("Kein Entwurf für %1").arg(relativePath);
        return;
    }
    if (!SaveRaster(image, PathOf(relativePath)))
        m_problems << QStringLiteral("Nicht geschrieben: %1").arg(PathOf(relativePath));
}

QString AssetWriter::PathOf(const QString& relativePath) const { return m_root.filePath(relativePath); }
