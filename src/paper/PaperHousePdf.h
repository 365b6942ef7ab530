#pragma once
// The pages of the paper house document, drawn into a started PDF: page 1 with the wall strip,
// floor, gables, the plant data on the floor and the footer lines; an extra page for walls 3 and
// 4 when the strip is wider than the page; the roof page with both roof faces, their blank
// backing, the gluing hint and the data sheet of the module. Everything the pages show is handed
// in, so the drawing needs no frame and no roof planner; the house frame gathers the content.

#include "paper/PaperHouseParameters.h"

#include <QImage>
#include <QSizeF>
#include <QString>
#include <array>
#include <optional>

class MPdfEngine;

// The planned plant as the roof planner reports it.
struct PlantPrintData {
    QString ModuleName;
    QString MakerName;
    QString MakerLink;
    double ModuleWidth = 0;  // m
    double ModuleLength = 0; // m
    double ModulePower = 0;  // Wp
    int ModuleCount = 0;     // doubled for two roof sides
    double InstalledPower = 0; // kWp
    QImage ModulePicture;      // no data sheet without it
    QImage MakerLogo;          // none when the maker has no logo
    QImage PlanWithModules;    // for the lower roof face
    QImage PlanUpperFace;      // with or without modules, as the two-sides switch says
};

struct PaperHousePdfContent {
    PaperHouseParameters House;
    QSizeF PageMm;
    // Wall n's picture; printed only while its "Grafik anzeigen" switch is on.
    std::array<QImage, 4> WallPictures;
    QImage CompanionLogo;
    // None without a roof planner: no plant data, no data sheet, plain roof faces.
    std::optional<PlantPrintData> Plant;
};

// Base name of the document in the temporary folder.
inline constexpr char PaperHousePdfName[] = "Papier-Haus";

// The two roof faces of the roof page.
enum class RoofFace { Lower, Upper };

// A plan picture brought down to the print resolution of the roof face it is printed on (the
// planner renders far more pixels). The house frame shrinks each rendering as soon as it is made,
// so that two full-size renderings are never held at once; drawing the pages leaves a picture
// shrunk this way as it is.
QImage PlanForRoofFace(const QImage& plan, const PaperHouseParameters& house, const QSizeF& pageMm, RoofFace face);

// Draws all pages into `pdf`, which has begun its document on the page size of the content.
void DrawPaperHousePages(MPdfEngine& pdf, const PaperHousePdfContent& content);
