/*
 * Picks the preview scale from the module's larger side. Example: 1.0 x 1.7 m gives D = 32, so 48
 * pixels per metre and a 48 x 82 preview.
 */
#include "roofplan/ModulePreview.h"

#include "common/Numbers.h"

QSize ModulePreviewSize(double w, double h)
{
    double d = 35;
    // The thresholds rise, so the last one exceeded wins. A module up to 1.6 m keeps D = 35, and
    // anything over 3 m gets 15.
    if (w > 1.6 || h > 1.6)
        d = 32;
    if (w > 1.8 || h > 1.8)
        d = 30;
    if (w > 2 || h > 2)
        d = 26;
    if (w > 2.2 || h > 2.2)
        d = 22;
    if (w > 2.5 || h > 2.5)
        d = 20;
    if (w > 3 || h > 3)
        d = 15;
    const double pixelsPerMetre = 1.5 * d;
    return QSize(near(w * pixelsPerMetre), near(h * pixelsPerMetre));
}
