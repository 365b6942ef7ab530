#pragma once
// Logos as SVG: the solar companies' logos (a mark and the name, wide) and the three logos of
// the maker, its software brand and the companion product.

#include <QString>

struct SolarCompany;

// Empty for a logo number without a design.
QString CompanyLogoSvg(const SolarCompany& company);
// Tag 20 maker, 10 software brand, 30 companion product; empty for other Tags.
QString BrandLogoSvg(int tag);
