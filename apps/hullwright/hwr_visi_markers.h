#pragma once
// The outlines of an interior spot light in the wire-frame view, in the
// current model frame and colour.

// Twelve lines from the apex at pos to the rim of the beam, turned by psi
// and the (degrees); the beam opens by angle degrees over length along -z.
void draw_cone(const float* pos, float psi, float the, float angle, float length);
// A wire sphere of the given radius about pos.
void draw_sphere(const float* pos, float radius);

