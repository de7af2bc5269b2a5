#pragma once
// The moving-map layer of the generic instruments: airports, navaids and
// fixes around the aircraft, the route of plan 0 and traffic, projected
// flat about the local frame's reference point onto the instrument's box.
#include <cstdint>

struct vec_apt_struct;
class flt_class;
class veh_class;

// The layer bits of "MAP_LAYER", in the order of their names.
enum gen_map_layer_bit : std::int32_t {
  map_layer_apt = 1 << 0,
  map_layer_loc = 1 << 1,
  map_layer_vor = 1 << 2,
  map_layer_ndb = 1 << 3,
  map_layer_fix = 1 << 4,
  map_layer_route_lines = 1 << 5,
  map_layer_route_fixes = 1 << 6,
  map_layer_tcas = 1 << 7,
  map_layer_wxr = 1 << 8,
};

// The image whose horizontal stretch is the cross-section of the map's
// route lines and the vertical profile's line.
inline constexpr int gen_line_slot = 3;
// One quad of a smooth line from (x1, y1) to (x2, y2), offsets from the
// drawing origin, 2 half_width wide; drawn between glBegin(GL_QUADS) and
// glEnd with that image bound.
void gen_line_quad(float x1, float y1, float x2, float y2, float half_width);

// "MAP_ORIENTATION".
enum gen_map_orientation : std::int32_t { map_north_up = 0, map_heading_up = 1, map_course_up = 2, map_plan_view = 3 };

// The projection of the last map drawn, shared with the vertical profile.
extern double g_x_ref, g_y_ref, g_z_ref;
extern float g_ppm_cos_psi_map, g_ppm_sin_psi_map;
extern float g_deg_mtrs_x, g_deg_mtrs_z;
extern float sitx1, sitx2, sity1, sity2;

// Sets the projection for a box W by H pixels whose reference point sits
// offset pixels above its centre, reaching range_nm to the top edge,
// turned by psi degrees, about reference (x_ref, z_ref) at latitude lat.
void gen_map_set_view(float W, float H, float offset, float range_nm, float psi_deg, double x_ref, double z_ref,
                      float lat_deg);
// The pixel position of (lat, lon) from the reference point; true inside
// the box.
bool gen_map_project(double lat, double lon, float* sx, float* sy);

// The traffic symbol kind of another aircraft relative_alt_m above and
// relative_dist_m away, climbing at vvi_fpm.
int gen_map_traffic_kind(float relative_alt_m, float relative_dist_m, float vvi_fpm, bool user_on_ground);

// Whether the weather radar has power: always, unless the design runs it
// from an inverter, when one of its inverters must be on and working.
bool gen_map_radar_powered(const veh_class& design, const flt_class& f);

// Whether the design wants airport a on its maps (kind, runway length and
// surface); an airport without runways never passes.
bool gen_map_airport_passes(const vec_apt_struct& a, const veh_class& design);

// The layer itself, for the current instrument; range_nm 0 follows the
// EFIS map range.
void update_gen_map(float range_nm);
