#pragma once
// From metres of the house to the drawing surface of the net: screen pixels (whole numbers,
// origin at the paint box's fixed net origin) or PDF millimetres (origin set per page). Both
// surfaces have y growing downwards, so a face's upper edge has the smaller y.

#include <QPointF>

class NetTransform {
public:
    // The paint box: ScreenX(x) = round(x p) + 40, ScreenY(y) = round(pxPerMm 360 / 3.6) - round(y p)
    // with p = ScreenPxPerMetre; a flap leg of FlapSize mm is FlapSize * pxPerMm pixels.
    static NetTransform Screen(double screenPxPerMm, int scale);
    // The PDF page: PdfX(x) = x k + originX, PdfY(y) = originY - y k with k = PaperMmPerMetre.
    static NetTransform Pdf(int scale, double originXMm, double originYMm);

    double X(double x) const;
    double Y(double y) const;
    QPointF Point(double x, double y) const { return QPointF(X(x), Y(y)); }
    // Surface units of a flap leg of `flapSizeMm` paper millimetres.
    double FlapLeg(int flapSizeMm) const { return flapSizeMm * m_unitsPerMm; }

    // The same transform with its origin moved by (dx, dy) surface units.
    NetTransform Shifted(double dx, double dy) const;

    double OriginX() const { return m_originX; }
    double OriginY() const { return m_originY; }
    double UnitsPerMetre() const { return m_unitsPerMetre; }

private:
    NetTransform(double unitsPerMm, double unitsPerMetre, double originX, double originY, bool wholeUnits);

    double m_unitsPerMm;
    double m_unitsPerMetre;
    double m_originX;
    double m_originY;
    bool m_wholeUnits; // screen positions are whole pixels
};
