#pragma once
// The four PV module types built into the roof planner (and its "Test-Modul" fallback): name,
// manufacturer, size, power, manufacturer logo and the file of the module picture. Shared with
// the picture generator, so sizes and file names cannot drift apart.

#include <QString>

inline constexpr int PVModuleTypeCount = 4;

// Module pictures have this many pixels per metre of module.
inline constexpr double PVModulePixelsPerMetre = 200;

struct PVModuleType {
    QString Name;
    QString Manufacturer;
    // The manufacturer's web page (the one of the solar company with LogoTag in the image
    // library's company list); empty when the manufacturer is unknown.
    QString ManufacturerLink;
    double Width;  // m
    double Height; // m
    double Power;  // Wp
    // The manufacturer's logo number: its picture in the image library has the Tag
    // SolarCompanyLogoTag(LogoTag). -1 for none.
    int LogoTag;
    // The module picture in assets/roofplan and below the ":/roofplan/" resource prefix. Empty
    // for "Test-Modul": choosing it keeps whatever picture was shown before.
    QString PictureFile;

    bool operator==(const PVModuleType&) const = default;
};

// Module 0 .. 3; any other index (a stored value may be anything) gives the "Test-Modul" row.
PVModuleType PVModuleTypeAt(int index);

// The module combo box entry: name + " (" + power + " Wp)", the power with as few digits as
// represent it and the locale's decimal separator: "HS-PXL* 200 polykristallin (200 Wp)",
// "… (235,5 Wp)" in German.
QString PVModuleItemText(const PVModuleType& module);
