#pragma once
// The ground of a world pass while no scenery tile is loaded: the planet's
// sea-level sphere around the camera in the colour of open sea, fogged like
// the scenery. Drawn with the full camera in place.

// cam_x, cam_z: the camera in the local frame, metres; radius: how far out the sea
// is drawn, metres.
void world_pass_sea_sphere(double cam_x, double cam_z, float radius);
