#pragma once
// The EFIS moving map: its frame (modes, centre, range, rotation, compass,
// course symbols, bezel and heading readout) and the projection state that
// its symbols and layers read. update_EFIS_map itself is declared with the
// other instrument families (ins_families.h).

// Map projection state, rewritten each time a map instrument is drawn:
// the reference point (local metres), pixels per metre turned by the up
// direction, and metres per degree of longitude and latitude.
extern float x_ref, y_ref, z_ref;
extern float ppm_cos_psi_map, ppm_sin_psi_map;
extern float deg_mtrs_x, deg_mtrs_z;

// The map box of the instrument being drawn, pixels from the map centre.
struct efis_map_box {
  float left, bottom, right, top;
};

// The up direction of the map, degrees true, for magnetic heading h,
// variation v, true ground track hpath and ground speed gs_kt: heading-up
// below 1 knot, track-up from 2 knots, blended between.
float efis_map_track_up_deg(float h, float v, float hpath, float gs_kt);

// Latitude and longitude to map-local metres (x east, z south) about the
// reference point.
void efis_map_local(double lat, double lon, float* x, float* z);
// Map-local metres to the panel offset from the map centre, pixels.
void efis_map_offset(float x, float z, float* sx, float* sy);
