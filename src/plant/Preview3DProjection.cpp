/*
 * Stores both angles before SetProjection reads them back from the view; size 10 gives factor 8.
 */
#include "plant/Preview3DProjection.h"

#include "graphics/MVirtualView.h"

void SetPreviewProjection(MVirtualView& view, int kippwinkel, int blickwinkel, int size)
{
    view.Azimuth = blickwinkel + 90.0;
    view.Elevation = kippwinkel;
    view.SetProjection(size * 0.8, view.Azimuth, view.Elevation);
}
