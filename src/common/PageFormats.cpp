/*
 * Maps a stored family name to one of two page-size families, and a size-list index to a sheet
 * size in millimetres. SheetsOf holds each family's base and special sheet, and ComputePageSize
 * derives every other size by halving or doubling the base sheet, then swaps width and height for
 * landscape.
 */
#include "common/PageFormats.h"

namespace {
// 1 / sqrt(2) as the A5 sheet is computed from A4, with the precision of the stored constant.
constexpr double HalfSheetFactor = 0.707107;

struct Sheets {
    double A, B; // base sheet, portrait
    double C, D; // special sheet (A3 Plus, legal), portrait
};

// European: A4 210 × 297 and A3 Plus 330 × 483; North American: letter 216 × 279 and legal 216 ×
// 356.
Sheets SheetsOf(MPageFamily family)
{
    if (family == MPageFamily::NorthAmerican)
        return {216, 279, 216, 356};
    return {210, 297, 330, 483};
}
} // namespace

MPageFamily PageFamilyOf(const QString& storedName)
{
    return storedName == PageFamilyNorthAmerican ? MPageFamily::NorthAmerican : MPageFamily::European;
}

QStringList PageSizeTexts(MPageFamily family)
{
    if (family == MPageFamily::NorthAmerican)
        return {QStringLiteral("invoice (140 × 216 mm)"), QStringLiteral("A letter (216 × 279 mm)"),
                QStringLiteral("B ledger (279 × 432 mm)"), QStringLiteral("C broadsheet (432 × 559 mm)"),
                QStringLiteral("D (559 × 864 mm)"), QStringLiteral("E (864 × 1118 mm)"),
                QStringLiteral("--------------------"), QStringLiteral("legal (216 × 356 mm)")};
    return {QStringLiteral("A5"), QStringLiteral("A4"), QStringLiteral("A3"), QStringLiteral("A2"),
            QStringLiteral("A1"), QStringLiteral("A0"), QStringLiteral("-------"), QStringLiteral("A3 Plus")};
}

QSizeF ComputePageSize(int index, MPageFamily family, bool portrait)
{
    const Sheets s = SheetsOf(family);
    QSizeF size;
    switch (index) {
    case 0: size = QSizeF(HalfSheetFactor * s.A, HalfSheetFactor * s.B); break;
    case 2: size = QSizeF(s.B, 2 * s.A); break;
    // Each step doubles the shorter side of the previous size: European index 4 gives 2 × 297 by 4
    // × 210 = 594 × 840, and index 0 gives about 148.5 × 210.0 from 210 and 297.
    case 3: size = QSizeF(2 * s.A, 2 * s.B); break;
    case 4: size = QSizeF(2 * s.B, 4 * s.A); break;
    case 5: size = QSizeF(4 * s.A, 4 * s.B); break;
    case 7: size = QSizeF(s.C, s.D); break;
    default: size = QSizeF(s.A, s.B); break; // 1, the separator and unknown indexes
    }
    return portrait ? size : size.transposed();
}
