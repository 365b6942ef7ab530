#pragma once
// The projection of the house preview from its three slider values: the tilt is the elevation,
// the view angle turned by 90 degrees the azimuth, and 0.8 pixels per metre per size step the
// projection factor.

class MVirtualView;

// Stores Azimuth and Elevation in the view and recomputes its projection.
void SetPreviewProjection(MVirtualView& view, int kippwinkel, int blickwinkel, int size);
