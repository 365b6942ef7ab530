#pragma once
// Page formats of the printed hand-outs (paper house, slides): the two page-size families, the
// texts of their size lists and the sheet size an index of that list stands for.

#include <QSizeF>
#include <QString>
#include <QStringList>

enum class MPageFamily { European, NorthAmerican };

// The stored family names ("Seitenformattyp").
inline constexpr char PageFamilyEuropeanName[] = "europäisch";
inline const QString PageFamilyEuropean = QString::fromUtf8(PageFamilyEuropeanName);
inline const QString PageFamilyNorthAmerican = QStringLiteral("nordamerikanisch");

// Only the exact text "nordamerikanisch" selects North America; anything else, the empty text
// included, is the European family.
MPageFamily PageFamilyOf(const QString& storedName);

// The eight entries of the page-size list, index 6 being a separator line.
QStringList PageSizeTexts(MPageFamily family);
inline constexpr int PageSizeSeparatorIndex = 6;
// The entry of the base sheet (A4, A letter), which the separator and unknown indexes give.
inline constexpr int PageSizeBaseSheetIndex = 1;

// Width x height in millimetres for a list index; landscape swaps the two. The sizes are derived
// from the family's base and special sheets, not parsed from the list texts; the separator and any
// index outside the list give the base sheet.
QSizeF ComputePageSize(int index, MPageFamily family, bool portrait);
